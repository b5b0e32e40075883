// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/productionexportdialog.h"

#include "app/dialogs.h"
#include "app/preflightdialog.h"
#include "app/shapetab.h"
#include "document/appsettings.h"
#include "document/sealdocument.h"
#include "document/sealoutputs.h"
#include "document/shapeoutputs.h"
#include "document/workspace.h"
#include "model/numbers.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Two decimals are for display only; comparisons elsewhere use the unrounded value. A line of
// 0.096 mm is shown as 0.10, so it can look equal to a limit of 0.10 and still be marked as below
// it.
QString mm(double value)
{
    return textLocale().toString(value, 'f', 2) +
           QCoreApplication::translate("ProductionExportDialog", " мм");
}

// Which of the check's limits a measure falls short of: the one past which it reports an
// error, or the one past which it only warns.
enum class Limit { Error, Warning };

// A value equal to the minimum passes and gives an empty string, so callers can append the result
// to a measure unconditionally. Otherwise the text begins with a space and carries a span tag,
// which needs a label that renders rich text.
QString belowMinimum(double value, double minimum, Limit limit)
{
    if (value >= minimum)
        return {};
    const QString text =
        limit == Limit::Error
            ? QCoreApplication::translate("ProductionExportDialog", "— меньше %1, предела ошибки проверки")
            : QCoreApplication::translate("ProductionExportDialog",
                                          "— меньше %1, предела предупреждения проверки");
    return QStringLiteral(" <span style=\"color: red\">%1</span>").arg(text.arg(mm(minimum)));
}

// What the design is called in the names proposed for its files: its template's name without
// ".txt", or a plain word before it has one.
QString designName(const QString &templatePath)
{
    // The suffix is compared without regard to case, and only the last one is dropped:
    // "office.v2.TXT" gives "office.v2", while "office.dat" keeps its full name. An empty path, or
    // a file called just ".txt", leaves nothing and falls through to the plain word.
    const QFileInfo file(templatePath);
    const QString name = file.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0
                             ? file.completeBaseName()
                             : file.fileName();
    return name.isEmpty() ? QCoreApplication::translate("ProductionExportDialog", "печать") : name;
}

} // namespace

