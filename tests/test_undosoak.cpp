// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Thousands of random changes of every kind, then undo to the start and redo to the end: the
// design and the view's image must come back exactly, at the ends and at checkpoints between.

#include "document/sealdocument.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QUndoStack>

#include <algorithm>
#include <limits>
#include <vector>

using namespace velmora;
using namespace velmora::test;

namespace {

// Puts one document through a seeded run of random operations and checks that its undo history can
// carry it back and forward without loss. RandomActions makes the changes, and checkpoint() stores
// the design, both images and the undo index at intervals. The test then undoes step by step,
// comparing through mismatch() when the stack reaches a stored index, and finally redoes to the
// end. The stack is emptied before the first checkpoint, and merging is broken after each one
// taken in the loop, so that an index keeps standing for one state.
constexpr int kActions = 2000;
// With 2000 actions this gives 20 checkpoints inside the loop, at actions 97 to 1940, besides the
// one taken before it.
constexpr int kCheckpointEvery = 97;

struct Checkpoint {
    int index; // the undo stack's index when it was taken
    DesignState state;
    QImage view;
    QImage stamp;
};

Checkpoint checkpoint(const SealDocument &doc)
{
    return {doc.undoStack().index(), doc.state(), doc.viewImage(), doc.stampBitmap()};
}

// Empty when the document matches the checkpoint, otherwise what differs.
QString mismatch(const SealDocument &doc, const Checkpoint &c)
{
    QStringList wrong;
    // Settings and tables are also part of the whole state compared below. Testing them on their
    // own makes the failure message name the part that differs.
    if (!(doc.settings() == c.state.settings))
        wrong << QStringLiteral("settings");
    if (doc.letterTables() != c.state.tables)
        wrong << QStringLiteral("tables");
    if (!(doc.state() == c.state))
        wrong << QStringLiteral("state");
    // The null test comes first, so an image that exists on one side only counts as a difference
    // whatever the pixel count says.
    if (doc.viewImage().isNull() != c.view.isNull() || differingPixels(doc.viewImage(), c.view) != 0)
        wrong << QStringLiteral("view image");
    if (doc.stampBitmap().isNull() != c.stamp.isNull() || differingPixels(doc.stampBitmap(), c.stamp) != 0)
        wrong << QStringLiteral("stamp image");
    return wrong.join(QStringLiteral(", "));
}

// Results of the operations are ignored, so a refused load or a change without effect is just one
// more action. The undo step count checked after the run guards against too many of those.
class RandomActions
{
public:
    explicit RandomActions(quint32 seed) : m_random(seed) {}

