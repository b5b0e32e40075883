// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preflightdialog.h"

#include "app/dialogs.h"
#include "document/appsettings.h"
#include "model/limitsets.h"
#include "model/numbers.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <functional>

namespace velmora {

namespace {

// The boxes of the limits, in their order, by the limits' keys.
struct LimitRow {
    // Has to be a name that limitKeyNamed knows: limitOfRow dereferences what it returns without a
    // fallback.
    const char *key;
    const char *objectName;
    // Kept untranslated, since the table is fixed at compile time; the text is translated when its
    // row is built, under the same "PreflightDialog" context in which it is marked here.
    const char *label;
};

// A row's place in this table is also the index of its spin box in m_limitBoxes, and limits() and
// setLimits() rely on that. Rows may be added or reordered here freely, because the constructor
// builds the boxes by walking the same table.
constexpr LimitRow kLimitRows[] = {
    {"LineErrorMm", "LineErrorBox", QT_TRANSLATE_NOOP("PreflightDialog", "Линия круга, ошибка ниже:")},
    {"LineWarningMm", "LineWarningBox",
     QT_TRANSLATE_NOOP("PreflightDialog", "Линия круга, предупреждение ниже:")},
    {"CapErrorMm", "CapErrorBox", QT_TRANSLATE_NOOP("PreflightDialog", "Высота прописных, ошибка ниже:")},
    {"CapWarningMm", "CapWarningBox",
     QT_TRANSLATE_NOOP("PreflightDialog", "Высота прописных, предупреждение ниже:")},
    {"GapWarningMm", "GapWarningBox", QT_TRANSLATE_NOOP("PreflightDialog", "Зазор, предупреждение ниже:")},
    {"StrokeErrorMm", "StrokeErrorBox", QT_TRANSLATE_NOOP("PreflightDialog", "Штрих букв, ошибка ниже:")},
    {"StrokeWarningMm", "StrokeWarningBox",
     QT_TRANSLATE_NOOP("PreflightDialog", "Штрих букв, предупреждение ниже:")},
};

// Gives a pointer to the member of PreflightLimits that row i edits, so one loop can read or write
// every limit: `limits.*limitOfRow(i)` is the field itself.
double PreflightLimits::*limitOfRow(std::size_t i)
{
    return limitKeyNamed(QString::fromLatin1(kLimitRows[i].key))->value;
}

// Lines with an "Исправить" button carry this; their text keeps clear of the button.
constexpr int kFixableRole = Qt::UserRole + 1;

// Keeps a line's text out from under its button. The view lays the button's cell over the item
// without telling the delegate, so both the painting and the measuring have to leave the space
// themselves.
class ButtonRoomDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Pixels kept free at the right of fixable lines, set by addFixButton from the real button's
    // width; until a first button exists it is zero and has no effect.
    int room = 0;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem narrowed(option);
        if (index.data(kFixableRole).toBool())
            narrowed.rect.setRight(narrowed.rect.right() - room);
        QStyledItemDelegate::paint(painter, narrowed, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A line without a button uses its full width, so it is measured as usual.
        if (!index.data(kFixableRole).toBool())
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem narrowed(option);
        narrowed.rect.setWidth(std::max(0, narrowed.rect.width() - room));
        return QStyledItemDelegate::sizeHint(narrowed, index) + QSize(room, 4);
    }
};

// The button's cell lies over the whole line: a press beside the button still chooses the line.
class FixCell : public QWidget
{
public:
    // Run on a press anywhere in the cell that the button does not take itself; it may be left
    // empty.
    std::function<void()> chosen;
    using QWidget::QWidget;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (chosen)
            chosen();
        // Accepted so that the press ends here and is not passed on to the widgets beneath.
        event->accept();
    }
};

} // namespace

// Turns the current row into the places to mark on the seal, by looking the row up in m_findings.
// That holds only while rows and findings are in the same order, so the list must not be sorted.
FindingsList::FindingsList(QWidget *parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("PreflightList"));
    setItemDelegate(new ButtonRoomDelegate(this));
    setWordWrap(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        QList<QRectF> places;
        bool round = false;
        // Row -1 means that nothing is chosen; the empty list of places sent then takes an earlier
        // highlight away.
        if (row >= 0 && row < int(m_findings.size())) {
            const PreflightFinding &f = m_findings[std::size_t(row)];
            places = QList<QRectF>(f.places.begin(), f.places.end());
            round = f.circlePlaces;
        }
        emit placesChosen(places, round);
    });
}

