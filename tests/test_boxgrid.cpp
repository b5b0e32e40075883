// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid the check finds neighbouring ink through: whatever the boxes and the reach, it
// names every box the reach meets, each once and in order, and leaves out boxes with no area.

#include "render/boxgrid.h"
#include "testsupport.h"

#include <cmath>
#include <limits>

using namespace velmora;

namespace {

using Boxes = std::vector<QRectF>;

// Boxes of 10 in rows, 12 apart: neighbours share no cell edge exactly.
Boxes rowsOfBoxes(int count)
{
    Boxes boxes;
    for (int i = 0; i < count; ++i)
        boxes.emplace_back((i % 40) * 12.0, (i / 40) * 12.0, 10, 10);
    return boxes;
}

bool hasArea(const QRectF &box)
{
    return !box.isEmpty() && std::isfinite(box.left()) && std::isfinite(box.top()) &&
           std::isfinite(box.right()) && std::isfinite(box.bottom());
}

// What meets the reach, by testing every box with an area as QRectF::intersects does (which
// takes a box of no number to meet anything).
std::vector<int> meeting(const Boxes &boxes, const QRectF &reach)
{
    std::vector<int> found;
    for (int i = 0; i < int(boxes.size()); ++i)
        if (hasArea(boxes[std::size_t(i)]) && reach.intersects(boxes[std::size_t(i)]))
            found.push_back(i);
    return found;
}

} // namespace

class TestBoxGrid : public QObject
{
    Q_OBJECT

private slots:
    void findsEveryBoxTheReachMeets_data()
    {
        constexpr double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<QRectF>("reach");
        const Boxes rows = rowsOfBoxes(400);
        QTest::newRow("one box's neighbours") << rows << QRectF(118, 118, 14, 14);
        QTest::newRow("a reach across many cells") << rows << QRectF(-5, 30, 300, 41);
        QTest::newRow("a reach past the boxes") << rows << QRectF(-100, -100, 50, 50);
        QTest::newRow("a reach turned inside out") << rows << QRectF(132, 132, -14, -14);
        QTest::newRow("an infinite reach") << rows << QRectF(QPointF(-inf, -inf), QPointF(inf, inf));
        Boxes apart = rows;
        apart.emplace_back(1e7, 1e7, 10, 10);
        apart.emplace_back(-1e7, 5, 10, 10);
        QTest::newRow("boxes far apart, near the far one") << apart << QRectF(1e7 - 5, 1e7 - 5, 10, 10);
        QTest::newRow("boxes far apart, near the rows") << apart << QRectF(20, 20, 30, 5);
        Boxes giant = rows;
        giant.insert(giant.begin() + 7, QRectF(-50, -50, 600, 600));
        QTest::newRow("one giant among small ones") << giant << QRectF(200, 100, 3, 3);
        Boxes holes = rows;
        holes[3] = QRectF();
        holes[4] = QRectF(36, 0, 0, 10);
        holes[5] = QRectF(std::nan(""), 0, 10, 10);
        QTest::newRow("boxes without area left out") << holes << QRectF(20, 0, 60, 10);
    }

    void findsEveryBoxTheReachMeets()
    {
        QFETCH(Boxes, boxes);
        QFETCH(QRectF, reach);
        const BoxGrid grid(boxes);
        const std::vector<int> near = grid.near(reach);
        QVERIFY(std::is_sorted(near.begin(), near.end()));
        QVERIFY(std::adjacent_find(near.begin(), near.end()) == near.end());
        for (const int i : meeting(boxes, reach))
            QVERIFY2(std::binary_search(near.begin(), near.end(), i), qPrintable(QString::number(i)));
        for (const int i : near)
            QVERIFY(hasArea(boxes[std::size_t(i)]));
    }

    // A reach that is not a number may meet anything: every box with an area is named.
    void unknownReachNamesEveryBox()
    {
        Boxes boxes = rowsOfBoxes(50);
        boxes[10] = QRectF();
        const std::vector<int> near = BoxGrid(boxes).near(QRectF(std::nan(""), 0, 10, 10));
        QCOMPARE(near.size(), std::size_t(49));
        QVERIFY(!std::binary_search(near.begin(), near.end(), 10));
    }

    void noBoxesNothingNear()
    {
        QVERIFY(BoxGrid({}).near(QRectF(0, 0, 10, 10)).empty());
        QVERIFY(BoxGrid({QRectF()}).near(QRectF(0, 0, 10, 10)).empty());
    }
};

VELMORA_TEST_MAIN(TestBoxGrid)
#include "test_boxgrid.moc"