// Opens the dialog on a seal. Only the address of the document is kept, so it must outlive the
// dialog. The rest of the class tells the two kinds of design apart by testing m_shape, and reads
// m_doc only where m_shape is null.
ProductionExportDialog::ProductionExportDialog(SealDocument &document, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_doc(&document), m_dialogs(dialogs)
{
    build();
}

// Opens the dialog on a design made in millimetres. Here m_shape is set and every branch on it
// avoids m_doc; the tab must outlive the dialog just as the seal's document must.
ProductionExportDialog::ProductionExportDialog(ShapeTab &shape, Dialogs &dialogs, QWidget *parent)
    : QDialog(parent), m_shape(&shape), m_dialogs(dialogs)
{
    build();
}

// Creates the controls, fills them from the design's choice and only then connects their signals.
// Connecting earlier would run the whole check after each single setter, on a mixture of old and
// new values.
void ProductionExportDialog::build()
{
    setObjectName(QStringLiteral("ProductionExportDialog"));
    setWindowTitle(QCoreApplication::translate("ProductionExportDialog", "Экспорт для производства"));

    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("FormatBox"));
    // The format travels as the item's integer data, which choice() casts back and setChoice()
    // searches for, so the order and captions of the items can change freely.
    for (const OutputFormat f : kOutputFormats)
        m_format->addItem(isVector(f) ? displayName(f) +
                                            QCoreApplication::translate("ProductionExportDialog", " (вектор)")
                                      : displayName(f),
                          int(f));

    m_diameter = new QDoubleSpinBox(this);
    m_diameter->setObjectName(QStringLiteral("DiameterBox"));
    m_diameter->setDecimals(2);
    // The spin box clamps and rounds whatever setChoice() gives it: 600 becomes 500.00 and 38.456
    // becomes 38.46. The export uses the adjusted number, since choice() reads it back from here.
    m_diameter->setRange(1.0, 500.0);
    m_diameter->setSingleStep(0.5);
    m_diameter->setSuffix(QCoreApplication::translate("ProductionExportDialog", " мм"));
    m_diameter->setLocale(textLocale());

    m_dpi = new QComboBox(this);
    m_dpi->setObjectName(QStringLiteral("DpiBox"));
    m_dpi->setEditable(true);
    // The four entries are suggestions; another resolution may be typed, and Enter does not add it
    // to the list.
    m_dpi->setInsertPolicy(QComboBox::NoInsert);
    m_dpi->addItems(
        {QStringLiteral("300"), QStringLiteral("600"), QStringLiteral("1200"), QStringLiteral("2400")});
    // The validator restrains typing but lets the field be empty for a while. choice() then reads
    // 0, and it is for the plan to accept or refuse that number.
    m_dpi->setValidator(new QIntValidator(1, 1000000, m_dpi));

    // The two ink buttons share this dialog as parent, which makes them exclusive without a button
    // group. choice() therefore needs to look only at the black one.
    m_black = new QRadioButton(QCoreApplication::translate("ProductionExportDialog", "чёрная"), this);
    m_black->setObjectName(QStringLiteral("BlackInk"));
    m_sealColour =
        new QRadioButton(QCoreApplication::translate("ProductionExportDialog", "цвет печати"), this);
    m_sealColour->setObjectName(QStringLiteral("SealColourInk"));
    m_negative = new QCheckBox(
        QCoreApplication::translate("ProductionExportDialog", "негатив (краска и бумага меняются местами)"),
        this);
    m_negative->setObjectName(QStringLiteral("NegativeBox"));
    m_bilevel = new QCheckBox(
        QCoreApplication::translate("ProductionExportDialog", "1 бит (только краска и бумага)"), this);
    m_bilevel->setObjectName(QStringLiteral("BilevelBox"));

    auto *form = new QFormLayout;
    form->addRow(QCoreApplication::translate("ProductionExportDialog", "Формат:"), m_format);
    form->addRow(QCoreApplication::translate("ProductionExportDialog", "Диаметр печати:"), m_diameter);
    // A design made in millimetres has its own size.
    form->setRowVisible(m_diameter, !m_shape);
    auto *dpiRow = new QHBoxLayout;
    dpiRow->addWidget(m_dpi);
    dpiRow->addWidget(new QLabel(QStringLiteral("dpi"), this));
    dpiRow->addStretch();
    form->addRow(QCoreApplication::translate("ProductionExportDialog", "Разрешение:"), dpiRow);
    auto *inkRow = new QHBoxLayout;
    inkRow->addWidget(m_black);
    inkRow->addWidget(m_sealColour);
    inkRow->addStretch();
    form->addRow(QCoreApplication::translate("ProductionExportDialog", "Краска:"), inkRow);
    form->addRow(QString(), m_negative);
    form->addRow(QString(), m_bilevel);

    auto *facts = new QGroupBox(QCoreApplication::translate("ProductionExportDialog", "Что получится"), this);
    auto *factsLayout = new QVBoxLayout(facts);
    // Makes one line of the facts box. Labels appear in the order of the calls, and the format is
    // set to rich text so that the red warning from belowMinimum() is rendered instead of shown as
    // tags.
    const auto fact = [&](const char *name) {
        auto *label = new QLabel(facts);
        label->setObjectName(QString::fromLatin1(name));
        label->setTextFormat(Qt::RichText);
        factsLayout->addWidget(label);
        return label;
    };
    m_size = fact("SizeLabel");
    m_thinnestLine = fact("ThinnestLineLabel");
    m_capHeight = fact("CapHeightLabel");
    auto *blur =
        new QLabel(QCoreApplication::translate("ProductionExportDialog",
                                               "Размытие и рамка разметки в файл не попадают: на форме они "
                                               "испортили бы оттиск."),
                   facts);
    blur->setObjectName(QStringLiteral("BlurNote"));
    blur->setWordWrap(true);
    factsLayout->addWidget(blur);
    blur->setVisible(!m_shape);
    auto *preflight = new QGroupBox(QCoreApplication::translate("ProductionExportDialog", "Проверка"), this);
    preflight->setObjectName(QStringLiteral("PreflightGroup"));
    auto *preflightLayout = new QVBoxLayout(preflight);
    m_preflightSummary = new QLabel(preflight);
    m_preflightSummary->setObjectName(QStringLiteral("PreflightSummary"));
    m_preflightSummary->setWordWrap(true);
    m_findings = new FindingsList(preflight);
    m_findings->setMaximumHeight(110);
    preflightLayout->addWidget(m_preflightSummary);
    preflightLayout->addWidget(m_findings);
    // Choosing a finding is passed straight on, signal to signal, so whoever opened the dialog can
    // mark the places on the design.
    connect(m_findings, &FindingsList::placesChosen, this, &ProductionExportDialog::placesChosen);
    // Accepting, rejecting and closing the window all end in finished, so this one connection
    // removes the marked places however the dialog goes away.
    connect(this, &QDialog::finished, this, [this] { emit placesChosen({}, false); });

    // A picture emblem too coarse for a plate, said above the buttons as well as in the check.
    m_emblemResolution = new QLabel(this);
    m_emblemResolution->setObjectName(QStringLiteral("EmblemResolutionLabel"));
    m_emblemResolution->setStyleSheet(QStringLiteral("color: #b05000"));
    m_emblemResolution->setWordWrap(true);
    m_emblemResolution->setVisible(false);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("ProblemLabel"));
    m_problem->setStyleSheet(QStringLiteral("color: red"));
    m_problem->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    // showPlan() takes a non-null m_export as the sign that the controls are built, so the button
    // has to be created after the widgets that showPlan() touches.
    m_export = buttons->addButton(QCoreApplication::translate("ProductionExportDialog", "Сохранить…"),
                                  QDialogButtonBox::AcceptRole);
    m_export->setObjectName(QStringLiteral("ExportButton"));
    QPushButton *close = buttons->addButton(QCoreApplication::translate("ProductionExportDialog", "Закрыть"),
                                            QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CloseButton"));
    // Connected to exportArtwork() and not to accept(), although the button has the accept role: a
    // cancelled or failed save must leave the dialog open.
    connect(m_export, &QPushButton::clicked, this, &ProductionExportDialog::exportArtwork);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(facts);
    layout->addWidget(preflight);
    layout->addWidget(m_emblemResolution);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);

    // The design's values: its own, and the remembered choices where it has none.
    setChoice(m_shape ? m_shape->productionChoice() : m_doc->productionChoice());

    connect(m_format, &QComboBox::currentIndexChanged, this, &ProductionExportDialog::showPlan);
    connect(m_diameter, &QDoubleSpinBox::valueChanged, this, &ProductionExportDialog::showPlan);
    // The edit text changes both on typing and on picking an entry, so this signal covers both
    // ways of setting the resolution.
    connect(m_dpi, &QComboBox::editTextChanged, this, &ProductionExportDialog::showPlan);
    for (QAbstractButton *b :
         {static_cast<QAbstractButton *>(m_black), static_cast<QAbstractButton *>(m_sealColour),
          static_cast<QAbstractButton *>(m_negative), static_cast<QAbstractButton *>(m_bilevel)})
        connect(b, &QAbstractButton::toggled, this, &ProductionExportDialog::showPlan);
    showPlan();
}

