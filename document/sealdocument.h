// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/designstate.h"
#include "document/productionexport.h"
#include "model/checkfindings.h"
#include "model/scene.h"
#include "model/setassignment.h"
#include "model/stampsettings.h"
#include "model/status.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <array>
#include <functional>
#include <optional>

class QUndoStack;

namespace velmora {

struct CompositionOptions;
struct FitDesign;
struct FitOutcome;
struct TemplateData;
class UndoStep;

// What makes consecutive changes one undo step: typing into one field, choosing letters one
// after another in one list, a burst of wheel turns on one letter. Changes with no key are
// steps of their own.
struct MergeKey {
    enum class Kind { None, IntText, Text, ChooseLetter, Gesture };
    Kind kind = Kind::None;
    int target = 0;
    bool operator==(const MergeKey &) const = default;
};

// The whole seal design and its images: every setting, the four letter tables, the working
// seal, the view's own image and the emblem, with the rules that tie them together. The window
// shows it and forwards the user's edits; the command line drives the same operations.
// Every public operation that changes the design is one undo step.
// Its definitions are kept by concern: the values, letters and editing (sealdocument.cpp), the
// undo plumbing (sealdocumentundo.cpp), the reactions to field changes
// (sealdocumentreactions.cpp), the scenes and images (sealdocumentview.cpp), the file and
// export actions (sealdocumentfiles.cpp) and a new seal replacing the design
// (sealdocumentnew.cpp).
class SealDocument : public QObject
{
    Q_OBJECT

public:
    static constexpr QSize kInitialViewSize = DesignState::kInitialViewSize;
    // Steps kept for undo; older ones are dropped.
    static constexpr int kUndoLimit = 5000;

    explicit SealDocument(QObject *parent = nullptr);
    ~SealDocument() override;

    const DesignState &state() const { return m_state; }
    const StampSettings &settings() const { return m_state.settings; }

    // Integer fields. A change of the shown text runs the field's reaction; setting the text
    // it already shows does nothing.
    const QString &intText(IntField f) const { return m_state.settings.intTexts[std::size_t(f)]; }
    int value(IntField f) const { return m_state.settings.value(f); }
    void setIntText(IntField f, const QString &text);
    void setValue(IntField f, int value) { setIntText(f, QString::number(value)); }

    bool isChecked(Switch s) const { return m_state.settings.isChecked(s); }
    void setChecked(Switch s, bool on);

    const QString &text(TextField t) const { return m_state.settings.text(t); }
    void setText(TextField t, const QString &text);

    ColorRef chosenColor() const { return m_state.settings.chosenColor; }
    void setChosenColor(ColorRef color);
    ColorRef stampColor() const { return m_state.settings.stampColor; }
    // As a template sets it: the seal colour and the colour of the next composition.
    void setStampColor(ColorRef color);
    const FontSpec &ringFont() const { return m_state.settings.ringFont; }
    void setRingFont(const FontSpec &font);
    const FontSpec &firstRingFont() const { return m_state.settings.firstRingFont; }
    void setFirstRingFont(const FontSpec &font);
    // Rings 2 to 4 (1 to 3): a font of their own, or none to follow the ring font again.
    const std::optional<FontSpec> &ownRingFont(int ring) const
    {
        return m_state.settings.ownRingFonts[std::size_t(ring - 1)];
    }
    void setOwnRingFont(int ring, const std::optional<FontSpec> &font);
    // The font a ring (0 to 3) is drawn in.
    FontSpec ringDrawFont(int ring) const { return m_state.settings.ringDrawFont(ring); }
    // Production: the values the design holds, over the remembered choices that seed what it
    // leaves unset. The seed is no part of the design: setting it is no edit and no undo step.
    const ProductionValues &productionValues() const { return m_state.settings.production; }
    const ProductionChoice &productionSeed() const { return m_productionSeed; }
    void setProductionSeed(const ProductionChoice &seed) { m_productionSeed = seed; }
    ProductionChoice productionChoice() const { return m_state.settings.production.over(m_productionSeed); }
    ProductionOptions productionOptions() const { return productionChoice().options; }
    // The design takes the diameter, and each choice that differs from what it shows now.
    void setProductionChoice(const ProductionChoice &choice);
    void setProductionOptions(const ProductionOptions &options)
    {
        setProductionChoice({productionChoice().format, options});
    }

    // A control set as typing it in would set it (the command line's --set).
    void apply(const SetAssignment &assignment);