// Replaces the whole list and keeps the user's choice where it can. `ofShape` is remembered for
// hint(), which picks the wording for round seals or for the other shapes, so it has to be set
// before the tooltips are made.
void FindingsList::setFindings(const std::vector<PreflightFinding> &findings, bool ofShape)
{
    m_ofShape = ofShape;
    // The chosen line stays chosen where the same finding is found again.
    const QString chosen = currentItem() ? currentItem()->text() : QString();
    // Stored before the rows are made and before the signal at the end, because the slots of
    // currentRowChanged look findings up by row.
    m_findings = findings;
    {
        // clear() and setCurrentItem() would each announce a row while the list is half filled;
        // the signals are held back and one is sent when everything is in place.
        const QSignalBlocker quiet(this);
        clear();
        for (const PreflightFinding &f : findings) {
            const bool error = f.severity == PreflightFinding::Severity::Error;
            // Giving the list as parent appends the item at once, which makes row n the finding n.
            auto *item = new QListWidgetItem(
                style()->standardIcon(error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning),
                f.text, this);
            item->setToolTip(
                (error ? QCoreApplication::translate("PreflightDialog", "Ошибка: так печать не изготовить")
                       : QCoreApplication::translate("PreflightDialog",
                                                     "Предупреждение: изготовитель может вернуть макет")) +
                u'\n' + hint(f));
            // Findings are matched by their text, for the old items are gone. If several read the
            // same, the last of them ends up chosen; if none does, nothing is chosen on this
            // account.
            if (!chosen.isEmpty() && f.text == chosen)
                setCurrentItem(item);
            const FindingRemedy remedy = findingRemedy(f);
            // Lines get a button only in a list made fixable, and only where findingRemedy knows a
            // remedy.
            if (m_fixable && remedy.kind != FindingRemedy::Kind::None)
                addFixButton(item, remedy);
        }
    }
    // Sent by hand even when the row number is the same as before, since the finding behind it may
    // have changed: the highlight and the hint must be worked out anew, or cleared when the row is
    // -1.
    emit currentRowChanged(currentRow());
}

// Lays a cell with the button over the item. The remedy is copied into the button's slot, so it
// does not depend on the finding it was derived from, which the next setFindings replaces.
void FindingsList::addFixButton(QListWidgetItem *item, const FindingRemedy &remedy)
{
    // Created without a parent: setItemWidget below hands it to the list, which deletes it
    // together with its row.
    auto *cell = new FixCell;
    cell->chosen = [this, item] { setCurrentItem(item); };
    auto *button = new QPushButton(QCoreApplication::translate("PreflightDialog", "Исправить"), cell);
    button->setObjectName(QStringLiteral("FixFinding"));
    // In a dialog a push button is otherwise an auto-default one and could be pressed by Enter
    // meant for the diameter field.
    button->setAutoDefault(false);
    button->setToolTip(
        QCoreApplication::translate("PreflightDialog", "Подогнать то, к чему относится строка"));
    // Queued: the list is filled again when the design changes, taking this button with it.
    connect(
        button, &QPushButton::clicked, this, [this, remedy] { emit fixRequested(remedy); },
        Qt::QueuedConnection);
    auto *layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 1, 4, 1);
    layout->addStretch();
    layout->addWidget(button);
    // The cast relies on the delegate installed in the constructor; another kind of delegate must
    // not be set on this list. A button 90 pixels wide gives a room of 98: 4 for the cell's right
    // margin and 4 between text and button.
    static_cast<ButtonRoomDelegate *>(itemDelegate())->room = button->sizeHint().width() + 8;
    // Without this mark the delegate treats the line as an ordinary one and draws its text beneath
    // the button.
    item->setData(kFixableRole, true);
    setItemWidget(item, cell);
}

// Finds the button by the object name given in addFixButton, so the two names must stay the same.
// Null for a row out of range and for a line that has no button.
QPushButton *FindingsList::fixButton(int row) const
{
    QWidget *cell = row >= 0 && row < count() ? itemWidget(item(row)) : nullptr;
    return cell ? cell->findChild<QPushButton *>(QStringLiteral("FixFinding")) : nullptr;
}