// Reads the controls as they stand, without checking that they can be exported; showPlan() judges
// that.
ProductionChoice ProductionExportDialog::choice() const
{
    ProductionChoice c;
    c.format = OutputFormat(m_format->currentData().toInt());
    c.options.diameterMm = m_diameter->value();
    c.options.dpi = m_dpi->currentText().toInt();
    c.options.black = m_black->isChecked();
    c.options.negative = m_negative->isChecked();
    // The box keeps its tick while a format that cannot hold one bit disables it, so the tick is
    // masked here. Going back to a format that can hold it brings the user's choice back.
    c.options.bilevel = m_bilevel->isChecked() && holdsBilevel(c.format);
    return c;
}

// The format must be one that the box was filled with; otherwise findData() gives -1 and nothing
// is selected.
void ProductionExportDialog::setChoice(const ProductionChoice &c)
{
    m_format->setCurrentIndex(m_format->findData(int(c.format)));
    m_diameter->setValue(c.options.diameterMm);
    m_dpi->setEditText(QString::number(c.options.dpi));
    (c.options.black ? m_black : m_sealColour)->setChecked(true);
    m_negative->setChecked(c.options.negative);
    m_bilevel->setChecked(c.options.bilevel);
    showPlan();
}

// Recomputes everything below the controls from two separate results: the plan says whether a file
// can be written and drives the button and the red message, while the facts describe the design
// and drive the measures and the check. Findings do not disable the button; exportArtwork() asks
// about errors instead.
void ProductionExportDialog::showPlan()
{
    // Guards against a call made before build() has reached the button, when the labels used below
    // may not exist yet.
    if (!m_export)
        return;
    const ProductionChoice c = choice();
    // A vector file has no pixels, so the resolution does not apply to it.
    m_dpi->setEnabled(!isVector(c.format));
    m_bilevel->setEnabled(holdsBilevel(c.format));
    std::optional<ProductionFacts> facts;
    ProductionPlan plan;
    if (m_shape) {
        plan = m_shape->document().planTrueSize(c.format, c.options);
        facts = shapeProductionFacts(m_shape->document());
    } else {
        // A view without an image is handed to the planner as a null scene.
        const Scene *view = m_doc->viewHasImage() ? m_doc->viewScene().get() : nullptr;
        plan = planProduction(view, c.options, c.format);
        facts = productionFacts(*m_doc, c.options.diameterMm);
    }
    m_export->setEnabled(plan.status.isOk());
    m_problem->setText(plan.status.message());
    m_problem->setVisible(!plan.status);
    // With nothing to measure, old figures must not stay on screen. Emptying the list matters
    // beyond display, because exportArtwork() counts its errors from there.
    if (!facts) {
        m_size->clear();
        m_thinnestLine->clear();
        m_capHeight->clear();
        m_preflightSummary->clear();
        m_findings->setFindings({});
        m_emblemResolution->setVisible(false);
        return;
    }
    // What stamp makers ask for at the least: the limits of the check.
    const PreflightLimits limits = AppSettings().preflightLimits();
    std::vector<PreflightFinding> findings;
    if (m_shape) {
        // A shape's check() takes no arguments, so the current limits have to be put into its
        // document first. The seal's check below receives them directly, along with the diameter
        // from the box.
        m_shape->document().setLimits(limits);
        findings = m_shape->document().check();
        m_preflightSummary->setText(preflightSummary(findings, m_shape->document().sizeMm()));
    } else {
        findings = checkSeal(*m_doc, c.options.diameterMm, limits);
        m_preflightSummary->setText(preflightSummary(findings, c.options.diameterMm));
    }
    m_findings->setFindings(findings);
    // Only the first such finding is quoted in the note above the buttons; the list still shows
    // them all.
    const auto coarse = std::find_if(findings.begin(), findings.end(), [](const PreflightFinding &f) {
        return f.kind == PreflightFinding::Kind::EmblemLowResolution;
    });
    m_emblemResolution->setVisible(coarse != findings.end());
    if (coarse != findings.end())
        m_emblemResolution->setText(
            QCoreApplication::translate("ProductionExportDialog",
                                        "%1. Герб-картинка будет грубой на клише: загрузите его с большим "
                                        "числом точек, уменьшите «ширина, мм» или нажмите «Векторизовать».")
                .arg(coarse->text));
    // The width is formatted without its unit and the height with it, giving for example 40.00 ×
    // 30.00 followed by one "мм".
    const QSizeF area = facts->geometry.areaMm();
    QString size = QCoreApplication::translate("ProductionExportDialog", "Размер: %1 × %2")
                       .arg(textLocale().toString(area.width(), 'f', 2), mm(area.height()));
    // Pixel dimensions mean something only for a raster format whose plan succeeded.
    if (plan.status && !isVector(c.format))
        size += QCoreApplication::translate("ProductionExportDialog", ", %1 × %2 пикселей")
                    .arg(plan.pixels.width())
                    .arg(plan.pixels.height());
    m_size->setText(size);
    const FinestDetail &check = facts->finest;
    // A missing value means there are no lines at all, which is different from a thin one. With an
    // error limit of 0.10, a line of 0.08 mm gets the red addition, and one of 0.10 mm does not.
    m_thinnestLine->setText(
        check.thinnestLineMm
            ? QCoreApplication::translate("ProductionExportDialog", "Самая тонкая линия: %1%2")
                  .arg(mm(*check.thinnestLineMm),
                       belowMinimum(*check.thinnestLineMm, limits.lineError, Limit::Error))
            : QCoreApplication::translate("ProductionExportDialog", "Линий нет"));
    // Letters are measured against the limit for a warning, while lines above use the one for an
    // error, so the red text here can appear without any error in the check.
    m_capHeight->setText(
        check.smallestCapHeightMm
            ? QCoreApplication::translate("ProductionExportDialog", "Самые мелкие прописные буквы: %1%2")
                  .arg(mm(*check.smallestCapHeightMm),
                       belowMinimum(*check.smallestCapHeightMm, limits.capWarning, Limit::Warning))
            : QCoreApplication::translate("ProductionExportDialog", "Надписей нет"));
}