    // Letter tables, rings counted 0 to 3.
    const LetterTable &letterTable(int ring) const { return m_state.tables.at(std::size_t(ring)); }
    const std::array<LetterTable, kRingCount> &letterTables() const { return m_state.tables; }
    const LetterSelection &selection(int ring) const { return m_state.selection.at(std::size_t(ring)); }
    Status chooseLetter(int ring, int row);
    void clearLetterTable(int ring);

    // How a ring's letters came about. A ring the program laid out follows its text: every
    // composition lays it out again, until one of its records differs from that layout (it is
    // corrected by hand) or "очистить" empties it. A corrected ring given a new text drops its
    // corrections and follows its text again: the next composition lays it out from the new one.
    bool followsText(int ring) const;
    bool correctedByHand(int ring) const;
    // A corrected ring whose distance, angles, font or "по кругу" switch have changed since
    // its letters were laid out.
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
    // The name of the step of a move, for a caller that joins a whole drag into one.
    static QString moveLabel(int ring);
    Status turnLetter(int ring, int degrees);
    // "по центру": the x field of a centre text, or the emblem's x and y, set so that the
    // measured text or the emblem is centred on the seal.
    void centreText(int centre);
    void centreEmblem();

    // Scenes and the images painted from them. The view's scene lies over the stamp's.
    const SceneRef &stampScene() const { return m_state.stampScene; }
    const SceneRef &viewScene() const { return m_state.viewScene; }
    bool hasStamp() const { return m_state.hasStamp; }
    const QImage &stampBitmap() const { return m_stamp; }
    bool viewHasImage() const { return m_state.viewHasImage; }
    const QImage &viewImage() const { return m_view; }
    QSize viewSize() const { return m_state.viewSize; }
    const QImage &emblemBitmap() const { return m_state.emblem; }
    // The emblem's ink and paper before recolouring: a BMP as its file held it, other
    // pictures thresholded.
    const QImage &loadedEmblem() const { return m_state.loadedEmblem; }
    const EmblemOriginal &emblemOriginal() const { return m_state.emblemOriginal; }
    const EmblemInkSettings &emblemInk() const { return m_state.settings.emblemInk; }
    // The emblem's threshold and speck size, its size, its tracing: the emblem is made again
    // from its file where its ink changes, one undo step.
    void setEmblemInk(const EmblemInkSettings &ink);
    const EmblemPaths &emblemPaths() const { return m_state.emblemPaths; }
    // What of the emblem's SVG could not be drawn, one sentence each; empty for any other.
    const QStringList &emblemWarnings() const { return m_state.emblemWarnings; }
    // The emblem as the view draws it now: its picture or paths, its place and its size in
    // design pixels (its width in mm at the production diameter, the height in proportion).
    EmblemItem emblemItem() const;
    // Design pixels per millimetre of the seal at its production diameter, as the emblem's size
    // is converted.
    double emblemPixelsPerMm() const;
    // "вписать" of the emblem: the largest size whose ink fits the free inner disc, centred;
    // one undo step. Nothing changes without an emblem.
    Status fitEmblem(const PreflightLimits &limits = {});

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
    // Fitting, at true size at the design's production diameter and to the limits given, each
    // one undo step. On a design fitting cannot work on, the status says why and nothing
    // changes.
    Status fitAll(const PreflightLimits &limits = {});            // "Подогнать всё"
    Status fitRing(int ring, const PreflightLimits &limits = {}); // "вписать"
    Status fitCentreText(int centre, const PreflightLimits &limits = {});
    Status fitCirclePen(int circle, const PreflightLimits &limits = {}); // the line-width fix
    // "Исправить": the remedies in the order given, all one undo step. When one fails, its
    // message is returned and the design is left as it was before the first.
    Status applyRemedies(const std::vector<FindingRemedy> &remedies, const PreflightLimits &limits = {});
    // A new seal: the whole design replaced by these settings and emblem (none when null) as
    // one undo step, composed, its centre texts and emblem centred and everything fitted. The
    // design is untitled afterwards. A failed fit leaves the new design composed and says why.
    Status replaceDesign(const StampSettings &settings, const EmblemOriginal &emblem = {},
                         const PreflightLimits &limits = {});
    Status saveTemplate(const QString &path) const; // the design, as named
    // The template the design was loaded from or saved to; undo and redo take it along.
    const QString &templatePath() const { return m_state.templatePath; }
    // The design now lives in this file (it was saved there): so does every state of it since
    // it was loaded or begun, so that undoing an edit does not take the name away.
    void setTemplatePath(const QString &path);
    TemplateData templateData() const; // the design as a template holds it
    Status loadTemplate(const QString &path);
    void applyTemplate(const TemplateData &data);