// Chooses advice by the kind of finding, then by what it points at, from the particular ring, text
// or circle down to general wording when none is named. The shape version falls back on this one,
// so a change to the emblem advice here is seen there too.
QString preflightHint(const PreflightFinding &f)
{
    using Kind = PreflightFinding::Kind;
    // Findings count from zero and mark an absent part with a negative index, while the texts
    // count from one: f.ring = 0 is spoken of as ring 1. An absent part comes out as 0 or less
    // here, so the tests below look at the original fields.
    const int ring = f.ring + 1, centre = f.centre + 1, circle = f.circle + 1;
    switch (f.kind) {
    case Kind::ThinLine:
        return QCoreApplication::translate("PreflightDialog", "Увеличьте «толщину» круга %1.").arg(circle);
    case Kind::SmallLetters:
        if (f.ring >= 0)
            return QCoreApplication::translate("PreflightDialog",
                                               "Увеличьте шрифт: кнопка «шрифт» кольца %1 или «вписать».")
                .arg(ring);
        if (f.centre >= 0)
            return QCoreApplication::translate(
                       "PreflightDialog",
                       "Увеличьте «размер шрифта» центрального текста %1 или нажмите «вписать».")
                .arg(centre);
        return QCoreApplication::translate(
            "PreflightDialog",
            "Увеличьте шрифт: кнопка «шрифт» для колец, «размер шрифта» для текста в центре.");
    case Kind::CutByEdge:
        if (f.ring >= 0)
            return QCoreApplication::translate(
                       "PreflightDialog",
                       "Сдвиньте буквы внутрь: «растояние от края» кольца %1 или «вписать».")
                .arg(ring);
        if (f.centre >= 0)
            return QCoreApplication::translate(
                       "PreflightDialog",
                       "Сдвиньте текст внутрь: «расположение Х У» центрального текста %1 или «вписать».")
                .arg(centre);
        if (f.circle >= 0)
            return QCoreApplication::translate("PreflightDialog", "Уменьшите «Размер %1 круга».").arg(circle);
        // With no ring, centre text or circle named, what the edge cuts is taken to be the emblem.
        return QCoreApplication::translate("PreflightDialog",
                                           "Сдвиньте герб внутрь: «Расположение х у» герба.");
    case Kind::LetterOnCircle:
        return QCoreApplication::translate(
                   "PreflightDialog",
                   "Поставьте буквы между линиями: «растояние от края» кольца %1, «Размер %2 круга» или "
                   "«вписать».")
            .arg(ring)
            .arg(circle);
    case Kind::LettersTouch:
        return QCoreApplication::translate(
                   "PreflightDialog",
                   "Раздвиньте буквы: меньший шрифт (кнопка «шрифт» кольца %1), больший «начальный, конечный "
                   "угол» или «вписать».")
            .arg(ring);
    case Kind::NarrowGap:
        if (f.circle >= 0)
            return QCoreApplication::translate(
                       "PreflightDialog",
                       "Оставьте больше белого: «растояние от края» кольца %1, «Размер %2 круга», меньший "
                       "шрифт или «вписать».")
                .arg(ring)
                .arg(circle);
        return QCoreApplication::translate(
                   "PreflightDialog",
                   "Оставьте больше белого между буквами: больший «начальный, конечный угол» кольца %1, "
                   "меньший шрифт или «вписать».")
            .arg(ring);
    case Kind::RingNotSpelt:
        return QCoreApplication::translate("PreflightDialog",
                                           "Разложите кольцо %1 заново из его текста: «вписать» или "
                                           "«Исправить»; правки букв вручную будут сброшены.")
            .arg(ring);
    case Kind::ThinStroke:
        if (f.ring >= 0)
            return QCoreApplication::translate(
                       "PreflightDialog",
                       "Выберите полужирное начертание или шрифт крупнее: кнопка «шрифт» кольца %1.")
                .arg(ring);
        return QCoreApplication::translate(
            "PreflightDialog", "Увеличьте шрифт или выберите шрифт с линиями толще, например полужирный.");
    // The emblem is drawn elsewhere: its lines and white are mended in its own file.
    case Kind::EmblemThinStroke:
        return QCoreApplication::translate(
            "PreflightDialog",
            "Сделайте линии герба толще в его файле и загрузите его снова: «загрузить герб».");
    case Kind::EmblemNarrowGap:
        // A named part means the narrow white lies between the emblem and that part, which moving
        // the emblem can cure. With none named, the gap is within the emblem's own drawing.
        if (f.ring >= 0 || f.centre >= 0 || f.circle >= 0)
            return QCoreApplication::translate("PreflightDialog",
                                               "Отодвиньте герб: «Расположение х у» герба или «по центру».");
        return QCoreApplication::translate(
            "PreflightDialog",
            "Сделайте просветы герба шире в его файле и загрузите его снова: «загрузить герб».");
    case Kind::EmblemOverlap:
        return QCoreApplication::translate("PreflightDialog",
                                           "Сдвиньте герб с надписей и линий: «Расположение х у» герба.");
    case Kind::EmblemNotDrawn:
        return QCoreApplication::translate("PreflightDialog",
                                           "Уберите из файла герба фильтры, маски и обрезку (или замените их "
                                           "простыми фигурами) и загрузите его снова: «загрузить герб».");
    case Kind::EmblemLowResolution:
        return QCoreApplication::translate("PreflightDialog",
                                           "Загрузите герб с большим числом точек, уменьшите «ширина, мм» "
                                           "или нажмите «Векторизовать».");
    }
    // Reached only for a kind that has no case above; the hint is then empty.
    return {};
}

