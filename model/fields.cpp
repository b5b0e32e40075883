// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/fields.h"

#include <QCoreApplication>

#include <array>

namespace velmora {

namespace {

// Ties the window's designer names to their defaults and to the part each control plays in a ring,
// a circle or a centre text. The name and default tables are indexed directly by enum value, so
// their rows must stand in the order of the enums. The group tables run the other way, from a
// ring, circle or centre number to the controls that make it up. The roleName overloads search
// those groups for a control, then the single roles, and fall back on the designer name. All the
// tables are constant, so nothing here depends on the order of calls.
struct IntInfo {
    const char *name;
    int value;
};

// The position is the enum value, not the number in the name: SpinEdit36 does not exist, so
// SpinEdit37 sits at index 35 and SpinEdit43 at 37. A surplus row does not compile, but a missing
// one leaves a null name and a 0 at the end without any error. Insert a new field at the same
// place here and in IntField.
constexpr std::array<IntInfo, kIntFieldCount> kInts = {{
    {"SpinEdit1", 200},  {"SpinEdit2", 470},  {"SpinEdit3", 450},   {"SpinEdit4", 490},  {"SpinEdit5", 3},
    {"SpinEdit6", 1},    {"SpinEdit7", 1},    {"SpinEdit8", 1},     {"SpinEdit9", 430},  {"SpinEdit10", 1},
    {"SpinEdit11", -16}, {"SpinEdit12", -57}, {"SpinEdit13", 410},  {"SpinEdit14", 0},   {"SpinEdit15", 360},
    {"SpinEdit16", 0},   {"SpinEdit17", 360}, {"SpinEdit18", -36},  {"SpinEdit19", 0},   {"SpinEdit20", 360},
    {"SpinEdit21", 110}, {"SpinEdit22", 18},  {"SpinEdit23", 13},   {"SpinEdit24", 100}, {"SpinEdit25", 240},
    {"SpinEdit26", 0},   {"SpinEdit27", 0},   {"SpinEdit28", 0},    {"SpinEdit29", 0},   {"SpinEdit30", 0},
    {"SpinEdit31", 0},   {"SpinEdit32", 0},   {"SpinEdit33", 0},    {"SpinEdit34", 0},   {"SpinEdit35", 20},
    {"SpinEdit37", 200}, {"SpinEdit38", 200}, {"SpinEdit43", -105}, {"SpinEdit44", 30},  {"SpinEdit45", 160},
    {"SpinEdit46", 0},   {"SpinEdit47", 0},   {"SpinEdit48", 0},
}};

struct SwitchInfo {
    const char *name;
    bool value;
};

// The numbering has gaps here too: CheckBox12 is at index 10 and CheckBox15 at 12. The four
// along-circle switches close the table, as the header's assertion demands of the enum.
constexpr std::array<SwitchInfo, kSwitchCount> kSwitches = {{
    {"CheckBox1", true},
    {"CheckBox2", true},
    {"CheckBox3", true},
    {"CheckBox4", true},
    {"CheckBox5", true},
    {"CheckBox6", true},
    {"CheckBox7", true},
    {"CheckBox8", true},
    {"CheckBox9", true},
    {"CheckBox10", true},
    {"CheckBox12", false},
    {"CheckBox13", false},
    {"CheckBox15", true},
    {"CheckBox16", false},
    {"AlongCircle1", false},
    {"AlongCircle2", false},
    {"AlongCircle3", false},
    {"AlongCircle4", false},
}};

constexpr std::array<const char *, kTextFieldCount> kTextNames = {"Edit1", "Edit2", "Edit3",
                                                                  "Edit4", "Memo1", "Memo2"};

// Each row is filled by position: text, drawn, distance, start angle, end angle, x, y, letter
// angle, along circle. The six integer fields share one type, so two swapped entries would still
// compile and quietly drive the wrong setting. The check boxes do not follow the ring number: the
// third ring uses CheckBox8 and the fourth CheckBox15.
const std::array<RingControls, kRingCount> kRings = {{
    {TextField::Edit1, Switch::CheckBox4, IntField::SpinEdit11, IntField::SpinEdit14, IntField::SpinEdit15,
     IntField::SpinEdit26, IntField::SpinEdit27, IntField::SpinEdit28, Switch::AlongCircle1},
    {TextField::Edit2, Switch::CheckBox5, IntField::SpinEdit12, IntField::SpinEdit16, IntField::SpinEdit17,
     IntField::SpinEdit29, IntField::SpinEdit30, IntField::SpinEdit31, Switch::AlongCircle2},
    {TextField::Edit3, Switch::CheckBox8, IntField::SpinEdit18, IntField::SpinEdit19, IntField::SpinEdit20,
     IntField::SpinEdit32, IntField::SpinEdit33, IntField::SpinEdit34, Switch::AlongCircle3},
    {TextField::Edit4, Switch::CheckBox15, IntField::SpinEdit43, IntField::SpinEdit44, IntField::SpinEdit45,
     IntField::SpinEdit46, IntField::SpinEdit47, IntField::SpinEdit48, Switch::AlongCircle4},
}};

// Size comes first, then line width. The rows go from the largest default size to the smallest,
// 490, 470, 450, 430 and 410, which is not the order of the field numbers. In the fourth row the
// size is SpinEdit9 and the width SpinEdit8.
const std::array<CircleControls, kCircleCount> kCircles = {{
    {IntField::SpinEdit4, IntField::SpinEdit5, Switch::CheckBox1},
    {IntField::SpinEdit2, IntField::SpinEdit6, Switch::CheckBox2},
    {IntField::SpinEdit3, IntField::SpinEdit7, Switch::CheckBox3},
    {IntField::SpinEdit9, IntField::SpinEdit8, Switch::CheckBox6},
    {IntField::SpinEdit13, IntField::SpinEdit10, Switch::CheckBox7},
}};

} // namespace

// The index is not checked, so Count must never be passed; the same holds for the other overloads
// and for both defaultValue functions.
QString fieldName(IntField f)
{
    return QString::fromLatin1(kInts[std::size_t(f)].name);
}
QString fieldName(Switch s)
{
    return QString::fromLatin1(kSwitches[std::size_t(s)].name);
}
QString fieldName(TextField t)
{
    return QString::fromLatin1(kTextNames[std::size_t(t)]);
}

int defaultValue(IntField f)
{
    return kInts[std::size_t(f)].value;
}
bool defaultValue(Switch s)
{
    return kSwitches[std::size_t(s)].value;
}

QString defaultText(TextField t)
{
    switch (t) {
    case TextField::Edit1:
        return QStringLiteral("Российская федерация");
    case TextField::Edit2:
        return QStringLiteral("министерство по сложным вопросам");
    case TextField::Edit3:
        return QStringLiteral("И ВСЕМУ ВСЕЯ В РУСИ");
    case TextField::Edit4:
        return QStringLiteral("и за пределами");
    case TextField::Memo1:
        // Text the program puts into a memo always ends with a line break.
        return QStringLiteral("\"ГЛАВНОЕ УПРАВЛЕНИЕ\"\r\n");
    case TextField::Memo2:
        // The text is two lines, and the blank before the inner break belongs to it.
        return QStringLiteral("\"по управлению всеми \r\nуправлениями\"\r\n");
    case TextField::Count:
        break;
    }
    return {};
}

// A cleared or half-typed field therefore gives 0, with no sign to the caller that the text was
// unreadable.
int readIntText(const QString &text)
{
    // Digits with an optional leading sign only: blanks or anything else make the text
    // unreadable, and unreadable text counts as 0, as does a number beyond 32 bits.
    if (text.isEmpty() || text.size() > 11)
        return 0;
    // isDigit also accepts digits of other scripts, so the code point test narrows it to ASCII. A
    // sign passes only in first place.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == u'-' || c == u'+')))
            return 0;
    }
    // The loop lets through a lone "-" and numbers such as 2147483648. The conversion fails on
    // both, and they become 0.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// Unlike the name lookups, at() checks the index. A negative ring turns into a huge unsigned
// number, so it throws std::out_of_range just as 4 does.
const RingControls &ringControls(int ring)
{
    return kRings.at(std::size_t(ring));
}
const CircleControls &circleControls(int circle)
{
    return kCircles.at(std::size_t(circle));
}

// The table is static, so the returned reference outlives the call. Its integer fields are x, y
// and font size: the first text starts by default at (110, 200) in size 18, the second at (100,
// 240) in size 13.
const CentreTextControls &centreTextControls(int centre)
{
    static constexpr std::array<CentreTextControls, kCentreTextCount> kCentres = {{
        {TextField::Memo1, Switch::CheckBox9, IntField::SpinEdit21, IntField::SpinEdit1,
         IntField::SpinEdit22},
        {TextField::Memo2, Switch::CheckBox10, IntField::SpinEdit24, IntField::SpinEdit25,
         IntField::SpinEdit23},
    }};
    return kCentres.at(std::size_t(centre));
}

// Groups count from 0 in code and from 1 in the words shown. SpinEdit9 matches the size of circle
// index 3 and is named "размер круга 4". The first match wins, so a field should belong to one
// group only.
QString roleName(IntField f)
{
    for (int k = 0; k < kCircleCount; ++k) {
        const CircleControls &c = circleControls(k);
        if (f == c.size)
            return QCoreApplication::translate("Fields", "размер круга %1").arg(k + 1);
        if (f == c.width)
            return QCoreApplication::translate("Fields", "толщина круга %1").arg(k + 1);
    }
    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &r = ringControls(ring);
        if (f == r.distance)
            return QCoreApplication::translate("Fields", "расстояние кольца %1 от края").arg(ring + 1);
        if (f == r.startAngle)
            return QCoreApplication::translate("Fields", "начальный угол кольца %1").arg(ring + 1);
        if (f == r.endAngle)
            return QCoreApplication::translate("Fields", "конечный угол кольца %1").arg(ring + 1);
        if (f == r.x)
            return QCoreApplication::translate("Fields", "X буквы кольца %1").arg(ring + 1);
        if (f == r.y)
            return QCoreApplication::translate("Fields", "Y буквы кольца %1").arg(ring + 1);
        if (f == r.angle)
            return QCoreApplication::translate("Fields", "угол буквы кольца %1").arg(ring + 1);
    }
    for (int k = 0; k < kCentreTextCount; ++k) {
        const CentreTextControls &c = centreTextControls(k);
        if (f == c.x)
            return QCoreApplication::translate("Fields", "X текста в центре %1").arg(k + 1);
        if (f == c.y)
            return QCoreApplication::translate("Fields", "Y текста в центре %1").arg(k + 1);
        if (f == c.size)
            return QCoreApplication::translate("Fields", "размер шрифта текста в центре %1").arg(k + 1);
    }
    if (f == role::emblemX)
        return QCoreApplication::translate("Fields", "X герба");
    if (f == role::emblemY)
        return QCoreApplication::translate("Fields", "Y герба");
    if (f == role::blurStrength)
        return QCoreApplication::translate("Fields", "сила размытия");
    // Each field now in the enum is matched above, so the designer name appears only for one added
    // without a role.
    return fieldName(f);
}

