// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ovaltab.h"

#include "app/dialogs.h"
#include "document/workspace.h"
#include "model/numbers.h"

#include <QCoreApplication>
#include <QFontComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Builds the page on which an oval seal is edited: size, ovals and emblem go on the page itself,
// ring texts and centre lines in two panels on m_stage. Editing controls are tied to the design by
// a pair of functions, one reading a field of OvalDesign and one writing it, so the document stays
// the one holder of the design. Code that writes by hand copies the design out of document(),
// changes the copy and gives it to setDesign with the name of the step. Callbacks given to onShow
// carry the design back into the controls. Fitting and loading are left to the document, and a
// failed Status becomes an error dialog.
int weightOf(bool bold)
{
    // Two weights only are written here, while the tick boxes read a weight as bold from
    // kBoldWeight upwards. A design with a heavier weight therefore shows as ticked and keeps its
    // weight until the box is toggled; off and on again leaves it at kBoldWeight.
    return bold ? kBoldWeight : kNormalWeight;
}

} // namespace

// The order matters at the end: the page and both panels are built first, which registers their
// bindings and onShow callbacks, and showDesign comes last so that it finds them in place.
OvalTab::OvalTab(Dialogs &dialogs, QWidget *form, QWidget *parent)
    : ShapeTab(ShapeKind::Oval, dialogs, form, parent)
{
    using D = OvalDesign;
    setObjectName(QStringLiteral("OvalTab"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);

    addSizeRow<D>(layout, QStringLiteral("Oval"), kOvalPresets);
    layout->addSpacing(8);

    auto *ovals = new QGridLayout;
    ovals->setHorizontalSpacing(6);
    ovals->setVerticalSpacing(2);
    ovals->addWidget(label(this, tr("отступ")), 0, 1);
    ovals->addWidget(label(this, tr("толщина")), 0, 2);
    for (int k = 0; k < kOvalCount; ++k) {
        // The index is captured by value in the functions below, because they run long after the
        // loop and its variables have gone.
        const std::size_t i = std::size_t(k);
        // Object names count from one while the arrays count from zero: ovals[0] gets
        // OvalOval1Shown, OvalOval1Inset and OvalOval1Pen.
        const QString name = QStringLiteral("OvalOval%1").arg(k + 1);
        auto *shown = new QCheckBox(tr("Овал %1").arg(k + 1), this);
        shown->setObjectName(name + QStringLiteral("Shown"));
        bindSwitch<D>(
            shown, tr("Овал %1").arg(k + 1), [i](const D &d) { return d.ovals[i].shown; },
            [i](D &d, bool on) { d.ovals[i].shown = on; });
        // qPrintable points into a temporary string that lives only to the end of this statement,
        // so the name has to be built inside the call and the pointer must not be kept in a
        // variable.
        QDoubleSpinBox *inset = mmBox(this, qPrintable(name + QStringLiteral("Inset")), 0, 100);
        bindNumber<D>(
            inset, tr("Отступ овала %1").arg(k + 1), [i](const D &d) { return d.ovals[i].insetMm; },
            [i](D &d, double v) { d.ovals[i].insetMm = v; });
        // The pen starts at 0.01 mm, not at zero: an oval is taken off the seal with its tick box,
        // which leaves its inset and pen as they were for when it is ticked again.
        QDoubleSpinBox *pen = mmBox(this, qPrintable(name + QStringLiteral("Pen")), 0.01, 10, 0.05);
        bindNumber<D>(
            pen, tr("Толщина овала %1").arg(k + 1), [i](const D &d) { return d.ovals[i].penMm; },
            [i](D &d, double v) { d.ovals[i].penMm = v; });
        // Row 0 holds the column headings, so oval k goes into row k + 1.
        ovals->addWidget(shown, k + 1, 0);
        ovals->addWidget(inset, k + 1, 1);
        ovals->addWidget(pen, k + 1, 2);
    }
    layout->addLayout(ovals);
    layout->addSpacing(8);

    auto *actions = new QHBoxLayout;
    QPushButton *colour = button(this, QStringLiteral("OvalColour"), tr("Цвет"));
    connect(colour, &QPushButton::clicked, this, &OvalTab::chooseColour);
    QPushButton *fit = button(this, QStringLiteral("OvalFitAll"), tr("Подогнать всё"));
    fit->setToolTip(tr("Буквы колец самые крупные, что помещаются между овалами и проходят проверку"));
    connect(fit, &QPushButton::clicked, this, [this] {
        // What could not be fitted is said; what was fitted stays.
        if (const Status s = document().fit(); !s)
            m_dialogs.showError(s.title(), s.message());
    });
    actions->addWidget(colour);
    actions->addWidget(fit);
    layout->addLayout(actions);
    layout->addSpacing(8);
    buildEmblem(layout);
    layout->addStretch();
    addActionButtons(layout, QStringLiteral("Oval"));

    // The panels are placed by hand in m_stage's coordinates, not by a layout. The rings fill x
    // from 513 to 828 and y from 19 to 790; the centre lines end at 507, six pixels short of them,
    // and also reach down to 790 (543 + 247). A row added to either panel does not enlarge it, so
    // these numbers have to be changed along with the contents.
    buildRings()->setGeometry(513, 19, 315, 771);
    buildCentreLines()->setGeometry(0, 543, 507, 247);
    showDesign();
}

QString OvalTab::untitledName() const
{
    return tr("овальная печать");
}

// Adds the emblem's controls to the end of the page's layout, so where the constructor calls it
// decides where they appear. The buttons and boxes stay in local variables; the callback at the
// end captures them to switch them on and off.
void OvalTab::buildEmblem(QVBoxLayout *layout)
{
    using D = OvalDesign;
    layout->addWidget(label(this, tr("Работа с гербом")));
    auto *buttons = new QHBoxLayout;
    QPushButton *load = button(this, QStringLiteral("OvalEmblemLoad"), tr("загрузить герб"));
    connect(load, &QPushButton::clicked, this, &OvalTab::loadEmblem);
    QPushButton *remove = button(this, QStringLiteral("OvalEmblemRemove"), tr("убрать"));
    connect(remove, &QPushButton::clicked, this, [this] {
        // The whole emblem is replaced by a default one, so its width and its place go together
        // with the picture, and a later emblem does not inherit them from the removed one. The
        // rest of the design is carried over in the copy.
        D d = std::get<D>(document().design());
        d.emblem = OvalEmblem{};
        document().setDesign(d, tr("Убрать герб"));
    });
    QPushButton *fit = button(this, QStringLiteral("OvalEmblemFit"), tr("вписать"));
    fit->setToolTip(
        tr("Герб наибольшего размера, что помещается внутри овалов и не заходит на строки в центре"));
    connect(fit, &QPushButton::clicked, this, [this] {
        if (const Status s = document().fitEmblem(); !s)
            m_dialogs.showError(s.title(), s.message());
    });
    layout->addWidget(load);
    buttons->addWidget(remove);
    buttons->addWidget(fit);
    layout->addLayout(buttons);

    auto *place = new QGridLayout;
    place->setHorizontalSpacing(6);
    place->setVerticalSpacing(2);
    place->addWidget(label(this, tr("ширина")), 0, 0);
    place->addWidget(label(this, tr("вправо")), 0, 1);
    place->addWidget(label(this, tr("вниз")), 0, 2);
    QDoubleSpinBox *width = mmBox(this, "OvalEmblemWidth", 0.5, 300, 0.5);
    width->setToolTip(tr("Ширина герба; высота — по пропорциям"));
    bindNumber<D>(
        width, tr("Ширина герба"), [](const D &d) { return d.emblem.widthMm; },
        [](D &d, double v) { d.emblem.widthMm = v; });
    // Both coordinates are signed distances of the emblem's middle from the seal's centre, with x
    // growing to the right and y downwards: x = -2 and y = 3 puts it 2 mm to the left and 3 mm
    // below. Each box writes its own coordinate and leaves the other alone.
    QDoubleSpinBox *x = mmBox(this, "OvalEmblemX", -150, 150, 0.1);
    x->setToolTip(tr("Середина герба правее центра печати; левее, когда меньше нуля"));
    bindNumber<D>(
        x, tr("Место герба"), [](const D &d) { return d.emblem.centreMm.x(); },
        [](D &d, double v) { d.emblem.centreMm.setX(v); });
    QDoubleSpinBox *y = mmBox(this, "OvalEmblemY", -150, 150, 0.1);
    y->setToolTip(tr("Середина герба ниже центра печати; выше, когда меньше нуля"));
    bindNumber<D>(
        y, tr("Место герба"), [](const D &d) { return d.emblem.centreMm.y(); },
        [](D &d, double v) { d.emblem.centreMm.setY(v); });
    place->addWidget(width, 1, 0);
    place->addWidget(x, 1, 1);
    place->addWidget(y, 1, 2);
    layout->addLayout(place);
    // What acts on an emblem waits for one.
    onShow([this, remove, fit, width, x, y] {
        // Asked afresh at each call, so the controls follow an emblem that came or went by any
        // route, not just by the buttons above.
        const bool has = !std::get<D>(document().design()).emblem.isEmpty();
        // The casts give the list a single element type; buttons and spin boxes side by side would
        // leave the compiler unable to deduce one.
        for (QWidget *w :
             {static_cast<QWidget *>(remove), static_cast<QWidget *>(fit), static_cast<QWidget *>(width),
              static_cast<QWidget *>(x), static_cast<QWidget *>(y)})
            w->setEnabled(has);
    });
}

void OvalTab::loadEmblem()
{
    const std::optional<QString> path =
        m_dialogs.openFile(Dialogs::FileKind::Emblem, workspace::emblemFolder());
    // A cancelled file dialog gives no path, and the design and its present emblem stay untouched.
    if (!path)
        return;
    if (const Status s = document().loadEmblem(*path); !s)
        m_dialogs.showError(s.title(), s.message());
}

// Ties a font chooser to the design by hand, in both directions: the onShow callback carries the
// design's face into the box, and currentFontChanged carries the user's choice into the design.
// Both functions are copied into the lambdas, so callers may pass temporaries. The box belongs to
// `parent`; the caller still has to put it into a layout.
QFontComboBox *OvalTab::faceBox(QWidget *parent, const QString &name, const QString &step,
                                std::function<QString(const OvalDesign &)> get,
                                std::function<void(OvalDesign &, const QString &)> set)
{
    auto *box = new QFontComboBox(parent);
    box->setObjectName(name);
    // Sized for about eight characters instead of the longest family name installed, which would
    // otherwise push the narrow panels' other columns aside.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    onShow([this, box, get] {
        const QString face = get(std::get<OvalDesign>(document().design()));
        // Compared by family first, so that a box already showing the right face is not set again.
        if (box->currentFont().family() != face) {
            // setCurrentFont sends currentFontChanged, and without the blocker merely showing a
            // design would write it back through setDesign as if the user had edited it.
            const QSignalBlocker quiet(box);
            box->setCurrentFont(QFont(face));
        }
    });
    connect(box, &QFontComboBox::currentFontChanged, this, [this, step, set](const QFont &font) {
        // The design is fetched at the moment of the change, not when the box is made: a copy kept
        // from earlier would undo whatever was edited in between.
        OvalDesign d = std::get<OvalDesign>(document().design());
        set(d, font.family());
        document().setDesign(d, step);
    });
    return box;
}

