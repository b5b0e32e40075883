#pragma once

#include "document/productionexport.h"
#include "model/stampsettings.h"
#include "model/status.h"
#include "render/composition.h"
#include "render/scene.h"

#include <QImage>
#include <QObject>
#include <QPoint>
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
    void setChosenColor(ColorRef color);
    ColorRef stampColor() const { return m_settings.stampColor; }
    const FontSpec &ringFont() const { return m_settings.ringFont; }
    const FontSpec &firstRingFont() const { return m_settings.firstRingFont; }
    void setFirstRingFont(const FontSpec &font);
    const ProductionOptions &productionOptions() const { return m_settings.production; }
    void setProductionOptions(const ProductionOptions &options) { m_settings.production = options; }

    // Letter tables, rings counted 0 to 3.
    const LetterTable &letterTable(int ring) const { return m_tables.at(std::size_t(ring)); }
    const std::array<LetterTable, kRingCount> &letterTables() const { return m_tables; }
    const LetterSelection &selection(int ring) const { return m_selection.at(std::size_t(ring)); }
    Status chooseLetter(int ring, int row);
    void clearLetterTable(int ring);

    // How a ring's letters came about. A ring the program laid out follows its text: every
    // composition lays it out again, until one of its records differs from that layout (it is
    // corrected by hand) or "очистить" empties it.
    bool followsText(int ring) const;
    bool correctedByHand(int ring) const;
    // A corrected ring whose text, distance, angles, font or "по кругу" switch have changed
    // since its letters were laid out.
    bool layoutOutdated(int ring) const;

    // "сразу": every change of the design composes again at once.
    bool composesAtOnce() const { return m_composeAtOnce; }
    void setComposeAtOnce(bool on);

    // Editing on the seal. Pixels of the view are mapped back through its mirrors.
    QPoint sealPixel(QPoint viewPixel) const;
    std::optional<ItemOrigin> letterAt(QPoint viewPixel) const;
    // The chosen letter of the ring moved to (x, y) or turned by a number of degrees through
    // its value fields; the seal is composed again, so no old copy stays in the view.
    Status moveLetter(int ring, int x, int y);
    Status turnLetter(int ring, int degrees);
    // "по центру": the x field of a centre text, or the emblem's x and y, set so that the
    // measured text or the emblem is centred on the seal.
    void centreText(int centre);
    void centreEmblem();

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
    void fontsChanged();
    // Whether rings follow their text or are corrected may have changed.
    void ringStatesChanged();
    // A composition that no button asked for ("сразу") ended with this status.
    void autoComposed(const velmora::Status &status);

private:
    // What a ring's records were laid out from, and the records that layout gave.
    struct RingOrigin {
        bool known = false;
        RingLayoutInputs inputs;
        LetterTable layout;
    };
    // Changes made while it lives compose at most once, when the last one ends.
    class ComposeHold
    {
    public:
        explicit ComposeHold(SealDocument &doc);
        ~ComposeHold();
        ComposeHold(const ComposeHold &) = delete;
        ComposeHold &operator=(const ComposeHold &) = delete;

    private:
        SealDocument &m_doc;
    };

    void onIntFieldChanged(IntField f);
    void keepBelow(IntField inner, IntField outer);
    bool writeLetterValue(int ring, int k, int value);
    void setTable(int ring, const LetterTable &rows);
    CompositionOptions relayoutOptions() const;
    void designChanged();
    void composeUnasked();
    template <typename Edit> Status editChosenLetter(int ring, Edit edit);
    void showStamp();
    void addViewExtras();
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
    std::array<RingOrigin, kRingCount> m_origins;
    bool m_composeAtOnce = false;
    int m_composeHolds = 0;
    bool m_composePending = false;
};

} // namespace velmora
