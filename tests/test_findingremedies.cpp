// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What "Исправить" does about each finding of the check, and the order "Исправить всё" goes in.

#include "model/checkfindings.h"
#include "testsupport.h"

using namespace velmora;

namespace {

using Kind = PreflightFinding::Kind;
using Remedy = FindingRemedy::Kind;

// Builds a finding from its kind and three zero-based indices, where -1 stands for "names none of
// these". The other fields keep their defaults, so the expected remedies rest on these four values
// alone.
PreflightFinding finding(Kind kind, int ring, int centre, int circle)
{
    PreflightFinding f;
    f.kind = kind;
    f.ring = ring;
    f.centre = centre;
    f.circle = circle;
    return f;
}

} // namespace

// The test table stores both enums in QVariant, which needs them registered as metatypes. The
// macro has to stand outside any namespace, so it can't move up beside the aliases.
Q_DECLARE_METATYPE(PreflightFinding::Kind)
Q_DECLARE_METATYPE(FindingRemedy::Kind)

class TestFindingRemedies : public QObject
{
    Q_OBJECT

private slots:
    // Each row streams its values in the order of the columns. The last two are the expected
    // answer: the remedy and the index it works on, with -1 whenever there is no remedy.
    void remedyOfEachFinding_data()
    {
        QTest::addColumn<PreflightFinding::Kind>("kind");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("centre");
        QTest::addColumn<int>("circle");
        QTest::addColumn<FindingRemedy::Kind>("remedy");
        QTest::addColumn<int>("index");
        QTest::newRow("thin line") << Kind::ThinLine << -1 << -1 << 2 << Remedy::CirclePen << 2;
        QTest::newRow("small ring letters") << Kind::SmallLetters << 1 << -1 << -1 << Remedy::Ring << 1;
        QTest::newRow("small centre text") << Kind::SmallLetters << -1 << 1 << -1 << Remedy::CentreText << 1;
        // Small text that names neither a ring nor a centre text leaves nothing to fit, so the
        // kind of finding alone doesn't decide the remedy.
        QTest::newRow("other small text") << Kind::SmallLetters << -1 << -1 << -1 << Remedy::None << -1;
        QTest::newRow("touching letters") << Kind::LettersTouch << 3 << -1 << -1 << Remedy::Ring << 3;
        // The circle named is the one the letters come too close to: the ring moves, not it.
        QTest::newRow("letters on a circle") << Kind::LetterOnCircle << 0 << -1 << 1 << Remedy::Ring << 0;
        QTest::newRow("letters near a circle") << Kind::NarrowGap << 2 << -1 << 0 << Remedy::Ring << 2;
        QTest::newRow("letters near each other") << Kind::NarrowGap << 2 << -1 << -1 << Remedy::Ring << 2;
        QTest::newRow("ring cut off") << Kind::CutByEdge << 0 << -1 << -1 << Remedy::Ring << 0;
        QTest::newRow("centre text cut off") << Kind::CutByEdge << -1 << 0 << -1 << Remedy::CentreText << 0;
        // Circle 0 is named here, yet a circle's only remedy in this table is its pen, and that
        // belongs to thin lines.
        QTest::newRow("circle cut off") << Kind::CutByEdge << -1 << -1 << 0 << Remedy::None << -1;
        QTest::newRow("emblem cut off") << Kind::CutByEdge << -1 << -1 << -1 << Remedy::None << -1;
        // What the emblem meets names a ring, a text or a circle, yet fitting them moves no emblem.
        QTest::newRow("emblem's thin stroke")
            << Kind::EmblemThinStroke << -1 << -1 << -1 << Remedy::None << -1;
        QTest::newRow("emblem on ring letters") << Kind::EmblemOverlap << 1 << -1 << -1 << Remedy::None << -1;
        QTest::newRow("emblem on a centre text")
            << Kind::EmblemOverlap << -1 << 0 << -1 << Remedy::None << -1;
        QTest::newRow("emblem near a circle") << Kind::EmblemNarrowGap << -1 << -1 << 2 << Remedy::None << -1;
    }
    void remedyOfEachFinding()
    {
        QFETCH(PreflightFinding::Kind, kind);
        QFETCH(int, ring);
        QFETCH(int, centre);
        QFETCH(int, circle);
        QFETCH(FindingRemedy::Kind, remedy);
        QFETCH(int, index);
        const FindingRemedy found = findingRemedy(finding(kind, ring, centre, circle));
        QCOMPARE(found.kind, remedy);
        // The index is compared for rows without a remedy too, so those must give -1 and not the
        // index of the thing named.
        QCOMPARE(found.index, index);
    }

    // Each remedy once, pens before rings before centre texts, whatever order the check found
    // them in; findings without one add nothing.
    void allRemediesInFittingOrder()
    {
        // Nine findings come down to six remedies: the two cut-off ones have none, and ring 2 is
        // named twice, by small letters and by a letter on a circle. Pens are found as 3 then 1,
        // and must come out as 1 then 3.
        const std::vector<PreflightFinding> findings = {
            finding(Kind::SmallLetters, -1, 1, -1), finding(Kind::SmallLetters, 2, -1, -1),
            finding(Kind::CutByEdge, -1, -1, -1),   finding(Kind::LetterOnCircle, 2, -1, 1),
            finding(Kind::ThinLine, -1, -1, 3),     finding(Kind::NarrowGap, 0, -1, -1),
            finding(Kind::ThinLine, -1, -1, 1),     finding(Kind::CutByEdge, -1, -1, 4),
            finding(Kind::SmallLetters, -1, 0, -1),
        };
        const std::vector<FindingRemedy> expected = {
            {Remedy::CirclePen, 1}, {Remedy::CirclePen, 3},  {Remedy::Ring, 0},
            {Remedy::Ring, 2},      {Remedy::CentreText, 0}, {Remedy::CentreText, 1},
        };
        // Comparing whole vectors checks length, order and indices at once, so a repeated or
        // misplaced remedy fails.
        QVERIFY(findingRemedies(findings) == expected);
        QVERIFY(findingRemedies({finding(Kind::CutByEdge, -1, -1, 0)}).empty());
    }
};

VELMORA_TEST_MAIN(TestFindingRemedies)
#include "test_findingremedies.moc"
