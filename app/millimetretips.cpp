// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/millimetretips.h"

#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "model/numbers.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace velmora {

namespace {

// Two decimals are kept even when they are zeros, so 0.3 shows two digits after the separator,
// which is the one textLocale() uses.
QString mm(double value)
{
    return textLocale().toString(value, 'f', 2);
}

// Up to six significant digits without trailing zeros: 40.0 reads as 40, while 38.5 keeps its
// half.
QString diameterText(double diameterMm)
{
    return textLocale().toString(diameterMm, 'g', 6);
}

// Ring 1's font is chosen by either "шрифт" button; the others have one each in their group.
QStringList ringFontButtons(int ring)
{
    if (ring == 0)
        return {QStringLiteral("Button7"), QStringLiteral("Button35")};
    // The ring index counts from zero and the object names from one: ring 1 gives RingFontButton2.
    return {QStringLiteral("RingFontButton%1").arg(ring + 1)};
}

} // namespace

MillimetreTips::MillimetreTips(SealDocument &doc, QWidget *form, QObject *parent)
    : QObject(parent), m_doc(doc), m_form(form), m_pending(new QTimer(this))
{
    // A template's load changes hundreds of fields; the figures are measured once after it.
    m_pending->setSingleShot(true);
    // With a zero interval the timer fires once control is back in the event loop. Each further
    // change restarts it, so a burst of signals ends in a single update().
    m_pending->setInterval(0);
    connect(m_pending, &QTimer::timeout, this, &MillimetreTips::update);
    const auto later = [this] { m_pending->start(); };
    connect(&m_doc, &SealDocument::intFieldChanged, this, later);
    connect(&m_doc, &SealDocument::switchChanged, this, later);
    connect(&m_doc, &SealDocument::textChanged, this, later);
    connect(&m_doc, &SealDocument::letterTableChanged, this, later);
    connect(&m_doc, &SealDocument::fontsChanged, this, later);
    connect(&m_doc, &SealDocument::productionChanged, this, later);
    // The first figures are set directly, without the timer. The form's controls must exist by
    // now, because update() finds them by object name.
    update();
}

// Storing one part rebuilds the whole tooltip from the properties, so the owners may call this in
// either order without erasing each other's line. An empty text drops its line. A part missing
// from kTipParts would be stored but not shown.
void setTipPart(QWidget *control, const char *part, const QString &text)
{
    control->setProperty(part, text);
    QStringList lines;
    for (const char *name : kTipParts) {
        const QString line = control->property(name).toString();
        if (!line.isEmpty())
            lines << line;
    }
    control->setToolTip(lines.join(u'\n'));
}

void MillimetreTips::update()
{
    // A direct call does the work of a pending one, so the timer is stopped to spare a second
    // measurement.
    m_pending->stop();
    const double diameter = m_doc.productionOptions().diameterMm;
    const DesignMeasures m = designMeasures(m_doc, diameter);
    const QString at = diameterText(diameter);
    const auto tip = [this](const QString &name, const QString &text) {
        // A name that the form does not have is passed over, and the remaining tips are still set.
        if (auto *control = m_form->findChild<QWidget *>(name))
            setTipPart(control, "millimetreTip", text);
    };
    for (int k = 0; k < kCircleCount; ++k)
        tip(fieldName(circleControls(k).width),
            QCoreApplication::translate("MillimetreTips", "Линия круга %1: %2 мм при диаметре печати %3 мм")
                .arg(k + 1)
                .arg(mm(m.penMm[std::size_t(k)]), at));
    // Tips are set for rings that are not drawn too, unlike in measuresSummary(), so that the size
    // can be read before the ring is switched on.
    for (int ring = 0; ring < kRingCount; ++ring) {
        const QString text =
            QCoreApplication::translate("MillimetreTips",
                                        "Высота прописных кольца %1: %2 мм при диаметре печати %3 мм")
                .arg(ring + 1)
                .arg(mm(m.ringCapitalMm[std::size_t(ring)]), at);
        for (const QString &name : ringFontButtons(ring))
            tip(name, text);
    }
    for (int c = 0; c < kCentreTextCount; ++c)
        tip(fieldName(centreTextControls(c).size),
            QCoreApplication::translate(
                "MillimetreTips", "Высота прописных центрального текста %1: %2 мм при диаметре печати %3 мм")
                .arg(c + 1)
                .arg(mm(m.centreCapitalMm[std::size_t(c)]), at));
}

// Takes the same figures as the tips but names just the circles and texts that are switched on,
// numbered from one. With nothing drawn the result is empty, and PreflightDialog::showFindings()
// then hides its label.
QString measuresSummary(const SealDocument &doc, const DesignMeasures &m)
{
    QStringList lines, capitals;
    for (int k = 0; k < kCircleCount; ++k) {
        if (doc.isChecked(circleControls(k).drawn))
            lines << QCoreApplication::translate("MillimetreTips", "круг %1 — %2 мм")
                         .arg(k + 1)
                         .arg(mm(m.penMm[std::size_t(k)]));
    }
    for (int ring = 0; ring < kRingCount; ++ring) {
        if (doc.isChecked(ringControls(ring).drawn))
            capitals << QCoreApplication::translate("MillimetreTips", "кольцо %1 — %2 мм")
                            .arg(ring + 1)
                            .arg(mm(m.ringCapitalMm[std::size_t(ring)]));
    }
    // Centre texts join the list the rings were put in, so both appear under one heading, rings
    // first.
    for (int c = 0; c < kCentreTextCount; ++c) {
        if (doc.isChecked(centreTextControls(c).drawn))
            capitals << QCoreApplication::translate("MillimetreTips", "центральный текст %1 — %2 мм")
                            .arg(c + 1)
                            .arg(mm(m.centreCapitalMm[std::size_t(c)]));
    }
    // A heading is added only with a list to follow it, so a design without circles starts
    // directly with the capital heights.
    QStringList parts;
    if (!lines.isEmpty())
        parts << QCoreApplication::translate("MillimetreTips", "Линии: %1.")
                     .arg(lines.join(QStringLiteral(", ")));
    if (!capitals.isEmpty())
        parts << QCoreApplication::translate("MillimetreTips", "Высота прописных: %1.")
                     .arg(capitals.join(QStringLiteral(", ")));
    return parts.join(u' ');
}

} // namespace velmora
