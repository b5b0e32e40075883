// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/setassignment.h"
#include "testsupport.h"

using namespace velmora;

// Checks readSetAssignment, which turns one NAME=VALUE argument into a SetAssignment. Two
// data-driven tests feed it rows: the accepted rows compare the value read with an expected one,
// and the refused rows compare the exact message and make sure the caller's value stays as it was.
// A last test takes the names from setAssignmentNames and gives each a plausible value, so the
// list and the reader cannot drift apart. The metatype declaration is what lets a SetAssignment
// travel in a QTest data column.
Q_DECLARE_METATYPE(velmora::SetAssignment)

class TestSetAssignment : public QObject
{
    Q_OBJECT

private slots:
    // Names count rings from 1 while the expected values count from 0, so AlongCircle2 is ring
    // index 1.
    void accepted_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<SetAssignment>("expected");
        // The typed parameter converts SetInt, SetText and the rest to SetAssignment before they
        // are streamed. QTest checks the streamed type against the column's, so a bare SetInt
        // would not fit.
        const auto row = [](const char *tag, const QString &argument, const SetAssignment &expected) {
            QTest::newRow(tag) << argument << expected;
        };
        row("integer", "SpinEdit4=490", SetInt{IntField::SpinEdit4, 490});
        row("integer, negative", "SpinEdit11=-16", SetInt{IntField::SpinEdit11, -16});
        // A blank before the number is allowed; one after it is refused, as the row for "12 " in
        // refused_data shows.
        row("integer, leading blank", "SpinEdit35= 12", SetInt{IntField::SpinEdit35, 12});
        // The $ prefix means hexadecimal: $FF is 15 * 16 + 15 = 255.
        row("integer, hexadecimal", "SpinEdit48=$FF", SetInt{IntField::SpinEdit48, 255});
        // The literal 2147483648 does not fit a 32-bit int, so it is negated as a long long and
        // then cast.
        row("integer, smallest", "SpinEdit5=-2147483648", SetInt{IntField::SpinEdit5, int(-2147483648LL)});
        row("switch, -1", "CheckBox9=-1", SetSwitch{Switch::CheckBox9, true});
        // Numbers other than 0, here 7 and -1, switch on. The AlongCircle names are stricter and
        // take just 0 or 1.
        row("switch, 7", "CheckBox2=7", SetSwitch{Switch::CheckBox2, true});
        row("switch, true", "CheckBox12=true", SetSwitch{Switch::CheckBox12, true});
        row("switch, 0", "CheckBox16=0", SetSwitch{Switch::CheckBox16, false});
        row("switch, FALSE", "CheckBox1=FALSE", SetSwitch{Switch::CheckBox1, false});
        row("along circle", "AlongCircle2=1", SetAlongCircle{1, true});
        row("along circle off", "AlongCircle4=0", SetAlongCircle{3, false});
        row("ring text", QString::fromUtf8("Edit1=ООО «Ромашка»"),
            SetText{TextField::Edit1, QString::fromUtf8("ООО «Ромашка»")});
        row("ring text, empty", "Edit2=", SetText{TextField::Edit2, {}});
        // Later equals signs belong to the value, so the text here is a=b.
        row("ring text, split at the first =", "Edit3=a=b", SetText{TextField::Edit3, "a=b"});
        // Ring texts have no escapes: the argument holds a, backslash, n, b and two backslashes,
        // and all six characters are kept. The memo rows below treat the same sequences
        // differently.
        row("ring text, backslashes as they stand", "Edit4=a\\nb\\\\",
            SetText{TextField::Edit4, "a\\nb\\\\"});
        // In a memo a backslash followed by n becomes a line break, stored as CR LF.
        row("memo, \\n", QString::fromUtf8("Memo1=Первая\\nВторая"),
            SetText{TextField::Memo1, QString::fromUtf8("Первая\r\nВторая")});
        row("memo, final \\n", "Memo2=end\\n", SetText{TextField::Memo2, "end\r\n"});
        // The doubled backslash is read first and gives one backslash, so the n after it is a
        // plain letter and no line break appears.
        row("memo, \\\\", "Memo1=a\\\\nb", SetText{TextField::Memo1, "a\\nb"});
        // A backslash before any other letter, or at the very end, stands for itself, so Windows
        // paths survive.
        row("memo, other backslashes", "Memo1=C:\\temp\\", SetText{TextField::Memo1, "C:\\temp\\"});
        row("memo, real LF", "Memo2=a\nb", SetText{TextField::Memo2, "a\r\nb"});
        // Real breaks are normalised too: the CR LF pair stays one break instead of becoming two,
        // and the lone CR at the end becomes CR LF.
        row("memo, real CR LF", "Memo2=a\r\nb\r", SetText{TextField::Memo2, "a\r\nb\r\n"});
        row("memo, empty", "Memo1=", SetText{TextField::Memo1, {}});
        row("ring font", "RingFontName=Liberation Serif", SetFontFace{SetFont::Ring, "Liberation Serif"});
        // A face name that is too long is shortened without an error: 40 letters go in and 31 are
        // kept.
        row("ring font, cut", "RingFontName=" + QString(40, u'F'),
            SetFontFace{SetFont::Ring, QString(31, u'F')});
        row("ring font size", "RingFontSize=10", SetFontSize{SetFont::Ring, 10});
        row("first-ring font", "FirstRingFontFace=Arial", SetFontFace{SetFont::FirstRing, "Arial"});
        row("first-ring size, hexadecimal", "FirstRingFontSize=0x0C", SetFontSize{SetFont::FirstRing, 12});
        row("first-ring weight", "FirstRingFontWeight=700", SetFontWeight{SetFont::FirstRing, 700});
        // Each of these keys sets a single property of the ring's own font; the empty members for
        // face, size or weight mean "not given".
        row("ring 2's own size", "RingFontSize2=12", SetRingOwnFont{1, {}, 12, {}});
        row("ring 3's own face", "RingFontName3=PT Sans", SetRingOwnFont{2, "PT Sans", {}, {}});
        // $2BC is 2 * 256 + 11 * 16 + 12 = 700.
        row("ring 4's own weight, hexadecimal", "RingFontWeight4=$2BC", SetRingOwnFont{3, {}, {}, 700});
        row("lightest weight", "RingFontWeight2=100", SetRingOwnFont{1, {}, {}, 100});
        // The colour is written red first but held with red in the lowest byte, so #FF0000 becomes
        // 0x000000FF and #0000ff becomes 0x00FF0000.
        row("seal colour", "StampColor=#FF0000", SetColor{SetColorOf::Stamp, 0x000000FF});
        row("first-ring colour, small letters", "FirstRingFontColor=#0000ff",
            SetColor{SetColorOf::FirstRingFont, 0x00FF0000});
        // The production values, read as the template's extra section reads them.
        row("diameter", "Diameter=41.5", SetProduction{ExtraKey::Diameter, 41.5});
        // $258 is 2 * 256 + 5 * 16 + 8 = 600.
        row("dpi, hexadecimal as a value line", "Dpi=$258", SetProduction{ExtraKey::Dpi, 600});
        row("black ink off", "Black=0", SetProduction{ExtraKey::Black, false});
        row("negative", "Negative=1", SetProduction{ExtraKey::Negative, true});
        row("format, any case", "Format=tiff", SetProduction{ExtraKey::Format, int(OutputFormat::Tiff)});
    }
    void accepted()
    {
        QFETCH(QString, argument);
        QFETCH(SetAssignment, expected);
        SetAssignment read;
        const Status s = readSetAssignment(argument, &read);
        QVERIFY2(s, qPrintable(s.message()));
        QVERIFY(read == expected);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("message");
        // A known name without an equals sign gets the format message, not the one about unknown
        // names.
        QTest::newRow("no =") << "SpinEdit4"
                              << "'SpinEdit4' is not NAME=VALUE.";
        QTest::newRow("no name") << "=5"
                                 << "'' is not a name that can be set.";
        QTest::newRow("no such field") << "SpinEdit36=1"
                                       << "'SpinEdit36' is not a name that can be set.";
        QTest::newRow("a button") << "Button3=1"
                                  << "'Button3' is not a name that can be set.";
        QTest::newRow("fifth ring") << "AlongCircle5=1"
                                    << "'AlongCircle5' is not a name that can be set.";
        // Names are matched with their letter case; a name that differs in case alone is still
        // refused, but the message suggests the right spelling.
        QTest::newRow("letter case") << "spinedit4=1"
                                     << "'spinedit4' is not a name that can be set. Did you mean SpinEdit4?";
        // The name is not trimmed, so the blank becomes part of it and shows inside the quotes.
        QTest::newRow("blank before =") << "Edit1 =x"
                                        << "'Edit1 ' is not a name that can be set.";
        QTest::newRow("integer, a word") << "SpinEdit4=abc"
                                         << "Cannot set SpinEdit4: 'abc' is not a valid integer value.";
        QTest::newRow("integer, trailing blank")
            << "SpinEdit4=12 "
            << "Cannot set SpinEdit4: '12 ' is not a valid integer value.";
        QTest::newRow("integer, empty") << "SpinEdit21="
                                        << "Cannot set SpinEdit21: '' is not a valid integer value.";
        // One more than the largest 32-bit value, 2147483647; it must be refused, not wrapped to a
        // negative number.
        QTest::newRow("integer, beyond 32 bits")
            << "SpinEdit4=2147483648"
            << "Cannot set SpinEdit4: '2147483648' is not a valid integer value.";
        QTest::newRow("font size, unit") << "RingFontSize=8pt"
                                         << "Cannot set RingFontSize: '8pt' is not a valid integer value.";
        QTest::newRow("switch, yes") << "CheckBox1=yes"
                                     << "Cannot set CheckBox1: 'yes' is not a valid boolean value.";
        QTest::newRow("along circle, on") << "AlongCircle1=on"
                                          << "Cannot set AlongCircle1: 'on' is not 0 or 1.";
        QTest::newRow("along circle, -1 as a value line has it")
            << "AlongCircle1=-1"
            << "Cannot set AlongCircle1: '-1' is not 0 or 1.";
        QTest::newRow("along circle, 2") << "AlongCircle3=2"
                                         << "Cannot set AlongCircle3: '2' is not 0 or 1.";
        QTest::newRow("black, -1") << "Black=-1"
                                   << "Cannot set Black: '-1' is not 0 or 1.";
        // 4e1 would be 40, well within the range, so it is the notation that is refused and not
        // the size.
        QTest::newRow("diameter, exponent")
            << "Diameter=4e1"
            << "Cannot set Diameter: '4e1' is not a number of millimetres above 0 and at most 100000, "
               "such as 40 or 41.5.";
        // The value is 10 to the power 300, which a double can still hold, so the limit of 100000
        // has to stop it. The message quotes the first 20 characters and an ellipsis.
        QTest::newRow("diameter, 301 digits shown cut")
            << "Diameter=1" + QString(300, u'0')
            << QString::fromUtf8(
                   "Cannot set Diameter: '10000000000000000000…' is not a number of millimetres "
                   "above 0 and at most 100000, such as 40 or 41.5.");
        QTest::newRow("dpi 0") << "Dpi=0"
                               << "Cannot set Dpi: '0' is not a whole number from 1 to 1000000.";
        QTest::newRow("integer, long text shown cut")
            << "SpinEdit4=" + QString(50, u'x')
            << QString::fromUtf8(
                   "Cannot set SpinEdit4: 'xxxxxxxxxxxxxxxxxxxx…' is not a valid integer value.");
        QTest::newRow("ring text, line break")
            << "Edit1=a\nb"
            << "Cannot set Edit1: a one-line text cannot hold a line break.";
        QTest::newRow("font, empty") << "RingFontName="
                                     << "Cannot set RingFontName: a font name cannot be empty.";
        // A lone CR counts as a line break as well.
        QTest::newRow("font, line break")
            << "FirstRingFontFace=a\rb"
            << "Cannot set FirstRingFontFace: 'a\rb' is not a font name on one line.";
        QTest::newRow("weight, a word")
            << "FirstRingFontWeight=bold"
            << "Cannot set FirstRingFontWeight: 'bold' is not a whole number from 100 to 900.";
        QTest::newRow("weight, above 900")
            << "RingFontWeight3=901"
            << "Cannot set RingFontWeight3: '901' is not a whole number from 100 to 900.";
        QTest::newRow("ring's own face, empty")
            << "RingFontName2="
            << "Cannot set RingFontName2: '' is not a font name on one line.";
        // Ring 1 is set through the FirstRingFont names, so the numbered font keys start at 2.
        QTest::newRow("ring 1 has no own font keys") << "RingFontSize1=9"
                                                     << "'RingFontSize1' is not a name that can be set.";
        QTest::newRow("colour, a name") << "StampColor=red"
                                        << "Cannot set StampColor: 'red' is not a colour written #RRGGBB.";
        QTest::newRow("colour, short form")
            << "StampColor=#F00"
            << "Cannot set StampColor: '#F00' is not a colour written #RRGGBB.";
        QTest::newRow("colour, a number")
            << "FirstRingFontColor=255"
            << "Cannot set FirstRingFontColor: '255' is not a colour written #RRGGBB.";
    }
    void refused()
    {
        QFETCH(QString, argument);
        QFETCH(QString, message);
        // Starts from a value that no refused row names, so that any write to it would show.
        SetAssignment read = SetInt{IntField::SpinEdit1, 7};
        const Status s = readSetAssignment(argument, &read);
        QVERIFY(!s);
        QCOMPARE(s.message(), message);
        // A refusal must leave the caller's value untouched, not half filled or reset.
        QVERIFY(read == SetAssignment(SetInt{IntField::SpinEdit1, 7}));
    }

    // The list for --help is exactly what the reader takes.
    void everyListedNameIsAccepted()
    {
        const QStringList names = setAssignmentNames();
        // The switches include the rings' four "по кругу" switches; then the fonts (rings 2 to 4
        // with three keys each), the colours, the six production values and the emblem's three.
        QCOMPARE(names.size(), qsizetype(kTextFieldCount + kIntFieldCount + kSwitchCount + 28));
        // The count alone would still match if one name were listed twice and another left out;
        // comparing with the set catches that.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        for (const char *named :
             {"Edit1", "Memo1", "SpinEdit4", "SpinEdit35", "CheckBox9", "AlongCircle2", "RingFontName",
              "RingFontSize", "FirstRingFontFace", "FirstRingFontSize", "FirstRingFontColor", "StampColor",
              "FirstRingFontWeight", "RingFontName2", "RingFontSize3", "RingFontWeight4"})
            QVERIFY2(names.contains(QLatin1String(named)), named);
        for (const QString &name : names) {
            // Picks a value by the shape of the name. Weight is looked for anywhere because a ring
            // number may follow it, as in RingFontWeight4, and it needs its own value since 1 is
            // below the minimum of 100. RingFontName2 ends in a digit, so it falls through to "1",
            // which passes as a face name.
            const QString value =
                name.endsWith(QLatin1String("Color"))    ? QStringLiteral("#000000")
                : name == QLatin1String("Format")        ? QStringLiteral("png")
                : name.contains(QLatin1String("Weight")) ? QStringLiteral("700")
                : name.endsWith(QLatin1String("Face")) || name.endsWith(QLatin1String("Name"))
                    ? QStringLiteral("Arial")
                    : QStringLiteral("1");
            SetAssignment read;
            const Status s = readSetAssignment(name + u'=' + value, &read);
            QVERIFY2(s, qPrintable(s.message()));
        }
    }
};

VELMORA_TEST_MAIN(TestSetAssignment)
#include "test_setassignment.moc"
