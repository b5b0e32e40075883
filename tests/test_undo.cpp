// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo through the document: every kind of change is one step, and undoing it puts
// back the design and what the view showed.

#include "document/sealdocument.h"
#include "testsupport.h"

#include <QSet>
#include <QUndoStack>

#include <functional>
#include <limits>

using namespace velmora;
using namespace velmora::test;

namespace {

// What undo must give back.
struct Snapshot {
    DesignState state;
    QImage view;
    QImage stamp;

    // Copies the state and both images by value, so later edits of the document leave the snapshot
    // as it was when taken.
    explicit Snapshot(const SealDocument &doc)
        : state(doc.state()), view(doc.viewImage()), stamp(doc.stampBitmap())
    {
    }
};

// Nullness is compared first, so a missing image never passes for a painted one, whatever
// differingPixels makes of the pair. Two null images still go on to differingPixels and must count
// 0 there.
bool sameImage(const QImage &a, const QImage &b)
{
    return a.isNull() == b.isNull() && differingPixels(a, b) == 0;
}

// A macro rather than a function, because a failing QVERIFY returns from the function it stands
// in: here that is the test itself, and the failure is reported at the line of the check. The
// do/while makes the three checks one statement.
#define VERIFY_SNAPSHOT(doc, snap)                                                                           \
    do {                                                                                                     \
        QVERIFY((doc).state() == (snap).state);                                                              \
        QVERIFY(sameImage((doc).viewImage(), (snap).view));                                                  \
        QVERIFY(sameImage((doc).stampBitmap(), (snap).stamp));                                               \
    } while (false)

using Action = std::function<void(SealDocument &)>;

// prepare brings a fresh document to the starting point and may be empty; change is the single
// operation under test. Calling an empty std::function throws, so the tests check prepare before
// they run it.
struct Change {
    Action prepare;
    Action change;
};

// The QVERIFY here returns from this helper alone: a failed composition is recorded, but the
// calling test runs on.
void composed(SealDocument &doc)
{
    QVERIFY(doc.compose());
}

void composedWithEmblem(SealDocument &doc)
{
    QVERIFY(doc.compose());
    QVERIFY(doc.loadEmblem(samplePath(QStringLiteral("gerb/star.bmp"))));
}

// Leaves table 0 with the letter at index 5 chosen, which the letter rows need before they can
// move, turn or apply it.
void letterChosen(SealDocument &doc)
{
    QVERIFY(doc.compose());
    QVERIFY(doc.chooseLetter(0, 5));
}

// The table that everyChangeIsOneStep runs in full and stepNames draws on by key. Each entry must
// really change a fresh or prepared document, since an operation that changes nothing leaves no
// step and fails the count of 1. Built once, on the first call.
const QMap<QString, Change> &changes()
{
    static const QMap<QString, Change> all = {
        {QStringLiteral("integer field"),
         {composed, [](SealDocument &d) { d.setValue(IntField::SpinEdit21, 42); }}},
        {QStringLiteral("field with a reaction (circle rule)"),
         {{}, [](SealDocument &d) { d.setValue(IntField::SpinEdit2, 495); }}},
        {QStringLiteral("extreme integer"),
         {composed,
          [](SealDocument &d) { d.setValue(IntField::SpinEdit5, std::numeric_limits<int>::min()); }}},
        {QStringLiteral("unreadable field text"),
         {{}, [](SealDocument &d) { d.setIntText(IntField::SpinEdit11, "-"); }}},
        {QStringLiteral("emblem position"),
         {composedWithEmblem, [](SealDocument &d) { d.setValue(role::emblemX, 120); }}},
        {QStringLiteral("letter value field"),
         {letterChosen, [](SealDocument &d) { d.setValue(IntField::SpinEdit26, 7); }}},
        {QStringLiteral("switch"),
         {composed, [](SealDocument &d) { d.setChecked(Switch::CheckBox1, false); }}},
        {QStringLiteral("mirror"),
         {composed, [](SealDocument &d) { d.setChecked(role::mirrorLeftRight, true); }}},
        {QStringLiteral("mirror of an empty view"),
         {{}, [](SealDocument &d) { d.setChecked(role::mirrorTopBottom, true); }}},
        {QStringLiteral("ring text"),
         {{}, [](SealDocument &d) { d.setText(TextField::Edit1, QStringLiteral("Новая")); }}},
        {QStringLiteral("memo"),
         {{}, [](SealDocument &d) { d.setText(TextField::Memo1, QStringLiteral("A\r\nB")); }}},
        {QStringLiteral("colour"), {{}, [](SealDocument &d) { d.setChosenColor(0x0000FF); }}},
        {QStringLiteral("seal colour"), {{}, [](SealDocument &d) { d.setStampColor(0x00FF00); }}},
        {QStringLiteral("first-ring font"),
         {{},
          [](SealDocument &d) {
              d.setFirstRingFont({QStringLiteral("Liberation Serif"), 12, 0x00FF00});
          }}},
        {QStringLiteral("ring font"),
         {{},
          [](SealDocument &d) {
              d.setRingFont({QStringLiteral("Liberation Sans"), 9, 0});
          }}},
        {QStringLiteral("ring's own font"),
         {{},
          [](SealDocument &d) {
              // Ring indexes count from 0: index 2 is the ring that stepNames expects to be called
              // ring 3.
              d.setOwnRingFont(2, FontSpec{QStringLiteral("PT Sans"), 11, 0, kBoldWeight});
          }}},
        {QStringLiteral("ring's own font given up"),
         {[](SealDocument &d) {
              // Gives the ring a font of its own first; without it the nullopt below would have
              // nothing to take away and would leave no step.
              d.setOwnRingFont(3, FontSpec{QStringLiteral("Tahoma"), 9, 0, kBoldWeight});
          },
          [](SealDocument &d) { d.setOwnRingFont(3, std::nullopt); }}},
        {QStringLiteral("ring's own size set by name"),
         {{},
          [](SealDocument &d) {
              // Only the size is given; the empty members leave the rest of the font unnamed.
              d.apply(SetRingOwnFont{1, {}, 12, {}});
          }}},
        {QStringLiteral("along the circle"),
         {{}, [](SealDocument &d) { d.setChecked(ringControls(2).alongCircle, true); }}},
        {QStringLiteral("set assignment"),
         {{},
          [](SealDocument &d) {
              d.apply(SetColor{SetColorOf::FirstRingFont, 0x123456});
          }}},
        {QStringLiteral("letter moved on the seal"),
         {letterChosen, [](SealDocument &d) { QVERIFY(d.moveLetter(0, 120, 80)); }}},
        {QStringLiteral("letter turned on the seal"),
         {letterChosen, [](SealDocument &d) { QVERIFY(d.turnLetter(0, 15)); }}},
        {QStringLiteral("choose letter"),
         {composed, [](SealDocument &d) { QVERIFY(d.chooseLetter(1, 10)); }}},
        {QStringLiteral("clear"), {letterChosen, [](SealDocument &d) { d.clearLetterTable(0); }}},
        {QStringLiteral("first composition"), {{}, [](SealDocument &d) { QVERIFY(d.compose()); }}},
        {QStringLiteral("composition in a new colour"),
         {[](SealDocument &d) {
              composedWithEmblem(d);
              // A new colour makes the next composition paint something different. Composing the
              // same picture again would leave no step, as noChangeNoStep shows.
              d.setChosenColor(0x0000FF);
          },
          [](SealDocument &d) { QVERIFY(d.compose()); }}},
        {QStringLiteral("apply"),
         {[](SealDocument &d) {
              letterChosen(d);
              // Puts a new value in the letter's field after the letter is chosen, so that
              // applying it has something to change.
              d.setValue(IntField::SpinEdit26, 30);
          },
          [](SealDocument &d) { QVERIFY(d.applyLetter(0)); }}},
        {QStringLiteral("emblem load"),
         {composed,
          [](SealDocument &d) { QVERIFY(d.loadEmblem(samplePath(QStringLiteral("gerb/shield.bmp")))); }}},
        {QStringLiteral("emblem placed again"),
         {[](SealDocument &d) {
              // The emblem is loaded, then the seal is composed again in another colour, so
              // placing the emblem once more without a file name differs from what the document
              // holds.
              composedWithEmblem(d);
              d.setChosenColor(0x00FF00);
              QVERIFY(d.compose());
          },
          [](SealDocument &d) { QVERIFY(d.loadEmblem(std::nullopt)); }}},
        {QStringLiteral("blur"), {composed, [](SealDocument &d) { QVERIFY(d.blur()); }}},
        {QStringLiteral("blur of an empty view"), {{}, [](SealDocument &d) { QVERIFY(!d.blur()); }}},
        {QStringLiteral("template load"),
         {composedWithEmblem,
          [](SealDocument &d) { QVERIFY(d.loadTemplate(templatePath("adjusted.txt"))); }}},
        {QStringLiteral("template with every extra"),
         {composed, [](SealDocument &d) { QVERIFY(d.loadTemplate(templatePath("velmora_section.txt"))); }}},
    };
    return all;
}

} // namespace

