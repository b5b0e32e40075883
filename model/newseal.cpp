// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/newseal.h"

#include "model/controldigits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora {

namespace {

// The seal on its 500-pixel square: circle 1 (size 490) has radius 240, circle k of size s has
// radius s - 250, and a ring at distance d lays its letters' centres on radius 250 + d.
constexpr int kOuterCircleSize = 490;
constexpr int kOuterRadius = 240;
constexpr int kStampCentre = 250;

// Circles 2 and 3 of the layouts, as radii: each band is about 3.5 mm at 40 mm, room for
// capitals above the makers' 1.5 mm with white on both sides.
constexpr int kFirstInnerRadius = 195;
constexpr int kSecondInnerRadius = 150;

// Pens in mm at true size: a bold outer rim, thinner inner lines, both well above the
// thinnest line a maker accepts.
constexpr double kOuterPenMm = 0.5;
constexpr double kInnerPenMm = 0.3;

constexpr qsizetype kLettersOnOneRing = 70;

// Tahoma's capitals and spaces take about 0.62 of the font size across on average; the first
// guess of a size only needs to be near, fitting makes it exact.
constexpr double kAdvancePerEm = 0.62;

QString withoutQuotes(QString name)
{
    name = name.trimmed();
    static const QString kOpen = QStringLiteral("«\"„“");
    static const QString kClose = QStringLiteral("»\"“”");
    if (name.size() >= 2 && kOpen.contains(name.front()) && kClose.contains(name.back()))
        name = name.mid(1, name.size() - 2).trimmed();
    return name;
}

// Texts joined with stars; a ring round the whole circle ends with one, so that the star also
// stands where the end meets the beginning.
QString starred(const QStringList &parts, bool closesCircle)
{
    QStringList kept;
    for (const QString &p : parts) {
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    }
    if (kept.isEmpty())
        return {};
    QString joined = kept.join(QStringLiteral(" * "));
    if (closesCircle)
        joined += QStringLiteral(" * ");
    return joined;
}

QString numberLine(const QString &label, const QString &number)
{
    const QString n = number.trimmed();
    return n.isEmpty() ? QString() : label + u' ' + n;
}

int pointsFromEm(double emPx)
{
    // Points at the design's 96 dpi.
    return std::max(4, int(std::floor(emPx * 72.0 / 96.0)));
}

// A first size for a ring of n letters at radius r in a band of the given width (pixels).
int ringPointGuess(qsizetype letters, double radius, double band, double gapPx)
{
    const double room = 2.0 * std::numbers::pi * radius / double(std::max<qsizetype>(letters, 1));
    const double byArc = (room - gapPx) / kAdvancePerEm;
    // A letter cell stands about 1.3 of the size tall, centred on the ring.
    const double byBand = (band - 2.0 * gapPx) / 1.3;
    return pointsFromEm(std::min(byArc, byBand));
}

struct Pens {
    int outer = 1;
    int inner = 1;
};

Pens pensFor(double diameterMm)
{
    const double d = diameterMm > 0 ? diameterMm : 40.0;
    // The true-size scale follows the outer circle's ink, which grows with its own pen.
    Pens p;
    for (int round = 0; round < 3; ++round) {
        const double mmPerPx = d / double(2 * kOuterRadius + p.outer);
        p.outer = std::max(2, int(std::ceil(kOuterPenMm / mmPerPx)));
        p.inner = std::max(1, int(std::ceil(kInnerPenMm / mmPerPx)));
    }
    return p;
}

} // namespace

QString fullFormName(const NewSealFields &fields)
{
    switch (fields.form) {
    case OrganisationForm::Ooo:
        return QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ");
    case OrganisationForm::Ao:
        return QStringLiteral("АКЦИОНЕРНОЕ ОБЩЕСТВО");
    case OrganisationForm::Pao:
        return QStringLiteral("ПУБЛИЧНОЕ АКЦИОНЕРНОЕ ОБЩЕСТВО");
    case OrganisationForm::Ip:
        return QStringLiteral("ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ");
    case OrganisationForm::Institution:
        return QStringLiteral("УЧРЕЖДЕНИЕ");
    case OrganisationForm::Other:
        return fields.otherForm.trimmed().toUpper();
    }
    return {};
}

