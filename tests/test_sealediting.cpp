// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Editing on the seal: a click picks the letter drawn under it, a drag moves it, the wheel turns
// it; "по центру" centres a centre text or the emblem on the seal.

#include "app/integerfield.h"
#include "app/mainwindow.h"
#include "app/sealview.h"
#include "bmpfixtures.h"
#include "document/sealdocument.h"
#include "inkanalysis.h"
#include "render/canvas.h"
#include "render/centring.h"
#include "render/composition.h"
#include "render/exactpainter.h"
#include "render/picking.h"
#include "windowtestsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QWheelEvent>

#include <cmath>
#include <limits>

using namespace velmora;
using namespace velmora::test;

namespace {

TextItem letter(const QString &text, int x, int y, double degrees, int record)
{
    return TextItem{x,  y, text,    QStringLiteral("Tahoma"),
                    20, 0, degrees, ItemOrigin{ItemOrigin::Kind::RingLetter, 1, record}};
}

Scene sceneOf(std::initializer_list<SceneItem> items)
{
    Scene scene;
    scene.size = QSize(kStampSize, kStampSize);
    scene.items = items;
    return scene;
}

QPoint pixelAt(QPointF p)
{
    return QPoint(int(std::floor(p.x())), int(std::floor(p.y())));
}

// The centre of a letter's turned cell as it stands in the document's seal.
QPointF cellCentre(const SealDocument &doc, const ItemOrigin &origin)
{
    QPointF centre;
    doc.stampScene()->forEachItem([&](const SceneItem &item) {
        if (const auto *t = std::get_if<TextItem>(&item); t && t->origin == origin) {
            const QPolygonF cell = textCell(*t);
            centre = (cell.at(0) + cell.at(2)) / 2;
        }
    });
    return centre;
}

QPoint throughMirrors(QPoint p, bool leftRight, bool topBottom)
{
    return {leftRight ? kStampSize - 1 - p.x() : p.x(), topBottom ? kStampSize - 1 - p.y() : p.y()};
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void sendWheel(QWidget *w, QPoint pos, int eighths, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(QPointF(pos), w->mapToGlobal(QPointF(pos)), QPoint(), QPoint(0, eighths), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

struct Window {
    SealDocument doc;
    ScriptedDialogs dialogs;
    MainWindow window{doc, dialogs, QString()};
    SealView *view = window.findChild<SealView *>(QStringLiteral("Image1"));

    Window() { window.findChild<QPushButton *>(QStringLiteral("Button3"))->click(); }
    int field(IntField f) { return window.findChild<IntegerField *>(fieldName(f))->text().toInt(); }
    QString label(const char *name) { return window.findChild<QLabel *>(QLatin1String(name))->text(); }
};

} // namespace

class TestSealEditing : public QObject
{
    Q_OBJECT

private slots:
    // The pick lands on the ink of the drawn letter however it is turned, and not on the
    // unturned cell or the one turned the other way.
    void hitTheDrawnLetter_data()
    {
        QTest::addColumn<int>("degrees");
        for (const int a : {0, 30, 90, 135, 180, -45, -90, 270})
            QTest::addRow("%d degrees", a) << a;
    }
    void hitTheDrawnLetter()
    {
        QFETCH(int, degrees);
        const TextItem item = letter(QStringLiteral("Ш"), 250, 250, degrees, 4);
        const Scene scene = sceneOf({item});
        const QList<InkComponent> ink = inkComponents(paintExact(scene), 160);
        QCOMPARE(ink.size(), 1);
        const QPoint inked = pixelAt(ink.first().centre);
        QCOMPARE(ringLetterAt(scene, inked), std::optional<ItemOrigin>(item.origin));

        // The same point turned a half turn about the corner: no letter there. Nor at the
        // middle of the unturned cell, where the cell has turned away from it.
        const QPoint opposite = QPoint(250, 250) * 2 - inked;
        QVERIFY(!ringLetterAt(scene, opposite));
        if (const int turn = (degrees % 360 + 360) % 360; turn >= 90 && turn <= 270) {
            const QPolygonF upright = textCell(letter(QStringLiteral("Ш"), 250, 250, 0, 4));
            QVERIFY(!ringLetterAt(scene, pixelAt((upright.at(0) + upright.at(2)) / 2)));
        }
    }

    // The cell turns counter-clockwise about its top-left corner: its corners, worked by hand.
    void turnedCellCorners_data()
    {
        QTest::addColumn<int>("degrees");
        QTest::addColumn<QPointF>("widthAxis"); // where one pixel along the baseline goes
        QTest::newRow("upright") << 0 << QPointF(1, 0);
        QTest::newRow("quarter turn") << 90 << QPointF(0, -1);
        QTest::newRow("half turn") << 180 << QPointF(-1, 0);
        QTest::newRow("quarter turn back") << -90 << QPointF(0, 1);
    }
    void turnedCellCorners()
    {
        QFETCH(int, degrees);
        QFETCH(QPointF, widthAxis);
        const QPolygonF upright = textCell(letter(QStringLiteral("Ж"), 100, 120, 0, 0));
        const double w = upright.at(1).x() - upright.at(0).x();
        const double h = upright.at(3).y() - upright.at(0).y();
        const QPolygonF cell = textCell(letter(QStringLiteral("Ж"), 100, 120, degrees, 0));
        const QPointF heightAxis(-widthAxis.y(), widthAxis.x()); // down the cell
        const QPointF expected[] = {QPointF(100, 120), QPointF(100, 120) + w * widthAxis,
                                    QPointF(100, 120) + w * widthAxis + h * heightAxis,
                                    QPointF(100, 120) + h * heightAxis};
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(QLineF(cell.at(i), expected[i]).length() < 1e-9,
                     qPrintable(QStringLiteral("corner %1").arg(i)));
        }
    }

    // Where cells overlap the letter drawn last wins; blanks, centre texts and other items
    // are not letters to pick.
    void topmostLetterWins()
    {
        const TextItem below = letter(QStringLiteral("О"), 200, 200, 0, 3);
        const TextItem above = letter(QStringLiteral("О"), 204, 202, 0, 7);
        const QPoint shared(210, 210);
        QCOMPARE(ringLetterAt(sceneOf({below, above}), shared)->index, 7);
        QCOMPARE(ringLetterAt(sceneOf({above, below}), shared)->index, 3);
        TextItem blank = letter(QStringLiteral(" "), 200, 200, 0, 9);
        QCOMPARE(ringLetterAt(sceneOf({below, blank}), shared)->index, 3);
        TextItem centre = letter(QStringLiteral("ООО"), 190, 195, 0, -1);
        centre.origin = ItemOrigin{ItemOrigin::Kind::CentreText, 0};
        QCOMPARE(ringLetterAt(sceneOf({below, centre, CircleItem{}, FrameItem{}}), shared)->index, 3);
        QVERIFY(!ringLetterAt(sceneOf({centre}), shared));
        QVERIFY(!ringLetterAt(sceneOf({}), shared));
    }

    void pixelThroughTheMirrors_data()
    {
        QTest::addColumn<QList<bool>>("mirrors"); // true left to right, false top to bottom
        QTest::addColumn<QPoint>("seal");
        QTest::newRow("none") << QList<bool>{} << QPoint(10, 20);
        QTest::newRow("left to right") << QList<bool>{true} << QPoint(489, 20);
        QTest::newRow("top to bottom") << QList<bool>{false} << QPoint(10, 479);
        QTest::newRow("both") << QList<bool>{false, true} << QPoint(489, 479);
        QTest::newRow("left to right twice") << QList<bool>{true, true} << QPoint(10, 20);
    }
    void pixelThroughTheMirrors()
    {
        QFETCH(QList<bool>, mirrors);
        QFETCH(QPoint, seal);
        auto stamp = std::make_shared<Scene>(sceneOf({}));
        Scene view;
        view.size = stamp->size;
        view.base = stamp;
        for (const bool leftRight : mirrors)
            view.items.emplace_back(MirrorItem{leftRight});
        QCOMPARE(unmirroredPixel(view, QPoint(10, 20)), seal);
    }

    // Picking through the document: the letter under a view pixel, however the view is mirrored.
    void pickInTheView_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("leftRight");
        QTest::addColumn<bool>("topBottom");
        QTest::newRow("ring 1, upright") << 0 << 3 << 0 << false << false;
        QTest::newRow("ring 2, turned") << 1 << 8 << 60 << false << false;
        QTest::newRow("ring 3, upside down, mirrored") << 2 << 0 << 180 << true << false;
        QTest::newRow("ring 4, turned back, both mirrors") << 3 << 5 << -120 << true << true;
    }
    void pickInTheView()
    {
        QFETCH(int, ring);
        QFETCH(int, record);
        QFETCH(int, angle);
        QFETCH(bool, leftRight);
        QFETCH(bool, topBottom);
        SealDocument doc;
        QVERIFY(doc.compose());
        QVERIFY(doc.chooseLetter(ring, record * 5));
        doc.setValue(ringControls(ring).angle, angle);
        QVERIFY(doc.compose());
        doc.setChecked(role::mirrorLeftRight, leftRight);
        doc.setChecked(role::mirrorTopBottom, topBottom);
        const ItemOrigin origin{ItemOrigin::Kind::RingLetter, ring, record};
        const QPoint seal = pixelAt(cellCentre(doc, origin));
        const QPoint view = throughMirrors(seal, leftRight, topBottom);
        QCOMPARE(doc.sealPixel(view), seal);
        QCOMPARE(doc.letterAt(view), std::optional<ItemOrigin>(origin));
        QVERIFY(!doc.letterAt(QPoint(250, 250))); // the centre of the seal: no ring letter
    }

    // A click picks, a drag moves through the x and y fields, the seal recomposed as it goes.
    void dragALetter_data()
    {
        QTest::addColumn<bool>("leftRight");
        QTest::addColumn<bool>("topBottom");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("moved");
        QTest::newRow("plain") << false << false << QPoint(7, 5) << QPoint(7, 5);
        QTest::newRow("mirrored left to right") << true << false << QPoint(7, 5) << QPoint(-7, 5);
        QTest::newRow("mirrored top to bottom") << false << true << QPoint(-3, 9) << QPoint(-3, -9);
        QTest::newRow("both mirrors") << true << true << QPoint(4, -6) << QPoint(-4, 6);
    }
    void dragALetter()
    {
        QFETCH(bool, leftRight);
        QFETCH(bool, topBottom);
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, moved);
        Window w;
        w.doc.setChecked(role::mirrorLeftRight, leftRight);
        w.doc.setChecked(role::mirrorTopBottom, topBottom);
        const int ring = 1, record = 6;
        const RingControls &rc = ringControls(ring);
        const ItemOrigin origin{ItemOrigin::Kind::RingLetter, ring, record};
        const QPoint grab = throughMirrors(pixelAt(cellCentre(w.doc, origin)), leftRight, topBottom);
        const LetterTable &table = w.doc.letterTable(ring);
        const int x = table.at(record * 5 + 1).toInt(), y = table.at(record * 5 + 2).toInt();

        hover(w.view, QPoint(3, 3));
        QCOMPARE(w.view->cursor().shape(), Qt::ArrowCursor);
        hover(w.view, grab); // the hand shows that the letter can be taken
        QCOMPARE(w.view->cursor().shape(), Qt::OpenHandCursor);
        sendMouse(w.view, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(w.view->cursor().shape(), Qt::ClosedHandCursor);
        auto *list = w.window.findChild<QListView *>(QStringLiteral("ListBox2"));
        QCOMPARE(list->currentIndex().row(), record * 5);
        QCOMPARE(w.doc.selection(ring).index, record * 5);
        QCOMPARE(w.field(rc.x), x);
        QCOMPARE(w.field(rc.y), y);
        QVERIFY(w.doc.followsText(ring)); // picking corrects nothing

        sendMouse(w.view, QEvent::MouseMove, grab + pointer / 2, Qt::NoButton, Qt::LeftButton);
        sendMouse(w.view, QEvent::MouseMove, grab + pointer, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(w.label("Label27"), QString::number((grab + pointer).x()));
        QCOMPARE(w.label("Label28"), QString::number((grab + pointer).y()));
        QCOMPARE(w.field(rc.x), x + moved.x());
        QCOMPARE(w.field(rc.y), y + moved.y());
        QCOMPARE(w.doc.letterTable(ring).at(record * 5 + 1), QString::number(x + moved.x()));
        QVERIFY(w.doc.correctedByHand(ring));
        // Recomposed: composing once more changes nothing, so no old copy is left in the view.
        const QImage shown = w.doc.viewImage();
        QCOMPARE(w.view->image(), shown);
        QVERIFY(w.doc.compose());
        QCOMPARE(differingPixels(w.doc.viewImage(), shown), 0);

        // After the release the pointer only reports where it is.
        sendMouse(w.view, QEvent::MouseButtonRelease, grab + pointer, Qt::LeftButton, Qt::NoButton);
        sendMouse(w.view, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
        QCOMPARE(w.field(rc.x), x + moved.x());
        QCOMPARE(w.label("Label27"), QStringLiteral("3"));
        QVERIFY(w.dialogs.errors.isEmpty());
    }

    // A drag from press to release is one undo step, whatever the number of moves; the choice
    // of the letter by the press stays a step of its own.
    void dragIsOneStep()
    {
        Window w;
        const int ring = 1, record = 6;
        const QPoint grab =
            pixelAt(cellCentre(w.doc, ItemOrigin{ItemOrigin::Kind::RingLetter, ring, record}));
        const LetterTable before = w.doc.letterTable(ring);
        const int steps = w.doc.undoStack().count();
        sendMouse(w.view, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 10; ++i)
            sendMouse(w.view, QEvent::MouseMove, grab + QPoint(i, i / 2), Qt::NoButton, Qt::LeftButton);
        sendMouse(w.view, QEvent::MouseButtonRelease, grab + QPoint(10, 5), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w.doc.undoStack().count(), steps + 2);
        QCOMPARE(w.doc.undoStack().undoText(), QStringLiteral("перемещение буквы кольца 2"));
        w.doc.undo();
        QCOMPARE(w.doc.letterTable(ring), before);
        QCOMPARE(w.doc.selection(ring).index, record * 5);
        QCOMPARE(w.field(ringControls(ring).x), before.at(record * 5 + 1).toInt());
        QVERIFY(w.dialogs.errors.isEmpty());
    }

    // A corrected ring given a new text drops its corrections and is laid out anew from it,
    // at once with "сразу", else by "создать печать"; the status bar says so, and one Ctrl+Z
    // brings the old text back with the corrected letters. Typing on adds to the same step.
    void newTextOverACorrection_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<bool>("along");
        QTest::addColumn<bool>("atOnce");
        QTest::newRow("ring 1") << 0 << false << false;
        QTest::newRow("ring 2, with its added space") << 1 << false << false;
        QTest::newRow("ring 2, composed at once") << 1 << false << true;
        QTest::newRow("ring 1 along the circle") << 0 << true << false;
        QTest::newRow("ring 3 along the circle, composed at once") << 2 << true << true;
    }
    void newTextOverACorrection()
    {
        QFETCH(int, ring);
        QFETCH(bool, along);
        QFETCH(bool, atOnce);
        Window w;
        const RingControls &rc = ringControls(ring);
        w.doc.setChecked(rc.alongCircle, along);
        w.window.findChild<QPushButton *>(QStringLiteral("Button3"))->click();
        // Not through its box, which would remember it for the tests after this one.
        w.doc.setComposeAtOnce(atOnce);
        QVERIFY(w.doc.chooseLetter(ring, 5));
        w.doc.setValue(rc.y, w.doc.value(rc.y) + 9);
        QVERIFY(w.doc.correctedByHand(ring));
        const LetterTable plain = layOutRing(ring, ringLayoutInputs(w.doc.settings(), ring));
        const LetterTable corrected = w.doc.letterTable(ring);
        const QString oldText = w.doc.text(rc.text);
        const QImage correctedView = w.doc.viewImage();
        auto *statusBar = w.window.findChild<QStatusBar *>(QStringLiteral("StatusBar"));
        auto *hint = w.window.findChild<QLabel *>(QStringLiteral("LayoutHint%1").arg(ring + 1));

        auto *edit = w.window.findChild<QLineEdit *>(fieldName(rc.text));
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        edit->setFocus();
        edit->selectAll();
        // Key by key, as typing does (QTest::keyClicks takes ASCII only).
        for (const QChar c : QStringLiteral("ЛЮТИК"))
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_A, QString(c), Qt::NoModifier);
        QCOMPARE(w.doc.text(rc.text), QStringLiteral("ЛЮТИК"));
        const LetterTable fresh = layOutRing(ring, ringLayoutInputs(w.doc.settings(), ring));
        QCOMPARE(w.doc.letterTable(ring), atOnce ? fresh : plain);
        QVERIFY(w.doc.followsText(ring));
        QVERIFY(hint->isHidden());
        QCOMPARE(statusBar->currentMessage(),
                 QStringLiteral("кольцо %1 разложено заново: правки вручную сброшены, Ctrl+Z вернёт")
                     .arg(ring + 1));
        QCOMPARE(w.doc.viewImage() != correctedView, atOnce);
        if (!atOnce) {
            w.window.findChild<QPushButton *>(QStringLiteral("Button3"))->click();
            QCOMPARE(w.doc.letterTable(ring), fresh);
            // The composition is a step of its own.
            QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(w.doc.text(rc.text), QStringLiteral("ЛЮТИК"));
        }

        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.doc.text(rc.text), oldText);
        QCOMPARE(edit->text(), oldText);
        QCOMPARE(w.doc.letterTable(ring), corrected);
        QVERIFY(w.doc.correctedByHand(ring));
        QCOMPARE(differingPixels(w.doc.viewImage(), correctedView), 0);
        QCOMPARE(statusBar->currentMessage(), QString());

        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.doc.text(rc.text), QStringLiteral("ЛЮТИК"));
        QCOMPARE(w.doc.letterTable(ring), atOnce ? fresh : plain);