// Checks, asks, chooses a path, remembers the choice and writes, in that order. Each early return
// leaves the dialog open with its values intact, and only a successful write closes it.
void ProductionExportDialog::exportArtwork()
{
    const ProductionChoice c = choice();
    // The check runs once more on what is about to be written (the limits may have changed in
    // the check beside the window); errors ask before going on.
    showPlan();
    // This refers to the list's own storage, which showPlan() has just refilled. Another
    // showPlan() would replace the contents, so the reference must not be used past one.
    const std::vector<PreflightFinding> &findings = m_findings->findings();
    // Warnings alone do not interrupt the export. The question gives the number of errors, and
    // their texts go with it, one to a line.
    if (const int errors = countErrors(findings); errors > 0) {
        QStringList lines;
        for (const PreflightFinding &f : findings) {
            if (f.severity == PreflightFinding::Severity::Error)
                lines << f.text;
        }
        const QString question = QCoreApplication::translate("ProductionExportDialog",
                                                             "Проверка нашла ошибок: %1. Изготовитель может "
                                                             "вернуть такой макет. Всё равно сохранить?")
                                     .arg(errors);
        if (!m_dialogs.confirmDespite(question, lines.join(u'\n')))
            return;
    }
    // A saved shape lends its file name without the last extension; one with no path yet falls
    // back to the tab's untitled name.
    const QString named = m_shape ? QFileInfo(m_shape->document().path()).completeBaseName() : QString();
    const QString proposed =
        m_shape ? (named.isEmpty() ? m_shape->untitledName() : named) : designName(m_doc->templatePath());
    // The proposed name already has the format's extension, and the callback applies the extension
    // rule to the name the user settles on. The format is captured by value, so the callback does
    // not depend on the local choice.
    const std::optional<QString> path = m_dialogs.saveFileAs(
        Dialogs::FileKind::Production, workspace::stampFolder(), proposed + extensionOf(c.format),
        [format = c.format](const QString &chosen) { return withFormatExtension(chosen, format); });
    // Cancelling here comes before anything is stored, so neither the design nor the settings take
    // on the choice.
    if (!path)
        return;
    Status s;
    if (m_shape) {
        // The choice is stored with the design and in the settings before the write, so it is kept
        // even when writing fails.
        m_shape->productionChoice() = c;
        AppSettings().setProductionChoice(c);
        s = m_shape->document().exportTrueSize(*path, c.format, c.options);
    } else {
        // This has to precede the export: exportTrueSize() of a seal gets only the path and
        // format, so diameter, resolution and ink must already be in the document. A shape's
        // export takes the options as an argument.
        m_doc->setProductionChoice(c);
        AppSettings().setProductionChoice(c);
        m_doc->setProductionSeed(c);
        s = m_doc->exportTrueSize(*path, c.format);
    }
    if (!s) {
        m_dialogs.showError(s.title(), s.message());
        return;
    }
    accept();
}

} // namespace velmora