QString organisationLine(const NewSealFields &fields)
{
    const QString name = withoutQuotes(fields.name).toUpper();
    const QString form = fullFormName(fields);
    switch (fields.form) {
    case OrganisationForm::Ip:
        return (form + u' ' + name).trimmed();
    case OrganisationForm::Institution:
        // An institution's full name states its kind ("МУНИЦИПАЛЬНОЕ БЮДЖЕТНОЕ УЧРЕЖДЕНИЕ ...").
        if (name.contains(form))
            return name;
        return name.isEmpty() ? form : form + QStringLiteral(" «") + name + u'»';
    default:
        if (name.isEmpty())
            return form;
        return (form + QStringLiteral(" «") + name + u'»').trimmed();
    }
}

QString registrationLabel(OrganisationForm form)
{
    return form == OrganisationForm::Ip ? QStringLiteral("ОГРНИП") : QStringLiteral("ОГРН");
}

bool registrationValid(const NewSealFields &fields)
{
    return fields.form == OrganisationForm::Ip ? isValidOgrnip(fields.registration.trimmed())
                                               : isValidOgrn(fields.registration.trimmed());
}

bool innValid(const NewSealFields &fields)
{
    return isValidInn(fields.inn.trimmed());
}

int ringCount(SealLayout layout)
{
    return layout == SealLayout::OneRing ? 1 : 2;
}

bool hasCentreText(SealLayout layout)
{
    return layout != SealLayout::TwoRingsEmblem;
}

NewSealTexts proposedTexts(const NewSealFields &fields, SealLayout layout)
{
    NewSealTexts t;
    const QString registration = numberLine(registrationLabel(fields.form), fields.registration);
    const QString inn = numberLine(QStringLiteral("ИНН"), fields.inn);
    // Much beyond 70 letters a ring cannot keep 1.5 mm capitals at 40 mm: the city joins the
    // name while the outer ring stays within that, which also keeps a short name from standing
    // alone with wide gaps round the whole circle; otherwise it goes inside, with the numbers.
    const QString withCity = starred({organisationLine(fields), fields.city}, true);
    const bool cityOutside = withCity.trimmed().size() <= kLettersOnOneRing;
    t.rings[0] = cityOutside ? withCity : starred({organisationLine(fields)}, true);
    if (layout == SealLayout::OneRing) {
        // With the numbers on no ring, they are what the centre says unless told otherwise.
        const bool ownCentre =
            !fields.centreLines[0].trimmed().isEmpty() || !fields.centreLines[1].trimmed().isEmpty();
        t.centre = ownCentre ? std::array<QString, 2>{fields.centreLines[0].trimmed(),
                                                      fields.centreLines[1].trimmed()}
                             : std::array<QString, 2>{registration, inn};
        return t;
    }
    t.rings[1] = starred({cityOutside ? QString() : fields.city, registration, inn}, true);
    if (hasCentreText(layout))
        t.centre = {fields.centreLines[0].trimmed(), fields.centreLines[1].trimmed()};
    return t;
}