        // Undone once more and composed, the corrections are drawn, not laid out anew.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        w.window.findChild<QPushButton *>(QStringLiteral("Button3"))->click();
        QCOMPARE(w.doc.letterTable(ring), corrected);
        QVERIFY(w.dialogs.errors.isEmpty());
    }

    // A burst of wheel turns on one letter is one step; another letter, or a pause, starts a new one.
    void wheelBurstIsOneStep()
    {
        Window w;
        const int ring = 2;
        const auto at = [&](int record) {
            return pixelAt(cellCentre(w.doc, ItemOrigin{ItemOrigin::Kind::RingLetter, ring, record}));
        };
        const QPoint first = at(2), second = at(4);
        const int steps = w.doc.undoStack().count();
        for (int i = 0; i < 5; ++i)
            sendWheel(w.view, first, 120, Qt::NoModifier);
        QCOMPARE(w.field(ringControls(ring).angle), 5);
        QCOMPARE(w.doc.undoStack().count(), steps + 2); // the choice, then the turns
        QCOMPARE(w.doc.undoStack().undoText(), QStringLiteral("поворот буквы кольца 3"));

        sendWheel(w.view, second, 120, Qt::NoModifier);
        sendWheel(w.view, second, 120, Qt::NoModifier);
        QCOMPARE(w.doc.undoStack().count(), steps + 4);

        QTest::qWait(1100);
        sendWheel(w.view, second, 120, Qt::NoModifier);
        QCOMPARE(w.doc.undoStack().count(), steps + 5);
        w.doc.undo();
        w.doc.undo();
        QCOMPARE(w.doc.letterTable(ring).at(4 * 5 + 3), QStringLiteral("0"));
        QCOMPARE(w.doc.letterTable(ring).at(2 * 5 + 3), QStringLiteral("5"));
    }

    // A press beside every letter picks nothing and a drag from there moves nothing.
    void dragFromNowhere()
    {
        Window w;
        const LetterTable before = w.doc.letterTable(0);
        sendMouse(w.view, QEvent::MouseButtonPress, QPoint(250, 150), Qt::LeftButton, Qt::LeftButton);
        sendMouse(w.view, QEvent::MouseMove, QPoint(280, 170), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(w.doc.letterTable(0), before);
        QCOMPARE(w.field(IntField::SpinEdit26), 0);
    }

    void wheelTurnsALetter_data()
    {
        QTest::addColumn<int>("eighths");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("turn");
        QTest::newRow("one notch away") << 120 << false << 1;
        QTest::newRow("one notch back") << -120 << false << -1;
        QTest::newRow("two notches") << 240 << false << 2;
        QTest::newRow("with Shift") << 120 << true << 15;
        QTest::newRow("back with Shift") << -120 << true << -15;
        QTest::newRow("half a notch") << 60 << false << 0;
    }
    void wheelTurnsALetter()
    {
        QFETCH(int, eighths);
        QFETCH(bool, shift);
        QFETCH(int, turn);
        Window w;
        const int ring = 2, record = 2;
        const QPoint at = pixelAt(cellCentre(w.doc, ItemOrigin{ItemOrigin::Kind::RingLetter, ring, record}));
        sendWheel(w.view, at, eighths, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(w.field(ringControls(ring).angle), turn);
        QCOMPARE(w.doc.letterTable(ring).at(record * 5 + 3), QString::number(turn));
        QCOMPARE(w.doc.correctedByHand(ring), turn != 0);
        if (turn != 0) {
            QCOMPARE(w.doc.selection(ring).index, record * 5);
            // The turn has been composed: the letter stands turned in the view.
            const QImage shown = w.doc.viewImage();
            QVERIFY(w.doc.compose());
            QCOMPARE(differingPixels(w.doc.viewImage(), shown), 0);
            // The wheel keeps turning the letter picked last once it is no longer under the pointer.
            sendWheel(w.view, QPoint(250, 250), eighths, shift ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(w.field(ringControls(ring).angle), 2 * turn);
        }
    }

    void centredEdge_data()
    {
        QTest::addColumn<qint64>("extent");
        QTest::addColumn<int>("outer");
        QTest::addColumn<int>("edge");
        QTest::newRow("defaults, even") << qint64(100) << 490 << 200;
        QTest::newRow("odd leftover rounds down") << qint64(3) << 490 << 248;
        QTest::newRow("nothing to centre") << qint64(0) << 490 << 250;
        QTest::newRow("smaller seal") << qint64(101) << 451 << 180;
        QTest::newRow("wider than the seal") << qint64(600) << 490 << -50;
        QTest::newRow("wider, odd leftover") << qint64(601) << 490 << -51;
        QTest::newRow("largest seal") << qint64(0) << std::numeric_limits<int>::max() << 1073741828;
        QTest::newRow("smallest seal") << qint64(1) << std::numeric_limits<int>::min() << -1073741820;
    }
    void centredEdge()
    {
        QFETCH(qint64, extent);
        QFETCH(int, outer);
        QFETCH(int, edge);
        QCOMPARE(velmora::centredEdge(extent, outer), edge);
        QCOMPARE(centredEmblem(QSize(int(extent), int(extent)), outer), QPoint(edge, edge));
    }

    // "по центру" of a centre text: the text, measured in the face it is drawn in, centred on
    // the seal's centre; the ink lands there too.
    void centreATextOnTheSeal_data()
    {
        QTest::addColumn<int>("centre");
        QTest::addColumn<int>("outer");
        QTest::addColumn<bool>("ringOneLast"); // the text takes the first-ring font's face
        QTest::newRow("text 1, defaults") << 0 << 490 << false;
        QTest::newRow("text 2, two lines") << 1 << 490 << false;
        QTest::newRow("text 1, smaller seal") << 0 << 451 << false;
        QTest::newRow("text 1 after ring 1") << 0 << 490 << true;
    }
    void centreATextOnTheSeal()
    {
        QFETCH(int, centre);
        QFETCH(int, outer);
        QFETCH(bool, ringOneLast);
        SealDocument doc;
        doc.setFirstRingFont({QStringLiteral("Courier New"), 8, 0});
        for (int k = 0; k < kCircleCount; ++k)
            doc.setChecked(circleControls(k).drawn, false);
        for (int ring = 0; ring < kRingCount; ++ring)
            doc.setChecked(ringControls(ring).drawn, ring == (ringOneLast ? 0 : 3));
        doc.setChecked(centreTextControls(1 - centre).drawn, false);
        doc.setValue(role::outerCircleSize, outer);
        QVERIFY(doc.compose());
        const SceneRef before = doc.stampScene();
        doc.centreText(centre);
        QCOMPARE(doc.stampScene(), before); // it only writes the field

        QVERIFY(doc.compose());
        const double middle = (10 + outer) / 2.0;
        bool found = false;
        doc.stampScene()->forEachItem([&](const SceneItem &item) {
            const auto *t = std::get_if<TextItem>(&item);
            if (!t || t->origin.kind != ItemOrigin::Kind::CentreText)
                return;
            found = true;
            QCOMPARE(t->face, ringOneLast ? QStringLiteral("Courier New") : QStringLiteral("Tahoma"));
            const QPolygonF cell = textCell(*t);
            QVERIFY(std::abs((cell.at(0).x() + cell.at(1).x()) / 2 - middle) <= 0.5);
            // The ink of the text alone: its middle is the seal's, give or take the side
            // bearings of the first and last glyph.
            QRect ink;
            for (const InkComponent &c : inkComponents(paintExact(sceneOf({*t}))))
                ink |= c.bounds;
            QVERIFY2(std::abs((ink.left() + ink.right() + 1) / 2.0 - middle) <= 3,
                     qPrintable(QStringLiteral("ink %1 to %2").arg(ink.left()).arg(ink.right())));
        });
        QVERIFY(found);
    }

    void centreTheEmblem_data()
    {
        QTest::addColumn<int>("outer");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("defaults") << 490 << QPoint(247, 248);
        QTest::newRow("smaller seal") << 451 << QPoint(227, 228);
    }
    void centreTheEmblem()
    {
        QFETCH(int, outer);
        QFETCH(QPoint, at);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("e.bmp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QList<QList<QRgb>> rows(4, QList<QRgb>(6, kBlack));
        rows[3][0] = kWhite; // the transparent corner
        file.write(bmp24(rows));
        file.close();

        Window w;
        w.doc.setValue(role::outerCircleSize, outer);
        auto *button = w.window.findChild<QPushButton *>(QStringLiteral("CentreEmblem"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("по центру"));
        button->click(); // no emblem yet: nothing to centre
        QCOMPARE(QPoint(w.field(role::emblemX), w.field(role::emblemY)), QPoint(200, 200));
        QVERIFY(w.doc.loadEmblem(path));
        button->click();
        QCOMPARE(QPoint(w.field(role::emblemX), w.field(role::emblemY)), at);
        QCOMPARE(rgbAt(w.doc.viewImage(), at.x(), at.y()), kBlack);
    }

    void centreButtonsOfTheTexts()
    {
        Window w;
        for (int k = 0; k < kCentreTextCount; ++k) {
            auto *button = w.window.findChild<QPushButton *>(QStringLiteral("CentreText%1").arg(k + 1));
            QVERIFY(button);
            QCOMPARE(button->text(), QStringLiteral("по центру"));
            const QImage view = w.doc.viewImage();
            button->click();
            QVERIFY(w.field(centreTextControls(k).x) != defaultValue(centreTextControls(k).x));
            QCOMPARE(w.doc.viewImage(), view);
        }
    }
};

VELMORA_WINDOW_TEST_MAIN(TestSealEditing)
#include "test_sealediting.moc"