QString FindingsList::hint(const PreflightFinding &finding) const
{
    return m_ofShape ? shapeHint(finding) : preflightHint(finding);
}

// Words the advice for seals whose controls differ from the round one's. The names in quotation
// marks are captions from the shape pages, such as «высота букв» and «Подогнать всё» on the oval
// one, so a caption renamed there has to be renamed here as well.
QString shapeHint(const PreflightFinding &f)
{
    using Kind = PreflightFinding::Kind;
    switch (f.kind) {
    case Kind::ThinLine:
        return QCoreApplication::translate("PreflightDialog", "Увеличьте «толщину» овала, рамки или линии.");
    case Kind::SmallLetters:
        return QCoreApplication::translate("PreflightDialog",
                                           "Увеличьте «высоту букв» или нажмите «Подогнать всё».");
    case Kind::CutByEdge:
        return QCoreApplication::translate(
            "PreflightDialog",
            "Сдвиньте надпись внутрь или сделайте её меньше: «отступ от края», «поля» или «высота букв».");
    case Kind::LetterOnCircle:
        return QCoreApplication::translate(
            "PreflightDialog", "Отодвиньте буквы от линии: «отступ от края», «поля», меньшая «высота "
                               "букв» или «Подогнать всё».");
    case Kind::LettersTouch:
    case Kind::NarrowGap:
        return QCoreApplication::translate("PreflightDialog",
                                           "Оставьте больше белого: «между буквами» или «разрядка», меньшая "
                                           "«высота букв» или «Подогнать всё».");
    case Kind::ThinStroke:
        return QCoreApplication::translate("PreflightDialog",
                                           "Отметьте «полужирный» или увеличьте «высоту букв».");
    case Kind::EmblemOverlap:
        return QCoreApplication::translate("PreflightDialog",
                                           "Сдвиньте герб с надписей и линий или сделайте его уже.");
    case Kind::EmblemNarrowGap:
        if (f.ring >= 0 || f.centre >= 0 || f.circle >= 0)
            return QCoreApplication::translate("PreflightDialog",
                                               "Отодвиньте герб от надписей и линий или сделайте его уже.");
        // A gap inside the emblem itself names no other part, and leaves the switch for the shared
        // advice below, which makes the same test and arrives at the text about the emblem's file.
        break;
    case Kind::RingNotSpelt:
    case Kind::EmblemThinStroke:
    case Kind::EmblemLowResolution:
    case Kind::EmblemNotDrawn:
        break;
    }
    // What is mended in the emblem's own file reads alike on every seal.
    return preflightHint(f);
}

QString preflightSummary(const std::vector<PreflightFinding> &findings, double diameterMm)
{
    // Six significant digits without trailing zeros, so 38.0 is shown as 38.
    const QString size = textLocale().toString(diameterMm, 'g', 6);
    if (findings.empty())
        return QCoreApplication::translate("PreflightDialog", "Печать диаметром %1 мм: замечаний нет.")
            .arg(size);
    // Whatever is not an error is counted as a warning: five findings with two errors give 2 and
    // 3.
    const int errors = countErrors(findings);
    return QCoreApplication::translate(
               "PreflightDialog",
               "Печать диаметром %1 мм: ошибок %2, предупреждений %3. Выберите строку, чтобы увидеть "
               "место на печати.")
        .arg(size)
        .arg(errors)
        .arg(int(findings.size()) - errors);
}