// Qt Test runs each private slot as a test, and one with a matching _data slot once for each row.
// Every test builds its own SealDocument, so no undo history passes from one to another.
class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void everyChangeIsOneStep_data()
    {
        // Rows come from the keys of changes(), so a new entry there is tested without any edit
        // here.
        QTest::addColumn<QString>("name");
        for (const QString &name : changes().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyChangeIsOneStep()
    {
        QFETCH(QString, name);
        // On a const QMap, operator[] returns a copy, which this reference keeps alive. An unknown
        // key would give an empty Change instead of an error, so row names must match the keys
        // exactly.
        const Change &c = changes()[name];
        SealDocument doc;
        if (c.prepare)
            c.prepare(doc);
        // Drops the steps that prepare left, so the count below is of the change alone.
        doc.undoStack().clear();
        const Snapshot before(doc);

        c.change(doc);
        // Holds for the blur of an empty view too: the call returns false, yet it must leave one
        // step and a different state.
        QCOMPARE(doc.undoStack().count(), 1);
        QVERIFY(!(doc.state() == before.state));
        const Snapshot after(doc);

        // Connected only after the change has been made, so the counters see the signals of the
        // undo and nothing earlier.
        int viewSignals = 0;
        connect(&doc, &SealDocument::viewChanged, &doc, [&] { ++viewSignals; });
        // The window shows the fonts (and which layouts they outdate) from this signal alone.
        int fontSignals = 0;
        connect(&doc, &SealDocument::fontsChanged, &doc, [&] { ++fontSignals; });
        doc.undo();
        VERIFY_SNAPSHOT(doc, before);
        // Checked both ways: the signal must come if the scene, the stamp's presence or the view's
        // image flag differs, and must stay away if none of them does. A change of a plain field,
        // for example, may not announce a new view.
        QCOMPARE(viewSignals > 0, !(after.state.viewScene == before.state.viewScene) ||
                                      after.state.hasStamp != before.state.hasStamp ||
                                      after.state.viewHasImage != before.state.viewHasImage);
        const StampSettings &was = before.state.settings, &is = after.state.settings;
        // The same two-way rule for fonts: a change of any of the three font settings must be
        // announced, and an undo that touches none of them must be silent.
        QCOMPARE(fontSignals > 0, was.ringFont != is.ringFont || was.firstRingFont != is.firstRingFont ||
                                      was.ownRingFonts != is.ownRingFonts);
        // A round trip after the first undo: redo must restore the changed state exactly and leave
        // the step fit to be undone again.
        doc.redo();
        VERIFY_SNAPSHOT(doc, after);
        doc.undo();
        VERIFY_SNAPSHOT(doc, before);
    }

    // Steps are named by what the user changed, in plain words, not by designer names.
    void stepNames_data()
    {
        // The first column is a key of changes(), the second the text the undo stack must show for
        // that change.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("letter value field") << "letter value field"
                                            << "X буквы кольца 1";
        QTest::newRow("switch") << "switch"
                                << "показ круга 1";
        QTest::newRow("mirror") << "mirror"
                                << "зеркало по горизонтали";
        QTest::newRow("along") << "along the circle"
                               << "«по кругу» кольца 3";
        QTest::newRow("own ring font") << "ring's own font"
                                       << "шрифт кольца 3";
        QTest::newRow("memo") << "memo"
                              << "текст в центре 1";
        QTest::newRow("ring text") << "ring text"
                                   << "текст кольца 1";
        QTest::newRow("emblem position") << "emblem position"
                                         << "X герба";
        QTest::newRow("move") << "letter moved on the seal"
                              << "перемещение буквы кольца 1";
        QTest::newRow("turn") << "letter turned on the seal"
                              << "поворот буквы кольца 1";
    }
    void stepNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        const Change &c = changes()[name];
        SealDocument doc;
        if (c.prepare)
            c.prepare(doc);
        c.change(doc);
        // The stack is not cleared after prepare, since undoText names only the topmost step,
        // which is the change's own.
        QCOMPARE(doc.undoStack().undoText(), label);
    }

    // Every control has a name of its own in the user's words.
    void everyFieldHasAPlainName()
    {
        // One set serves all three loops, so a name must be unique across number fields, switches
        // and text fields together, not just within its kind.
        QSet<QString> names;
        const auto add = [&](const QString &plain, const QString &designer) {
            // "Edit" also catches the SpinEdit names; a designer name with neither word in it,
            // such as Memo1, is caught only by the comparison. A failure returns from the lambda
            // alone, so the loops go on to report other controls.
            QVERIFY2(plain != designer && !plain.contains(QLatin1String("Edit")) &&
                         !plain.contains(QLatin1String("CheckBox")),
                     qPrintable(designer));
            QVERIFY2(!names.contains(plain), qPrintable(plain));
            names.insert(plain);
        };
        for (std::size_t i = 0; i < kIntFieldCount; ++i)
            add(roleName(IntField(i)), fieldName(IntField(i)));
        for (std::size_t i = 0; i < kSwitchCount; ++i)
            add(roleName(Switch(i)), fieldName(Switch(i)));
        for (std::size_t i = 0; i < kTextFieldCount; ++i)
            add(roleName(TextField(i)), fieldName(TextField(i)));
    }

    // Turns of one letter in a row are one step until something breaks the run; a turn of
    // another letter is a step of its own.
    void turnsMerge()
    {
        SealDocument doc;
        letterChosen(doc);
        doc.undoStack().clear();
        // The chosen letter's cells start at index 5, and the one 3 further on holds its turn in
        // degrees.
        const int start = doc.letterTable(0).at(5 + 3).toInt();
        for (int i = 0; i < 4; ++i)
            QVERIFY(doc.turnLetter(0, 1));
        QCOMPARE(doc.undoStack().count(), 1);
        doc.breakMerging();
        QVERIFY(doc.turnLetter(0, 1));
        QCOMPARE(doc.undoStack().count(), 2);
        QVERIFY(doc.chooseLetter(0, 10));
        QVERIFY(doc.turnLetter(0, 1));
        // Two steps from before, plus the choice of the other letter and its turn, make 4.
        QCOMPARE(doc.undoStack().count(), 4);
        // The three undos take back the other letter's turn, its choice and the turn made after
        // the break. The merged step of four turns stays, so the angle is start + 4, wrapped at
        // 360: 358 would become 2.
        doc.undo();
        doc.undo();
        doc.undo();
        QCOMPARE(doc.letterTable(0).at(5 + 3), QString::number((start + 4) % 360));
    }

    // What changes nothing leaves no step behind.
    void noChangeNoStep()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        QVERIFY(doc.compose()); // the layout's frame marks only the first
        doc.undoStack().clear();
        // Each setter here writes the value the field already holds.
        doc.setValue(IntField::SpinEdit4, 490);
        doc.setChecked(Switch::CheckBox1, true);
        doc.setText(TextField::Edit2, doc.text(TextField::Edit2));
        doc.setChosenColor(doc.chosenColor());
        QVERIFY(doc.compose()); // the same picture again
        // The first clearing empties the table and is the one step counted below; the second finds
        // it empty already.
        doc.clearLetterTable(3);
        doc.clearLetterTable(3);
        QCOMPARE(doc.undoStack().count(), 1);
        QCOMPARE(doc.undoStack().undoText(), QStringLiteral("очистить"));
    }

    // Keystrokes in one field make one step; another field, or a break (the user moved
    // elsewhere), starts the next. Typing the old value back leaves nothing to undo.
    void typingMerges()
    {
        SealDocument doc;
        for (const char *text : {"4", "49", "495"})
            doc.setIntText(IntField::SpinEdit21, QString::fromLatin1(text));
        QCOMPARE(doc.undoStack().count(), 1);
        for (const char *text : {"A", "AB"})
            doc.setText(TextField::Edit1, QString::fromLatin1(text));
        QCOMPARE(doc.undoStack().count(), 2);
        // Back in the first field, but the text step lies between, so this cannot join the earlier
        // typing and becomes step 3.
        doc.setIntText(IntField::SpinEdit21, QStringLiteral("4950"));
        QCOMPARE(doc.undoStack().count(), 3);
        doc.breakMerging();
        doc.setIntText(IntField::SpinEdit21, QStringLiteral("49501"));
        QCOMPARE(doc.undoStack().count(), 4);

        // Two undos go from 49501 through 4950 to 495, the end of the first merged run.
        doc.undo();
        doc.undo();
        QCOMPARE(doc.intText(IntField::SpinEdit21), QStringLiteral("495"));
        doc.undo();
        QCOMPARE(doc.text(TextField::Edit1), defaultText(TextField::Edit1));
        // One undo passes over "4" and "49" straight to the starting 110, because the merged step
        // keeps the value from before the first keystroke.
        doc.undo();
        QCOMPARE(doc.intText(IntField::SpinEdit21), QStringLiteral("110"));
        QVERIFY(!doc.undoStack().canUndo());

        SealDocument back;
        // The field starts at 18. The first call makes a step from 18 to 1, and the second merges
        // into it and returns to 18, so the empty step is removed.
        back.setIntText(IntField::SpinEdit22, QStringLiteral("1"));
        back.setIntText(IntField::SpinEdit22, QStringLiteral("18"));
        QCOMPARE(back.undoStack().count(), 0);
    }

    // A reaction and the change that set it off are one step.
    void reactionsBelongToTheirStep()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        // A composed view with an emblem gives the template something to replace, all of which the
        // single undo must bring back.
        QVERIFY(doc.loadEmblem(samplePath(QStringLiteral("gerb/star.bmp"))));
        doc.undoStack().clear();
        const Snapshot before(doc);
        QVERIFY(doc.loadTemplate(templatePath("adjusted.txt")));
        QCOMPARE(doc.undoStack().count(), 1);
        doc.undo();
        VERIFY_SNAPSHOT(doc, before);
    }

    // A caller joins several operations into one step, as a drag does from press to release.
    void stepsNest()
    {
        SealDocument doc;
        QVERIFY(doc.compose());
        QVERIFY(doc.chooseLetter(0, 5));
        doc.undoStack().clear();
        const Snapshot before(doc);
        {
            // The step is open for as long as this object lives. The closing brace ends it, so the
            // count is checked only after the block.
            const SealDocument::Step drag(doc, QStringLiteral("перетаскивание"));
            for (int x = 0; x < 20; ++x) {
                doc.setValue(IntField::SpinEdit26, x);
                QVERIFY(doc.compose());
            }
            // Undo waits for the gesture to end.
            doc.undo();
            // Still the last x of the loop, so the undo called inside the open step did nothing.
            QCOMPARE(doc.value(IntField::SpinEdit26), 19);
        }
        // Twenty value changes and twenty compositions are joined under the caller's name.
        QCOMPARE(doc.undoStack().count(), 1);
        QCOMPARE(doc.undoStack().undoText(), QStringLiteral("перетаскивание"));
        doc.undo();
        VERIFY_SNAPSHOT(doc, before);
    }

    // Saving and loading mark the design as it stands on disk.
    void cleanState()
    {
        QTemporaryDir dir;
        SealDocument doc;
        QVERIFY(doc.undoStack().isClean());
        doc.setValue(IntField::SpinEdit21, 1);
        QVERIFY(!doc.undoStack().isClean());
        QVERIFY(doc.saveTemplate(dir.filePath(QStringLiteral("a.txt"))));
        QVERIFY(doc.undoStack().isClean());
        // Typing on after a save is a new step, so undo gets back to what was saved.
        doc.setValue(IntField::SpinEdit21, 12);
        // Had 12 merged into the saved step, as typing normally does, the undo below would skip
        // the saved value 1 and land on 110.
        QVERIFY(!doc.undoStack().isClean());
        doc.undo();
        QVERIFY(doc.undoStack().isClean());
        // The folder does not exist, so the save fails, and a failed save must not move the clean
        // mark: the undo that follows leaves the saved state and the stack is no longer clean.
        QVERIFY(!doc.saveTemplate(dir.filePath(QStringLiteral("no/such.txt"))));
        doc.undo();
        QVERIFY(!doc.undoStack().isClean());
        QVERIFY(doc.loadTemplate(templatePath("default.txt")));
        QVERIFY(doc.undoStack().isClean());
    }

    void keepsAtLeast2000Steps()
    {
        SealDocument doc;
        // Starts with false because the switch is on at first, so each of the 2100 calls is a real
        // change. The full count also shows that flips of one switch do not merge as typing does.
        for (int i = 0; i < 2100; ++i)
            doc.setChecked(Switch::CheckBox3, i % 2 == 0 ? false : true);
        QCOMPARE(doc.undoStack().count(), 2100);
        // In QUndoStack a limit of 0 means unlimited, so this check asks for an explicit limit of
        // 2000 or more.
        QVERIFY(doc.undoStack().undoLimit() >= 2000);
    }

    void recordingOff()
    {
        SealDocument doc;
        // Switched off before any change, so neither a field edit nor a composition may reach the
        // stack.
        doc.setUndoEnabled(false);
        doc.setValue(IntField::SpinEdit21, 1);
        QVERIFY(doc.compose());
        QCOMPARE(doc.undoStack().count(), 0);
    }
};

// The moc include after it is needed because a Q_OBJECT class is declared in this .cpp rather than
// in a header.
VELMORA_TEST_MAIN(TestUndo)
#include "test_undo.moc"
