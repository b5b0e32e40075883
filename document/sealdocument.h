#pragma once

#include "document/productionexport.h"
#include "model/stampsettings.h"
#include "model/status.h"
#include "render/scene.h"

#include <QImage>
#include <QObject>
#include <QSize>

#include <array>
#include <optional>

namespace velmora {

struct TemplateData;

// The letter a ring's value fields write into and its "apply" draws: the row last chosen in
// that ring's own list.
struct LetterSelection {
    int index = 0;
    QString letter;
};

// The whole seal design and its images: every setting, the four letter tables, the working
// seal, the view's own image and the emblem, with the rules that tie them together. The window
// shows it and forwards the user's edits; the command line drives the same operations.
class SealDocument : public QObject
{
    Q_OBJECT

public:
    static constexpr QSize kInitialViewSize{467, 392};

    explicit SealDocument(QObject *parent = nullptr);
    ~SealDocument() override;

    const StampSettings &settings() const { return m_settings; }

    // Integer fields. A change of the shown text runs the field's reaction; setting the text
    // it already shows does nothing.
    const QString &intText(IntField f) const { return m_settings.intTexts[std::size_t(f)]; }
    int value(IntField f) const { return m_settings.value(f); }
    void setIntText(IntField f, const QString &text);
    void setValue(IntField f, int value) { setIntText(f, QString::number(value)); }

    bool isChecked(Switch s) const { return m_settings.isChecked(s); }
    void setChecked(Switch s, bool on);

    const QString &text(TextField t) const { return m_settings.text(t); }
    void setText(TextField t, const QString &text);

    ColorRef chosenColor() const { return m_settings.chosenColor; }
    void setChosenColor(ColorRef color) { m_settings.chosenColor = color; }
    ColorRef stampColor() const { return m_settings.stampColor; }
    const FontSpec &ringFont() const { return m_settings.ringFont; }
    const FontSpec &firstRingFont() const { return m_settings.firstRingFont; }
    void setFirstRingFont(const FontSpec &font) { m_settings.firstRingFont = font; }
    const ProductionOptions &productionOptions() const { return m_settings.production; }
    void setProductionOptions(const ProductionOptions &options) { m_settings.production = options; }

    // Letter tables, rings counted 0 to 3.
    const LetterTable &letterTable(int ring) const { return m_tables.at(std::size_t(ring)); }
    const std::array<LetterTable, kRingCount> &letterTables() const { return m_tables; }
    const LetterSelection &selection(int ring) const { return m_selection.at(std::size_t(ring)); }
    Status chooseLetter(int ring, int row);
    void clearLetterTable(int ring);

    // Scenes and the images painted from them. The view's scene lies over the stamp's.
    const SceneRef &stampScene() const { return m_stampScene; }
    const SceneRef &viewScene() const { return m_viewScene; }
    bool hasStamp() const { return m_hasStamp; }
    const QImage &stampBitmap() const { return m_stamp; }
    bool viewHasImage() const { return m_viewHasImage; }
    const QImage &viewImage() const { return m_view; }
    QSize viewSize() const { return m_viewSize; }
    const QImage &emblemBitmap() const { return m_emblem; }

    // The operations of the buttons.
    Status compose();                                      // "создать печать"
    Status applyLetter(int ring);                          // "применить", rings 0 to 2
    Status loadEmblem(const std::optional<QString> &path); // "загрузить герб"; nullopt: cancelled
    Status blur();                                         // "Размыть"
    Status exportView(const QString &path) const;          // the view's image, as named
    // The view's image in the format given, in the ink of the production options.
    Status exportViewInInk(const QString &path, OutputFormat format) const;
    // Production artwork: the view at true size, as the production options say.
    ProductionPlan planTrueSize(OutputFormat format) const;
    Status exportTrueSize(const QString &path, OutputFormat format) const;
    Status saveTemplate(const QString &path) const; // the design, as named
    Status loadTemplate(const QString &path);
    void applyTemplate(const TemplateData &data);

signals:
    void intFieldChanged(velmora::IntField field);
    void switchChanged(velmora::Switch field);
    void textChanged(velmora::TextField field);
    void letterTableChanged(int ring);
    void viewChanged();

private:
    void onIntFieldChanged(IntField f);
    void keepBelow(IntField inner, IntField outer);
    void writeLetterValue(int ring, int k, int value);
    void setTable(int ring, const LetterTable &rows);
    void showStamp();
    void drawEmblemIntoView();
    void ensureEffectImage();
    void addViewItem(const SceneItem &item);

    StampSettings m_settings = StampSettings::defaults();
    std::array<LetterTable, kRingCount> m_tables;
    std::array<LetterSelection, kRingCount> m_selection;
    bool m_hasStamp = false;
    SceneRef m_stampScene;
    QImage m_stamp; // painted from m_stampScene
    bool m_viewHasImage = false;
    SceneRef m_viewScene;
    QImage m_view; // painted from m_viewScene
    QSize m_viewSize = kInitialViewSize;
    QImage m_emblem;
};

} // namespace velmora