// The same summary for seals given by width and height. Both numbers are put into one string
// first, so the translated sentences need a single place for the size, as in "38 × 14".
QString preflightSummary(const std::vector<PreflightFinding> &findings, QSizeF sizeMm)
{
    const QString size = QStringLiteral("%1 × %2").arg(textLocale().toString(sizeMm.width(), 'g', 6),
                                                       textLocale().toString(sizeMm.height(), 'g', 6));
    if (findings.empty())
        return QCoreApplication::translate("PreflightDialog", "Размер %1 мм: замечаний нет.").arg(size);
    const int errors = countErrors(findings);
    return QCoreApplication::translate(
               "PreflightDialog",
               "Размер %1 мм: ошибок %2, предупреждений %3. Выберите строку, чтобы увидеть место.")
        .arg(size)
        .arg(errors)
        .arg(int(findings.size()) - errors);
}

// The diameter field reports leaving it while the dialog's children are taken apart, when
// this dialog is no longer a PreflightDialog.
PreflightDialog::~PreflightDialog()
{
    // Cuts every connection from the field to this dialog while the members its slots use still
    // exist; the base class destroys the child widgets only after this body has run.
    m_diameter->disconnect(this);
}

// Builds the widgets, fills the limits from the stored settings and wires the signals. The dialog
// changes no design itself: entered diameters, requested fixes, chosen places and changed limits
// go out as signals, and the answer is expected to come back through showFindings or
// showShapeFindings.
PreflightDialog::PreflightDialog(Dialogs &dialogs, QWidget *parent) : QDialog(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("PreflightDialog"));
    setWindowTitle(QCoreApplication::translate("PreflightDialog", "Проверка"));
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("PreflightSummary"));
    m_summary->setWordWrap(true);
    m_measures = new QLabel(this);
    m_measures->setObjectName(QStringLiteral("PreflightMeasures"));
    m_measures->setWordWrap(true);

    m_diameter = new QLineEdit(this);
    m_diameter->setObjectName(QStringLiteral("PreflightDiameter"));
    m_diameter->setFixedWidth(70);
    m_diameter->setToolTip(QCoreApplication::translate(
        "PreflightDialog", "Диаметр готовой печати: по нему проверка меряет линии и буквы"));
    connect(m_diameter, &QLineEdit::editingFinished, this, [this] {
        // editingFinished is also sent when the field merely loses the focus. Comparing with the
        // text last shown keeps that from asking for a new check: "38" left as it was sends
        // nothing, "40" typed over it is sent on.
        if (m_diameter->text() != m_shownDiameter)
            emit diameterEntered(m_diameter->text());
    });
    m_fixAll = new QPushButton(QCoreApplication::translate("PreflightDialog", "Исправить всё"), this);
    m_fixAll->setObjectName(QStringLiteral("FixAll"));
    m_fixAll->setAutoDefault(false);
    // Nothing has been checked yet; showFindings switches the button on when there is a remedy to
    // apply.
    m_fixAll->setEnabled(false);
    connect(
        m_fixAll, &QPushButton::clicked, this,
        [this] { emit fixRequested(findingRemedies(m_list->findings())); }, Qt::QueuedConnection);
    auto *top = new QHBoxLayout;
    m_diameterLabel = new QLabel(QCoreApplication::translate("PreflightDialog", "Диаметр печати, мм:"), this);
    top->addWidget(m_diameterLabel);
    top->addWidget(m_diameter);
    top->addStretch();
    top->addWidget(m_fixAll);

    m_list = new FindingsList(this);
    m_list->setFixable(true);
    // Passed straight on, so whoever draws the highlight needs to know the dialog only, not its
    // list.
    connect(m_list, &FindingsList::placesChosen, this, &PreflightDialog::placesChosen);
    connect(m_list, &FindingsList::fixRequested, this,
            [this](const FindingRemedy &remedy) { emit fixRequested({remedy}); });
    // What to do about the chosen finding.
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("PreflightHint"));
    m_hint->setWordWrap(true);
    // The list sends this signal after every refill too, so the hint is brought up to date or
    // emptied together with the findings.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        const auto &findings = m_list->findings();
        m_hint->setText(row >= 0 && row < int(findings.size()) ? m_list->hint(findings[std::size_t(row)])
                                                               : QString());
    });

    auto *limitsGroup =
        new QGroupBox(QCoreApplication::translate("PreflightDialog", "Пределы изготовителя, мм"), this);
    limitsGroup->setObjectName(QStringLiteral("PreflightLimits"));
    auto *form = new QFormLayout(limitsGroup);
    m_sets = new QComboBox(limitsGroup);
    m_sets->setObjectName(QStringLiteral("PreflightLimitSet"));
    m_sets->setToolTip(QCoreApplication::translate(
        "PreflightDialog", "Пределы изготовителя по материалу, или свои; «сохранить как…» добавляет набор"));
    // `activated` is sent for a choice made by the user and not for one made in code, so refilling
    // the box in showSets does not come back here. The item's data is the set's name, empty for
    // the user's own limits.
    connect(m_sets, &QComboBox::activated, this,
            [this](int index) { chooseSet(m_sets->itemData(index).toString()); });
    auto *saveSet =
        new QPushButton(QCoreApplication::translate("PreflightDialog", "сохранить как…"), limitsGroup);
    saveSet->setObjectName(QStringLiteral("SaveLimitSet"));
    saveSet->setAutoDefault(false);
    connect(saveSet, &QPushButton::clicked, this, &PreflightDialog::saveSet);
    auto *setRow = new QHBoxLayout;
    setRow->addWidget(m_sets, 1);
    setRow->addWidget(saveSet);
    form->addRow(QCoreApplication::translate("PreflightDialog", "Набор:"), setRow);
    for (std::size_t i = 0; i < std::size(kLimitRows); ++i) {
        auto *box = new QDoubleSpinBox(limitsGroup);
        box->setObjectName(QString::fromLatin1(kLimitRows[i].objectName));
        box->setLocale(textLocale());
        box->setDecimals(2);
        // Set before valueChanged is connected: a new box stands at 0, which the range lifts to
        // 0.01, and a slot already listening would store that as a limit entered by the user.
        box->setRange(0.01, 10.0);
        box->setSingleStep(0.05);
        box->setSuffix(QCoreApplication::translate("PreflightDialog", " мм"));
        form->addRow(QCoreApplication::translate("PreflightDialog", kLimitRows[i].label), box);
        m_limitBoxes.push_back(box);
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            // setLimits fills the boxes one after another; without this check its first box would
            // store a mixture of new and old limits and drop the chosen set.
            if (m_settingLimits)
                return;
            // Changed by hand, the limits are no longer the set's: they become the user's own.
            AppSettings().setPreflightLimits(this->limits());
            showSets();
            emit limitsChanged();
        });
    }
    // Comes after the loop, because setLimits writes only to boxes already in m_limitBoxes.
    setLimits(AppSettings().preflightLimits());
    showSets();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *defaults = buttons->addButton(QCoreApplication::translate("PreflightDialog", "По умолчанию"),
                                               QDialogButtonBox::ResetRole);
    defaults->setObjectName(QStringLiteral("DefaultLimitsButton"));
    // Enter in the diameter field takes the diameter; it presses no button.
    defaults->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    // The defaults are chosen as a named set, by the same path as a choice in the box, so the
    // settings, boxes and set name change together.
    connect(defaults, &QPushButton::clicked, this, [this] { chooseSet(defaultLimitSetName()); });
    buttons->button(QDialogButtonBox::Close)
        ->setText(QCoreApplication::translate("PreflightDialog", "Закрыть"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_measures);
    layout->addLayout(top);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_hint);
    layout->addWidget(limitsGroup);
    layout->addWidget(buttons);
    resize(600, 640);

    // The highlight belongs to the open list only.
    connect(this, &QDialog::finished, this, [this] { emit placesChosen({}, false); });
}

