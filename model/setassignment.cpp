// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/setassignment.h"

#include "model/numbers.h"
#include "model/setnames.h"

#include <QCoreApplication>
#include <QList>

namespace velmora {

namespace {

// Turns one NAME=VALUE argument into a typed assignment, or into an error that quotes it and says
// what is wrong; nothing is applied to a design here. A table built once pairs each control name
// with a kind and an index, and the kind picks how the value is read and which alternative of the
// variant is filled. A readable name is first turned into its control name through the rows of
// setnames.cpp, so both spellings meet in one table entry. The list of accepted names comes from
// the same table.
enum class Kind { Int, Switch, Text, FontFace, FontSize, Color, Extra };

// The kind says which enum `index` is cast back to, so the two must be filled as a pair:
// RingFontSize holds FontSize with SetFont::Ring.
struct Name {
    QString name;
    Kind kind;
    int index; // the field, SetFont, SetColorOf or ExtraKey, by kind
};

// Font faces longer than this are cut, as the template reader cuts them.
constexpr int kMaxFaceLength = 31;

// Built on the first call and kept; the order of the appends is the order setAssignmentNames gives
// out.
const QList<Name> &names()
{
    static const QList<Name> all = [] {
        QList<Name> list;
        for (std::size_t t = 0; t < kTextFieldCount; ++t)
            list.append({fieldName(TextField(t)), Kind::Text, int(t)});
        for (std::size_t f = 0; f < kIntFieldCount; ++f)
            list.append({fieldName(IntField(f)), Kind::Int, int(f)});
        // The along-circle switches are named below, with their own kind.
        for (std::size_t s = 0; s < std::size_t(Switch::AlongCircle1); ++s)
            list.append({fieldName(Switch(s)), Kind::Switch, int(s)});
        // Both ends are included and the walk counts through the enum's values, so it takes
        // whatever keys stand between `from` and `to`; reordering ExtraKey changes what can be
        // set.
        const auto extras = [&](ExtraKey from, ExtraKey to) {
            for (int k = int(from); k <= int(to); ++k)
                list.append({QLatin1String(extraKey(ExtraKey(k)).name), Kind::Extra, k});
        };
        extras(ExtraKey::AlongCircle1, ExtraKey::AlongCircle4);
        list.append({QStringLiteral("RingFontName"), Kind::FontFace, int(SetFont::Ring)});
        list.append({QStringLiteral("RingFontSize"), Kind::FontSize, int(SetFont::Ring)});
        extras(ExtraKey::FirstRingFontFace, ExtraKey::RingFontWeight4);
        list.append({QStringLiteral("StampColor"), Kind::Color, int(SetColorOf::Stamp)});
        // The emblem comes from its file, with -e; how it becomes ink is set here.
        extras(ExtraKey::Diameter, ExtraKey::Bilevel);
        extras(ExtraKey::EmblemThreshold, ExtraKey::EmblemSmoothness);
        return list;
    }();
    return all;
}

bool isMemo(TextField t)
{
    return t == TextField::Memo1 || t == TextField::Memo2;
}

// A memo holds CR LF breaks: "\n" and real breaks of any kind become one.
QString memoText(const QString &value)
{
    QString text;
    text.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        const QChar next = i + 1 < value.size() ? value.at(i + 1) : QChar();
        // Pairs are matched from the left, so a doubled backslash shields an n after it: \\n gives
        // a backslash and an n, not a break. A lone backslash at the end sees a null `next` and is
        // kept.
        if (c == u'\\' && next == u'n') {
            text += QLatin1String("\r\n");
            ++i;
        } else if (c == u'\\' && next == u'\\') {
            text += u'\\';
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            text += QLatin1String("\r\n");
            // CR LF is one break, so its LF is skipped; LF CR makes two.
            if (c == u'\r' && next == u'\n')
                ++i;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace

Status readSetAssignment(const QString &argument, SetAssignment *assignment)
{
    const qsizetype eq = argument.indexOf(u'=');
    if (eq < 0)
        return Status::error(
            QCoreApplication::translate("SetAssignment", "'%1' is not NAME=VALUE.").arg(argument));
    const QString name = argument.left(eq);
    const QString value = argument.mid(eq + 1);

    const QList<Name> &all = names();
    const auto named = [&](QStringView object) {
        return std::find_if(all.begin(), all.end(), [&](const Name &n) { return n.name == object; });
    };
    // The control's name as written is tried first, and only when that fails is a readable name
    // turned into one, ring1.text into Edit1. The second search can miss as well, so `found` is
    // tested again below.
    auto found = named(name);
    if (found == all.end()) {
        if (const SetNameRow *row = setNameRow(name))
            found = named(QString::fromLatin1(row->object));
    }
    if (found == all.end()) {
        QString message =
            QCoreApplication::translate("SetAssignment", "'%1' is not a name that can be set.").arg(name);
        const auto near = std::find_if(all.begin(), all.end(), [&](const Name &n) {
            return n.name.compare(name, Qt::CaseInsensitive) == 0;
        });
        const QStringList readable = nearSetNames(name);
        // A control name in the wrong letter case wins: edit1 is answered with Edit1 alone, and
        // near readable names are offered only without such a match.
        if (near != all.end())
            message += QCoreApplication::translate("SetAssignment", " Did you mean %1?").arg(near->name);
        else if (!readable.isEmpty())
            message += QCoreApplication::translate("SetAssignment", " Did you mean %1?")
                           .arg(readable.join(QLatin1String(", ")));
        return Status::error(message);
    }
    // Shows the name as the user typed it, not the control name it led to.
    const auto refuse = [&](const QString &why) {
        return Status::error(
            QCoreApplication::translate("SetAssignment", "Cannot set %1: %2.").arg(name, why));
    };

    // Each branch writes *assignment only after its value has passed, so a refusal leaves the
    // caller's variant as it was. A new Kind needs a case here; without one the function would
    // return ok with nothing assigned.
    switch (found->kind) {
    case Kind::Int:
    case Kind::FontSize: {
        const std::optional<int> v = strToInt(value);
        if (!v)
            return refuse(notAnIntegerMessage(quotedPiece(value)));
        if (found->kind == Kind::Int)
            *assignment = SetInt{IntField(found->index), *v};
        else
            *assignment = SetFontSize{SetFont(found->index), *v};
        break;
    }
    case Kind::Switch: {
        const std::optional<bool> on = strToBool(value);
        if (!on)
            return refuse(notABooleanMessage(quotedPiece(value)));
        *assignment = SetSwitch{Switch(found->index), *on};
        break;
    }
    case Kind::Extra: {
        const ExtraKey key = ExtraKey(found->index);
        QString expected;
        // The type held in the value has to fit the key, as the std::get calls below count on it:
        // a mismatch throws std::bad_variant_access.
        const std::optional<ExtraValue> v = readExtraValue(extraKey(key), value, &expected);
        if (!v)
            return refuse(QCoreApplication::translate("SetAssignment", "'%1' is not %2")
                              .arg(quotedPiece(value), expected));
        switch (key) {
        // The subtraction needs the four keys in sequence: AlongCircle3 gives ring 2, counted from
        // 0.
        case ExtraKey::AlongCircle1:
        case ExtraKey::AlongCircle2:
        case ExtraKey::AlongCircle3:
        case ExtraKey::AlongCircle4:
            *assignment = SetAlongCircle{int(key) - int(ExtraKey::AlongCircle1), std::get<bool>(*v)};
            break;
        case ExtraKey::FirstRingFontFace:
            *assignment = SetFontFace{SetFont::FirstRing, std::get<QString>(*v)};
            break;
        case ExtraKey::FirstRingFontSize:
            *assignment = SetFontSize{SetFont::FirstRing, std::get<int>(*v)};
            break;
        case ExtraKey::FirstRingFontColor:
            *assignment = SetColor{SetColorOf::FirstRingFont, std::get<quint32>(*v)};
            break;
        case ExtraKey::FirstRingFontWeight:
            *assignment = SetFontWeight{SetFont::FirstRing, std::get<int>(*v)};
            break;
        // Rings count from 0 and the first has assignments of its own, so RingFontName4 gives 2 +
        // 1 = 3. The parts left unset tell which single part of the font this assignment changes.
        case ExtraKey::RingFontName2:
        case ExtraKey::RingFontName3:
        case ExtraKey::RingFontName4:
            *assignment =
                SetRingOwnFont{int(key) - int(ExtraKey::RingFontName2) + 1, std::get<QString>(*v), {}, {}};
            break;
        case ExtraKey::RingFontSize2:
        case ExtraKey::RingFontSize3:
        case ExtraKey::RingFontSize4:
            *assignment =
                SetRingOwnFont{int(key) - int(ExtraKey::RingFontSize2) + 1, {}, std::get<int>(*v), {}};
            break;
        case ExtraKey::RingFontWeight2:
        case ExtraKey::RingFontWeight3:
        case ExtraKey::RingFontWeight4:
            *assignment =
                SetRingOwnFont{int(key) - int(ExtraKey::RingFontWeight2) + 1, {}, {}, std::get<int>(*v)};
            break;
        // Production and emblem keys pass on as key and value, with no alternative of their own.
        default:
            *assignment = SetProduction{key, *v};
            break;
        }
        break;
    }
    case Kind::Text: {
        const TextField field = TextField(found->index);
        if (isMemo(field)) {
            *assignment = SetText{field, memoText(value)};
            break;
        }
        if (value.contains(u'\r') || value.contains(u'\n'))
            return refuse(
                QCoreApplication::translate("SetAssignment", "a one-line text cannot hold a line break"));
        *assignment = SetText{field, value};
        break;
    }
    // Only RingFontName comes here; the other font names are read as extra keys above.
    case Kind::FontFace:
        if (value.isEmpty())
            return refuse(QCoreApplication::translate("SetAssignment", "a font name cannot be empty"));
        if (value.contains(u'\r') || value.contains(u'\n'))
            return refuse(
                QCoreApplication::translate("SetAssignment", "a font name cannot hold a line break"));
        *assignment = SetFontFace{SetFont(found->index), value.left(kMaxFaceLength)};
        break;
    case Kind::Color: {
        const std::optional<ColorRef> color = readColorText(value);
        if (!color)
            return refuse(QCoreApplication::translate("SetAssignment", "'%1' is not a colour written #RRGGBB")
                              .arg(quotedPiece(value)));
        *assignment = SetColor{SetColorOf(found->index), *color};
        break;
    }
    }
    return Status::ok();
}

QStringList setAssignmentNames()
{
    QStringList list;
    for (const Name &n : names())
        list << n.name;
    return list;
}

} // namespace velmora
