// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "testsupport.h"

using namespace velmora;

namespace {

using Kind = PreflightFinding::Kind;
using Severity = PreflightFinding::Severity;

// Circle 1 alone (pen 4) with ring 1 inside it, laid out as asked, in its font at the size
// given.
void makeRing(SealDocument &doc, bool along, int distance, int pointSize, const QString &text)
{
    // Starts at 1: circle 1 has index 0 and keeps the drawn state of a new document, and the other
    // circles go so that no finding can come from them.
    for (int k = 1; k < kCircleCount; ++k)
        doc.setChecked(circleControls(k).drawn, false);
    doc.setValue(circleControls(0).width, 4);
    for (int ring = 1; ring < kRingCount; ++ring)
        doc.setChecked(ringControls(ring).drawn, false);
    for (int c = 0; c < kCentreTextCount; ++c)
        doc.setChecked(centreTextControls(c).drawn, false);
    doc.setChecked(ringControls(0).drawn, true);
    doc.setChecked(ringControls(0).alongCircle, along);
    doc.setText(ringControls(0).text, text);
    doc.setValue(ringControls(0).distance, distance);
    // The font is copied and put back with just its size changed, so face, weight and colour stay
    // those of the document.
    FontSpec font = doc.firstRingFont();
    font.pointSize = pointSize;
    doc.setFirstRingFont(font);
}

} // namespace

// Registers the enum with Qt's meta-type system, which carries it as a column value from the data
// function to QFETCH. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(PreflightFinding::Kind)

class TestInkMerges : public QObject
{
    Q_OBJECT

private slots:
    // Ink that merges cannot be made apart: letters touching, and a letter on a circle's line,
    // are errors in either layout; white narrower than the gap limit stays a warning.
    void mergingInkIsAnError_data()
    {
        QTest::addColumn<bool>("along");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("error");
        const QString text = QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «ВЕКТОР»");
        // Each case runs in both layouts, which makes six rows, since a finding must not depend on
        // how the letters are placed.
        for (const bool along : {false, true}) {
            const char *layout = along ? "along the circle" : "classic";
            QTest::addRow("%s: a letter on the circle", layout)
                << along << 0 << 14 << text << Kind::LetterOnCircle << true;
            // The text is doubled and set larger, at 18 instead of 14, so that the letters run out
            // of room and collide.
            QTest::addRow("%s: letters touch", layout)
                << along << -30 << 18 << text + text << Kind::LettersTouch << true;
            // The same distance does not give the same gap in both layouts, so each has its own
            // distance and size: 20 and 10 along the circle, -8 and 14 in the classic one. The gap
            // must be narrow and still open, or the finding would be of another kind.
            QTest::addRow("%s: close to the circle", layout)
                << along << (along ? 20 : -8) << (along ? 10 : 14) << text << Kind::NarrowGap << false;
        }
    }
    void mergingInkIsAnError()
    {
        QFETCH(bool, along);
        QFETCH(int, distance);
        QFETCH(int, pointSize);
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        QFETCH(bool, error);
        SealDocument doc;
        makeRing(doc, along, distance, pointSize, text);
        QVERIFY(doc.compose().isOk());
        const std::vector<PreflightFinding> findings = checkSeal(doc, 40.0, {});
        // Takes the first finding of the wanted kind. Findings of other kinds may stand beside it,
        // and if none matches, the whole report is printed.
        const auto found = std::find_if(findings.begin(), findings.end(),
                                        [&](const PreflightFinding &f) { return f.kind == kind; });
        QVERIFY2(found != findings.end(), qPrintable(preflightReport(findings)));
        QCOMPARE(found->severity, error ? Severity::Error : Severity::Warning);
        // Rings are counted from 0 here, so this is ring 1, the one makeRing leaves drawn.
        QCOMPARE(found->ring, 0);
        QVERIFY(!found->places.empty());
        if (error)
            QVERIFY(countErrors(findings) > 0);
    }
};

VELMORA_TEST_MAIN(TestInkMerges)
#include "test_inkmerges.moc"