// Takes over the result of a check of a round seal. It also brings back the diameter row that
// showShapeFindings hides, so one dialog can serve both kinds in turn.
void PreflightDialog::showFindings(const std::vector<PreflightFinding> &findings, double diameterMm,
                                   const QString &measures)
{
    m_summary->setText(preflightSummary(findings, diameterMm));
    m_measures->setText(measures);
    // Hidden when there is nothing to say, so that no empty line is left in the layout.
    m_measures->setVisible(!measures.isEmpty());
    // A rejected entry goes back to the diameter the check was made at.
    m_shownDiameter = textLocale().toString(diameterMm, 'g', 6);
    m_diameter->setText(m_shownDiameter);
    m_list->setFindings(findings);
    // Having findings is not enough: some have no remedy, and if that is true of all of them the
    // button has nothing to do.
    m_fixAll->setEnabled(!findingRemedies(findings).empty());
    m_diameterLabel->show();
    m_diameter->show();
}

// The counterpart of showFindings for seals with a width and a height. A single diameter means
// nothing for them, so its row and the measures line are hidden, and the list is told to word its
// hints for shapes.
void PreflightDialog::showShapeFindings(const std::vector<PreflightFinding> &findings, QSizeF sizeMm)
{
    m_summary->setText(preflightSummary(findings, sizeMm));
    m_measures->hide();
    m_diameterLabel->hide();
    m_diameter->hide();
    m_list->setFindings(findings, true);
    m_fixAll->setEnabled(false);
}