StampSettings newSealSettings(const NewSealFields &fields, SealLayout layout, const NewSealTexts &texts)
{
    StampSettings s = StampSettings::defaults();
    const auto setInt = [&s](IntField f, int v) { s.intTexts[std::size_t(f)] = QString::number(v); };
    const auto setSwitch = [&s](Switch sw, bool on) { s.switches[std::size_t(sw)] = on; };
    const auto setText = [&s](TextField t, const QString &text) { s.texts[std::size_t(t)] = text; };

    const double diameter = fields.diameterMm > 0 ? fields.diameterMm : 40.0;
    s.production.diameterMm = diameter;
    s.stampColor = fields.color;
    s.chosenColor = fields.color;
    setSwitch(role::textOnField, false);
    setSwitch(role::mirrorLeftRight, false);
    setSwitch(role::mirrorTopBottom, false);

    const Pens pens = pensFor(diameter);
    const double gapPx = 0.2 / (diameter / double(2 * kOuterRadius + pens.outer));
    const int rings = ringCount(layout);
    const std::array<int, 2> innerRadii = {kFirstInnerRadius, kSecondInnerRadius};

    for (int k = 0; k < kCircleCount; ++k)
        setSwitch(circleControls(k).drawn, k <= rings);
    setInt(circleControls(0).size, kOuterCircleSize);
    setInt(circleControls(0).width, pens.outer);
    for (int k = 1; k <= rings; ++k) {
        setInt(circleControls(k).size, innerRadii[std::size_t(k - 1)] + kStampCentre);
        setInt(circleControls(k).width, pens.inner);
    }

    const FontSpec ringFace{QStringLiteral("PT Sans"), 8, fields.color, kBoldWeight};
    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &rc = ringControls(ring);
        const bool drawn = ring < rings;
        setSwitch(rc.drawn, drawn);
        setSwitch(rc.alongCircle, drawn);
        setText(rc.text, drawn ? texts.rings[std::size_t(ring)] : QString());
        setInt(rc.x, 0);
        setInt(rc.y, 0);
        setInt(rc.angle, 0);
        if (!drawn) {
            setInt(rc.distance, 0);
            setInt(rc.startAngle, 0);
            setInt(rc.endAngle, 360);
            continue;
        }
        // The text begins at the bottom and runs clockwise round the whole circle, so its end
        // meets its beginning at the bottom too.
        setInt(rc.startAngle, 270);
        setInt(rc.endAngle, 630);
        const double outerInk = (ring == 0 ? kOuterRadius - pens.outer / 2.0
                                           : innerRadii[std::size_t(ring - 1)] - pens.inner / 2.0);
        const double innerInk = innerRadii[std::size_t(ring)] + pens.inner / 2.0;
        const double middle = (outerInk + innerInk) / 2.0;
        setInt(rc.distance, int(std::lround(middle)) - kStampCentre);
        FontSpec font = ringFace;
        font.pointSize =
            ringPointGuess(texts.rings[std::size_t(ring)].size(), middle, outerInk - innerInk, gapPx);
        s.setRingDrawFont(ring, font);
        if (ring == 1)
            s.ringFont = font;
    }

    // The centre lines, stacked about the middle; "по центру" and fitting place them exactly.
    const double disc = innerRadii[std::size_t(rings - 1)] - pens.inner / 2.0 - gapPx;
    std::array<int, kCentreTextCount> lines{};
    int shown = 0;
    for (int k = 0; k < kCentreTextCount; ++k) {
        const bool on = hasCentreText(layout) && !texts.centre[std::size_t(k)].trimmed().isEmpty();
        lines[std::size_t(k)] = on;
        shown += on;
    }
    double lineTop = kStampCentre;
    double em = 0;
    if (shown > 0) {
        qsizetype longest = 1;
        for (int k = 0; k < kCentreTextCount; ++k) {
            if (lines[std::size_t(k)])
                longest = std::max(longest, texts.centre[std::size_t(k)].size());
        }
        em = std::min(1.6 * disc / (kAdvancePerEm * double(longest)), 0.35 * disc);
        lineTop = kStampCentre - em * 1.2 * shown / 2.0;
    }
    for (int k = 0; k < kCentreTextCount; ++k) {
        const CentreTextControls &ct = centreTextControls(k);
        const bool on = lines[std::size_t(k)];
        setSwitch(ct.drawn, on);
        setText(ct.text, on ? texts.centre[std::size_t(k)].trimmed() : QString());
        const int points = on ? pointsFromEm(em) : defaultValue(ct.size);
        setInt(ct.size, points);
        const double width = kAdvancePerEm * em * double(texts.centre[std::size_t(k)].trimmed().size());
        setInt(ct.x, on ? int(std::lround(kStampCentre - width / 2.0)) : 0);
        setInt(ct.y, on ? int(std::lround(lineTop)) : 0);
        if (on)
            lineTop += em * 1.2;
    }
    // The emblem's place is centred on it when it is known.
    setInt(role::emblemX, kStampCentre - 50);
    setInt(role::emblemY, kStampCentre - 50);
    return s;
}

} // namespace velmora