// Stacks one block for each ring, a heading and text line above a grid of its settings. The grid's
// rows are numbered by hand from 0 to 7, so a new setting needs a free row of its own or the ones
// after it renumbered.
QWidget *OvalTab::buildRings()
{
    using D = OvalDesign;
    auto *panel = new QFrame(m_stage);
    panel->setObjectName(QStringLiteral("OvalRings"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(6, 4, 6, 4);
    for (int r = 0; r < kOvalRingCount; ++r) {
        const std::size_t i = std::size_t(r);
        const QString name = QStringLiteral("OvalRing%1").arg(r + 1);
        // One step name serves the ring's heading and all its controls, so changes to its text,
        // height, angles or face go under the same name.
        const QString step = tr("Текст по овалу %1").arg(r + 1);
        layout->addWidget(label(panel, step));
        auto *text = new QLineEdit(panel);
        text->setObjectName(name + QStringLiteral("Text"));
        bindText<D>(
            text, step, [i](const D &d) { return d.rings[i].text; },
            [i](D &d, const QString &t) { d.rings[i].text = t; });
        layout->addWidget(text);

        auto *grid = new QGridLayout;
        grid->setVerticalSpacing(2);
        grid->addWidget(label(panel, tr("высота букв")), 0, 0);
        QDoubleSpinBox *cap = mmBox(panel, qPrintable(name + QStringLiteral("Height")), 0.3, 50, 0.1);
        bindNumber<D>(
            cap, step, [i](const D &d) { return d.rings[i].capHeightMm; },
            [i](D &d, double v) { d.rings[i].capHeightMm = v; });
        grid->addWidget(cap, 0, 1);
        auto *bold = new QCheckBox(tr("полужирный"), panel);
        bold->setObjectName(name + QStringLiteral("Bold"));
        // Read as a threshold and written through weightOf, so any weight from kBoldWeight up
        // appears as ticked.
        bindSwitch<D>(
            bold, step, [i](const D &d) { return d.rings[i].weight >= kBoldWeight; },
            [i](D &d, bool on) { d.rings[i].weight = weightOf(on); });
        grid->addWidget(bold, 1, 1);
        grid->addWidget(label(panel, tr("начальный угол")), 2, 0);
        grid->addWidget(label(panel, tr("конечный угол")), 3, 0);
        // Both angle boxes come from one body: true makes the start angle in row 2, false the end
        // angle in row 3, and the flag is captured so that each box reads and writes its own
        // field.
        for (const bool start : {true, false}) {
            auto *angle = new QDoubleSpinBox(panel);
            angle->setObjectName(name + (start ? QStringLiteral("Start") : QStringLiteral("End")));
            angle->setLocale(textLocale());
            // Two full turns either way, so an arc may run through zero or past 360 without its
            // ends being folded back: from 300 to 420 degrees, for example, can be entered as it
            // is.
            angle->setRange(-720, 720);
            angle->setDecimals(1);
            angle->setSuffix(QStringLiteral("°"));
            bindNumber<D>(
                angle, step,
                [i, start](const D &d) { return start ? d.rings[i].startDegrees : d.rings[i].endDegrees; },
                [i, start](D &d, double v) {
                    (start ? d.rings[i].startDegrees : d.rings[i].endDegrees) = v;
                });
            grid->addWidget(angle, start ? 2 : 3, 1);
        }
        grid->addWidget(label(panel, tr("отступ от края")), 4, 0);
        QDoubleSpinBox *inset = mmBox(panel, qPrintable(name + QStringLiteral("Inset")), 0, 100);
        bindNumber<D>(
            inset, step, [i](const D &d) { return d.rings[i].insetMm; },
            [i](D &d, double v) { d.rings[i].insetMm = v; });
        grid->addWidget(inset, 4, 1);
        auto *spread = new QCheckBox(tr("по всей дуге"), panel);
        spread->setObjectName(name + QStringLiteral("Spread"));
        spread->setToolTip(tr("Буквы от начального до конечного угла с равными промежутками"));
        bindSwitch<D>(
            spread, step, [i](const D &d) { return d.rings[i].spread; },
            [i](D &d, bool on) { d.rings[i].spread = on; });
        grid->addWidget(spread, 5, 1);
        grid->addWidget(label(panel, tr("между буквами")), 6, 0);
        QDoubleSpinBox *spacing = mmBox(panel, qPrintable(name + QStringLiteral("Spacing")), 0, 20, 0.05);
        bindNumber<D>(
            spacing, step, [i](const D &d) { return d.rings[i].spacingMm; },
            [i](D &d, double v) { d.rings[i].spacingMm = v; });
        grid->addWidget(spacing, 6, 1);
        grid->addWidget(label(panel, tr("шрифт")), 7, 0);
        grid->addWidget(faceBox(
                            panel, name + QStringLiteral("Face"), step,
                            [i](const D &d) { return d.rings[i].face; },
                            [i](D &d, const QString &face) { d.rings[i].face = face; }),
                        7, 1);
        layout->addLayout(grid);
        layout->addSpacing(12);
    }
    layout->addStretch();
    return panel;
}

// Lays the lines out as a table with one row each: shown, text, letter height, bold, offset and
// face in columns 0 to 5. Column 3 has no heading because its tick box carries its own caption.
QWidget *OvalTab::buildCentreLines()
{
    using D = OvalDesign;
    auto *panel = new QFrame(m_stage);
    panel->setObjectName(QStringLiteral("OvalLines"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(4);
    // Spans two columns, since the tick box in column 0 has no caption and belongs with the text
    // beside it.
    grid->addWidget(label(panel, tr("Строки в центре")), 0, 0, 1, 2);
    grid->addWidget(label(panel, tr("высота букв")), 0, 2);
    grid->addWidget(label(panel, tr("ниже центра")), 0, 4);
    grid->addWidget(label(panel, tr("шрифт")), 0, 5);
    for (int k = 0; k < kOvalCentreLineCount; ++k) {
        const std::size_t i = std::size_t(k);
        const QString name = QStringLiteral("OvalLine%1").arg(k + 1);
        const QString step = tr("Строка %1").arg(k + 1);
        auto *shown = new QCheckBox(panel);
        shown->setObjectName(name + QStringLiteral("Shown"));
        bindSwitch<D>(
            shown, step, [i](const D &d) { return d.centreLines[i].shown; },
            [i](D &d, bool on) { d.centreLines[i].shown = on; });
        auto *text = new QLineEdit(panel);
        text->setObjectName(name + QStringLiteral("Text"));
        bindText<D>(
            text, step, [i](const D &d) { return d.centreLines[i].text; },
            [i](D &d, const QString &t) { d.centreLines[i].text = t; });
        QDoubleSpinBox *cap = mmBox(panel, qPrintable(name + QStringLiteral("Height")), 0.3, 50, 0.1);
        bindNumber<D>(
            cap, step, [i](const D &d) { return d.centreLines[i].capHeightMm; },
            [i](D &d, double v) { d.centreLines[i].capHeightMm = v; });
        auto *bold = new QCheckBox(tr("ж"), panel);
        bold->setObjectName(name + QStringLiteral("Bold"));
        bold->setToolTip(tr("полужирный"));
        bindSwitch<D>(
            bold, step, [i](const D &d) { return d.centreLines[i].weight >= kBoldWeight; },
            [i](D &d, bool on) { d.centreLines[i].weight = weightOf(on); });
        // Signed, measured downwards from the seal's centre: 5 puts the middle of the capitals 5
        // mm below it, -5 the same distance above.
        QDoubleSpinBox *offset = mmBox(panel, qPrintable(name + QStringLiteral("Offset")), -150, 150, 0.1);
        offset->setToolTip(tr("Середина прописных букв ниже центра печати; выше, когда меньше нуля"));
        bindNumber<D>(
            offset, step, [i](const D &d) { return d.centreLines[i].offsetMm; },
            [i](D &d, double v) { d.centreLines[i].offsetMm = v; });
        grid->addWidget(shown, k + 1, 0);
        grid->addWidget(text, k + 1, 1);
        grid->addWidget(cap, k + 1, 2);
        grid->addWidget(bold, k + 1, 3);
        grid->addWidget(offset, k + 1, 4);
        grid->addWidget(faceBox(
                            panel, name + QStringLiteral("Face"), step,
                            [i](const D &d) { return d.centreLines[i].face; },
                            [i](D &d, const QString &face) { d.centreLines[i].face = face; }),
                        k + 1, 5);
    }
    // Spare width goes to the text column, the one whose contents can be long.
    grid->setColumnStretch(1, 1);
    // The lines fill rows 1 to kOvalCentreLineCount, so the empty row after them takes the spare
    // height and keeps the table packed at the top.
    grid->setRowStretch(kOvalCentreLineCount + 1, 1);
    return panel;
}

} // namespace velmora