    // One random change through the document's public operations.
    void run(SealDocument &doc)
    {
        // An operation with several case labels is drawn more often: setValue has 3 chances in 24,
        // compose 2 and the others 1.
        switch (below(24)) {
        case 0:
        case 1:
        case 2:
            doc.setValue(IntField(below(int(kIntFieldCount))), integer(doc));
            break;
        case 3:
            doc.setIntText(IntField(below(int(kIntFieldCount))), oddText());
            break;
        case 4:
            doc.setChecked(Switch(below(int(kSwitchCount))), below(2) == 0);
            break;
        case 5:
            doc.setText(TextField(below(int(kTextFieldCount))), someText());
            break;
        case 6:
            doc.setChosenColor(colour());
            break;
        case 7:
            doc.apply(SetColor{SetColorOf(below(2)), colour()});
            break;
        case 8:
            doc.setFirstRingFont({face(), fontSize(), colour()});
            break;
        case 9:
            doc.setRingFont({face(), fontSize(), 0});
            break;
        case 10:
            // Gives a multiple of 5 or the number just below it, from -1 to 55: a draw of 1 makes
            // 5 or 4, and a draw of 0 makes 0 or -1.
            doc.chooseLetter(below(kRingCount), 5 * below(12) - below(2));
            break;
        case 11:
            doc.clearLetterTable(below(kRingCount));
            break;
        case 12:
        case 13:
            doc.compose();
            break;
        case 14:
            doc.applyLetter(below(kRingCount));
            break;
        case 15: {
            static const std::optional<QString> emblems[] = {std::nullopt,
                                                             samplePath(QStringLiteral("gerb/star.bmp")),
                                                             samplePath(QStringLiteral("gerb/shield.bmp")),
                                                             samplePath(QStringLiteral("gerb/missing.bmp"))};
            doc.loadEmblem(emblems[below(4)]);
            break;
        }
        case 16:
            doc.blur();
            break;
        case 17: {
            static const QString templates[] = {templatePath(QStringLiteral("adjusted.txt")),
                                                templatePath(QStringLiteral("velmora_section.txt")),
                                                templatePath(QStringLiteral("default.txt")),
                                                templatePath(QStringLiteral("missing_end_marker.txt"))};
            doc.loadTemplate(templates[below(4)]);
            break;
        }
        case 18: {
            doc.setChecked(ringControls(below(kRingCount)).alongCircle, below(2) == 0);
            // Works on a copy of the current options, so the fields not set here keep their
            // values.
            ProductionOptions x = doc.productionOptions();
            x.dpi = 1 + below(4800);
            x.negative = below(2) == 0;
            doc.setProductionOptions(x);
            break;
        }
        case 19: {
            const int ring = below(kRingCount);
            doc.moveLetter(ring, integer(doc), integer(doc));
            break;
        }
        case 20:
            // A burst of wheel turns: they merge unless something breaks the run.
            doc.turnLetter(below(kRingCount), below(61) - 30);
            break;
        case 21: {
            // A drag, held as the window holds it from press to release.
            const int ring = below(kRingCount);
            // Has to be a named variable: it lives to the end of this case and so spans the moves
            // below, while a temporary would be gone before the first of them.
            const SealDocument::Step drag(doc, SealDocument::moveLabel(ring));
            // Read once before the moves, so that each offset counts from where the drag began and
            // not from the previous move.
            const int x = doc.value(ringControls(ring).x), y = doc.value(ringControls(ring).y);
            // The reach grows with i: the third move lands up to 30 away on each axis. The sum is
            // made in 64 bits and then clamped, since a field may already hold an extreme:
            // 2147483647 + 20 becomes 2147483647 again.
            const auto near = [this](int from, int i) {
                return int(std::clamp<qint64>(qint64(from) + i * (below(21) - 10),
                                              std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
            };
            for (int i = 1, moves = 1 + below(8); i <= moves; ++i)
                doc.moveLetter(ring, near(x, i), near(y, i));
            break;
        }
        case 22:
            doc.centreText(below(kCentreTextCount));
            break;
        case 23:
            doc.centreEmblem();
            break;
        }
        // Now and then the user moves to another control.
        if (below(4) == 0)
            doc.breakMerging();
    }

private:
    // Gives 0 to n - 1; n must be positive.
    int below(int n) { return int(m_random.bounded(quint32(n))); }

    // Half of the draws fall within 50 of a field's value, three in ten lie in -600 to 600, one in
    // ten is an extreme and one in ten is any 32-bit pattern. The field read here is drawn afresh,
    // so it need not be the one the caller sets.
    int integer(const SealDocument &doc)
    {
        static constexpr int extremes[] = {
            std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0, -1, 1, 2147483646};
        switch (below(10)) {
        case 0:
            return extremes[below(6)];
        case 1:
            return int(m_random.generate());
        case 2:
        case 3:
        case 4:
            return below(1201) - 600;
        default:
            // Near what the field holds, as typing usually is.
            return int(
                std::clamp<qint64>(qint64(doc.value(IntField(below(int(kIntFieldCount))))) + below(101) - 50,
                                   std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        }
    }
    QString oddText()
    {
        static const QString texts[] = {QString(),
                                        QStringLiteral("-"),
                                        QStringLiteral("+"),
                                        QStringLiteral("007"),
                                        QStringLiteral("99999999999"),
                                        QStringLiteral("-2147483648")};
        // The bound repeats the length of the list by hand, as in the other pickers here; a text
        // added to the list needs a higher bound to be drawn.
        return texts[below(6)];
    }
    QString someText()
    {
        static const QString texts[] = {QString(),
                                        QStringLiteral("Печать"),
                                        QStringLiteral("A\r\nB\r\n"),
                                        QStringLiteral("ООО \"Ромашка\""),
                                        QStringLiteral("x"),
                                        QStringLiteral("очень длинный текст по кругу печати, длиннее круга")};
        return texts[below(6)];
    }
    // Keeps the low 24 bits, so 0xAB123456 becomes 0x123456.
    ColorRef colour() { return m_random.generate() & 0xFFFFFF; }
    QString face()
    {
        // Images are compared only with others from the same run, so the test does not depend on
        // which fonts the machine has.
        static const QString faces[] = {QStringLiteral("Tahoma"), QStringLiteral("Liberation Serif"),
                                        QStringLiteral("No Such Face")};
        return faces[below(3)];
    }
    int fontSize()
    {
        // Zero and negative sizes are drawn on purpose. The smallest int is the hardest of them,
        // as it has no positive counterpart in the type.
        static constexpr int sizes[] = {8, 10, 14, 0, -12, std::numeric_limits<int>::min(), 300};
        return sizes[below(7)];
    }

    // One generator feeds every draw, so adding or removing a single draw changes the rest of the
    // run for a given seed.
    QRandomGenerator m_random;
};

} // namespace

class TestUndoSoak : public QObject
{
    Q_OBJECT

private slots:
    void undoAllThenRedoAll()
    {
        // A value that does not parse as an int reads as 0, and the run then uses seed 0.
        const quint32 seed = qEnvironmentVariableIsSet("VELMORA_SOAK_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("VELMORA_SOAK_SEED"))
                                 : 20240611u;
        // Logged before the first action, so that a failed run can be repeated.
        qInfo("seed %u (set VELMORA_SOAK_SEED to repeat another)", seed);
        RandomActions actions(seed);
        SealDocument doc;
        QVERIFY(doc.compose());
        QVERIFY(doc.loadEmblem(samplePath(QStringLiteral("gerb/star.bmp"))));
        // The composed seal and its emblem become the starting point: the history is empty, the
        // index is 0, and undo cannot go behind them.
        doc.undoStack().clear();

        std::vector<Checkpoint> checkpoints{checkpoint(doc)};
        for (int i = 1; i <= kActions; ++i) {
            actions.run(doc);
            if (i % kCheckpointEvery == 0) {
                checkpoints.push_back(checkpoint(doc));
                // A later change must not merge into the step the checkpoint ends.
                doc.breakMerging();
            }
        }
        const Checkpoint end = checkpoint(doc);
        // Merged changes and changes without effect leave fewer steps than actions. With 1000 or
        // fewer, the walk back would prove too little.
        QVERIFY2(doc.undoStack().count() > kActions / 2,
                 qPrintable(QString::number(doc.undoStack().count())));
        QCOMPARE(doc.undoStack().count(), doc.undoStack().index());

        // Indexes never fall during the run, so going through the checkpoints from the last to the
        // first matches the direction of undo.
        auto next = checkpoints.rbegin();
        while (doc.undoStack().canUndo()) {
            doc.undo();
            // Several checkpoints may share an index, and each is compared. One above the current
            // index is passed over: with 1500 steps, a checkpoint at 1500 is already behind after
            // the first undo.
            for (; next != checkpoints.rend() && next->index >= doc.undoStack().index(); ++next) {
                if (next->index == doc.undoStack().index()) {
                    const QString wrong = mismatch(doc, *next);
                    QVERIFY2(wrong.isEmpty(),
                             qPrintable(
                                 QStringLiteral("undone to step %1: %2 differ").arg(next->index).arg(wrong)));
                }
            }
        }
        QCOMPARE(mismatch(doc, checkpoints.front()), QString());

        while (doc.undoStack().canRedo())
            doc.redo();
        // Comparing with an empty string makes a failure print the names of the parts that differ.
        QCOMPARE(mismatch(doc, end), QString());
    }
};

VELMORA_TEST_MAIN(TestUndoSoak)
#include "test_undosoak.moc"