    // Undo and redo. The stack's clean state is the design as last saved or loaded.
    QUndoStack &undoStack() { return *m_undo; }
    const QUndoStack &undoStack() const { return *m_undo; }
    void undo();
    void redo();
    // Changes after this call start a new step even when they would have merged (the user
    // moved to another control, or a gesture ended).
    void breakMerging() { ++m_mergeGeneration; }
    // Recording costs a snapshot per operation; a design made once and thrown away (the
    // command line) switches it off.
    void setUndoEnabled(bool on) { m_undoEnabled = on; }

    // Makes everything done while it lives one undo step, merged with the step before when
    // both carry the same key. Scopes nest; the outermost one records. Every public operation
    // opens one; a caller opens its own to join several (a drag from press to release).
    class Step
    {
    public:
        Step(SealDocument &doc, const QString &label, MergeKey key = {});
        ~Step();
        Step(const Step &) = delete;
        Step &operator=(const Step &) = delete;

    private:
        SealDocument &m_doc;
    };

signals:
    void intFieldChanged(velmora::IntField field);
    void switchChanged(velmora::Switch field);
    void textChanged(velmora::TextField field);
    void letterTableChanged(int ring);
    void selectionChanged(int ring);
    void viewChanged();
    void fontsChanged();
    // Whether rings follow their text or are corrected may have changed.
    void ringStatesChanged();
    // A ring (0 to 3) corrected by hand was given a new text: its corrections are gone until
    // the step is undone, and it is laid out anew from that text.
    void correctionsDropped(int ring);
    void templatePathChanged();
    // The production values (the diameter among them) have changed.
    void productionChanged();
    // The emblem's threshold or speck size has changed.
    void emblemInkChanged();
    // A composition that no button asked for ("сразу") ended with this status.
    void autoComposed(const velmora::Status &status);

private:
    friend class UndoStep;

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
    void rereadChosenLetter(int ring);
    void dropCorrections(int ring);
    void setTable(int ring, const LetterTable &rows);
    // Takes what a fit made of the design as one step, then composes.
    // `after` runs within the same step once the fit is composed.
    Status applyFit(const QString &label, const std::function<FitOutcome(FitDesign &, double)> &fit,
                    const std::function<void()> &after = {});
    CompositionOptions relayoutOptions() const;
    void designChanged();
    void composeUnasked();
    template <typename Edit> Status editChosenLetter(int ring, Edit edit);
    void showStamp();
    void addViewExtras();
    void drawEmblemIntoView();
    void recolourLoadedEmblem();
    QImage emblemInkImage(const EmblemOriginal &original) const;
    // The emblem's picture and, for a vector one, its paths, made from its original by the ink
    // settings; a status when they cannot be made (a tracer out of memory, say).
    Status makeEmblem(const EmblemOriginal &original, QImage *ink, EmblemPaths *paths,
                      QStringList *warnings = nullptr) const;
    // The emblem's size and place set to fit the free disc, within a step already begun.
    void placeFittedEmblem(const PreflightLimits &limits);
    // The view made again with the emblem as it now is.
    void redrawEmblem();
    // The emblem made again from its original, where its ink settings or its true size changed
    // what it is.
    // True when it changed, and so was drawn again.
    bool rethresholdEmblem();
    void ensureEffectImage();
    void addViewItem(const SceneItem &item);

    UndoStep &stepAt(int index);
    void beginStep(const QString &label, MergeKey key);
    void endStep();
    // Puts a recorded state back, paints the images its scenes describe and tells the window
    // what changed.
    void restore(const DesignState &state);
    QImage paintView() const;

    DesignState m_state;
    QImage m_stamp; // painted from m_state.stampScene
    QImage m_view;  // painted from m_state.viewScene

    QUndoStack *m_undo = nullptr;
    int m_stepDepth = 0;
    std::optional<DesignState> m_stepStart;
    MergeKey m_stepKey;
    QString m_stepLabel;
    int m_mergeGeneration = 0;
    bool m_restoring = false;
    bool m_undoEnabled = true;

    ProductionChoice m_productionSeed;

    // "сразу" is a way of working, not part of the design: undo leaves it as it is.
    bool m_composeAtOnce = false;
    int m_composeHolds = 0;
    bool m_composePending = false;
};

} // namespace velmora