// Searches circles, rings and centre texts in turn: CheckBox15 is found at ring index 3 and
// becomes "показ текста кольца 4".
QString roleName(Switch s)
{
    for (int k = 0; k < kCircleCount; ++k) {
        if (s == circleControls(k).drawn)
            return QCoreApplication::translate("Fields", "показ круга %1").arg(k + 1);
    }
    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &r = ringControls(ring);
        if (s == r.drawn)
            return QCoreApplication::translate("Fields", "показ текста кольца %1").arg(ring + 1);
        if (s == r.alongCircle)
            return QCoreApplication::translate("Fields", "«по кругу» кольца %1").arg(ring + 1);
    }
    for (int k = 0; k < kCentreTextCount; ++k) {
        if (s == centreTextControls(k).drawn)
            return QCoreApplication::translate("Fields", "показ текста в центре %1").arg(k + 1);
    }
    if (s == role::mirrorLeftRight)
        return QCoreApplication::translate("Fields", "зеркало по горизонтали");
    if (s == role::mirrorTopBottom)
        return QCoreApplication::translate("Fields", "зеркало по вертикали");
    if (s == role::textOnField)
        return QCoreApplication::translate("Fields", "текст на поле");
    return fieldName(s);
}

QString roleName(TextField t)
{
    for (int ring = 0; ring < kRingCount; ++ring) {
        if (t == ringControls(ring).text)
            return QCoreApplication::translate("Fields", "текст кольца %1").arg(ring + 1);
    }
    for (int k = 0; k < kCentreTextCount; ++k) {
        if (t == centreTextControls(k).text)
            return QCoreApplication::translate("Fields", "текст в центре %1").arg(k + 1);
    }
    return fieldName(t);
}

} // namespace velmora