// Reads the limits from the boxes, not from the settings, so the values are as the boxes hold
// them: rounded to two decimals and kept within 0.01 and 10 mm.
PreflightLimits PreflightDialog::limits() const
{
    PreflightLimits limits;
    for (std::size_t i = 0; i < m_limitBoxes.size(); ++i)
        limits.*limitOfRow(i) = m_limitBoxes[i]->value();
    return limits;
}

// Rebuilds the chooser from the settings, so it has to be called after they are written. Built-in
// sets come first, then the user's, then the entry for own limits, whose empty data is what tells
// it from a named set.
void PreflightDialog::showSets()
{
    AppSettings settings;
    const QString chosen = settings.limitSetName();
    const QSignalBlocker quiet(m_sets);
    m_sets->clear();
    for (const LimitSet &set : builtInLimitSets())
        m_sets->addItem(set.name, set.name);
    for (const LimitSet &set : settings.userLimitSets())
        m_sets->addItem(set.name, set.name);
    m_sets->addItem(QCoreApplication::translate("PreflightDialog", "свои"), QString());
    // Looked up by data, not by the visible text, as the last entry's text is translated. A stored
    // name that no entry bears gives index -1, and the box then shows no choice.
    m_sets->setCurrentIndex(m_sets->findData(chosen));
}

// The one path for taking a set, used by the chooser, the defaults button and saveSet. An empty
// name makes the values now in the boxes the user's own; a known name fills the boxes from its
// set. A name the settings do not find changes no limit, and showSets puts the box back to what is
// stored.
void PreflightDialog::chooseSet(const QString &name)
{
    AppSettings settings;
    if (name.isEmpty())
        settings.setPreflightLimits(limits());
    else if (const std::optional<PreflightLimits> chosen = settings.chooseLimitSet(name))
        setLimits(*chosen);
    showSets();
    // Needed here because setLimits keeps the boxes' own change slot quiet, so nobody else would
    // report the new limits.
    emit limitsChanged();
}

// Saves the values in the boxes under a name the user gives, then chooses that set. Cancelling the
// question leaves everything as it was.
void PreflightDialog::saveSet()
{
    const QString current = m_sets->currentData().toString();
    // A user's own set is offered under its present name, ready to be saved over; a built-in set's
    // name is not offered.
    const std::optional<QString> name =
        m_dialogs.askLimitSetName(builtInLimitSet(current) ? QString() : current);
    if (!name)
        return;
    if (Status s = AppSettings().saveUserLimitSet(*name, limits()); !s) {
        m_dialogs.showError(QCoreApplication::translate("PreflightDialog", "Набор пределов"), s.message());
        // After a failed save the choice is left alone, so the values in the boxes remain and can
        // be saved under another name.
        return;
    }
    chooseSet(name->trimmed());
}

// Shows limits without treating them as an edit: the flag is up while the boxes change, and their
// slot returns at once. Callers store the limits and announce the change themselves where that is
// wanted.
void PreflightDialog::setLimits(const PreflightLimits &limits)
{
    m_settingLimits = true;
    for (std::size_t i = 0; i < m_limitBoxes.size(); ++i)
        m_limitBoxes[i]->setValue(limits.*limitOfRow(i));
    m_settingLimits = false;
}

} // namespace velmora
