#include "app/mainwindow.h"

#include "app/dialogs.h"
#include "app/integerfield.h"
#include "app/letterlist.h"
#include "app/linklabel.h"
#include "app/sealview.h"
#include "files/filewriting.h"
#include "files/workingfolders.h"
#include "model/buildinfo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringListModel>

#include <algorithm>

namespace velmora {

namespace {

// Memos hold CR LF line breaks, as the template stores them; the widget shows plain lines.
QString memoForWidget(const QString &text)
{
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}
QString memoFromWidget(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

} // namespace

QPoint centredTopLeft(QSize size, const QRect &available)
{
    const auto along = [](int start, int room, int length) {
        return length <= room ? start + (room - length) / 2 : start;
    };
    return {along(available.x(), available.width(), size.width()),
            along(available.y(), available.height(), size.height())};
}

MainWindow::MainWindow(SealDocument &document, Dialogs &dialogs, const QString &siteUrl, QWidget *parent,
                       const UpdateProbeTiming &updateTiming)
    : QWidget(parent), m_doc(document), m_dialogs(dialogs), m_siteUrl(siteUrl)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Velmora ver %1").arg(QLatin1String(kProgramVersion)));
    setFixedSize(1085, 790);

    buildLeftPanel(this, m_controls)->setGeometry(0, 0, 256, 790);
    buildCentreTextPanel(this, m_controls)->setGeometry(257, 543, 507, 247);
    buildRingPanel(this, m_controls)->setGeometry(770, 19, 315, 771);

    m_view = new SealView(this);
    m_view->setObjectName(QStringLiteral("Image1"));
    m_view->move(262, 31);

    m_notice = new QLabel(QStringLiteral("Обнаружено обновление"), this);
    m_notice->setObjectName(QStringLiteral("Label32"));
    m_notice->setStyleSheet(QStringLiteral("color: red"));
    m_notice->move(262, 12);
    m_notice->adjustSize();
    m_notice->hide();

    auto *coords = new QLabel(QStringLiteral("Координаты x.y"), this);
    coords->move(773, 4);
    coords->adjustSize();
    m_pointerX = new QLabel(QStringLiteral("0"), this);
    m_pointerX->setObjectName(QStringLiteral("Label27"));
    m_pointerX->setGeometry(coords->x() + coords->width() + 6, 4, 30, coords->height());
    m_pointerY = new QLabel(QStringLiteral("0"), this);
    m_pointerY->setObjectName(QStringLiteral("Label28"));
    m_pointerY->setGeometry(m_pointerX->x() + 32, 4, 30, coords->height());

    m_link = new LinkLabel(this);
    m_link->setObjectName(QStringLiteral("Label30"));
    m_link->setText(m_siteUrl);
    m_link->adjustSize();
    // Top right; a longer address than the corner holds moves left to stay whole.
    m_link->move(std::min(980, width() - m_link->width()), 0);

    bindControls();
    showView();

    m_updateProbe = new UpdateProbe(m_siteUrl, QLatin1String(kProgramVersion), updateTiming, this);
    connect(m_updateProbe, &UpdateProbe::updateFound, this, &MainWindow::showUpdateNotice);

    if (const QScreen *shownOn = screen())
        move(centredTopLeft(size(), shownOn->availableGeometry()));
}

// Closing ends the run: a check not yet begun never starts, a pending request is dropped.
void MainWindow::closeEvent(QCloseEvent *event)
{
    m_updateProbe->cancel();
    QWidget::closeEvent(event);
}

void MainWindow::bindControls()
{
    WindowControls &c = m_controls;
    for (std::size_t i = 0; i < kIntFieldCount; ++i) {
        const auto f = IntField(i);
        IntegerField *field = c.ints[i];
        field->showText(m_doc.intText(f));
        connect(field, &IntegerField::textEdited, this,
                [this, f](const QString &text) { m_doc.setIntText(f, text); });
    }
    for (std::size_t i = 0; i < kSwitchCount; ++i) {
        const auto s = Switch(i);
        QCheckBox *box = c.switches[i];
        box->setChecked(m_doc.isChecked(s));
        connect(box, &QCheckBox::toggled, this, [this, s](bool on) { m_doc.setChecked(s, on); });
    }
    for (int ring = 0; ring < kRingCount; ++ring) {
        const TextField t = ringControls(ring).text;
        QLineEdit *edit = c.ringTexts[std::size_t(ring)];
        edit->setText(m_doc.text(t));
        connect(edit, &QLineEdit::textChanged, this,
                [this, t](const QString &text) { m_doc.setText(t, text); });
        connect(c.clearButtons[std::size_t(ring)], &QPushButton::clicked, this,
                [this, ring] { m_doc.clearLetterTable(ring); });
        connect(c.lists[std::size_t(ring)], &LetterList::rowChosen, this,
                [this, ring](int row) { report(m_doc.chooseLetter(ring, row)); });
        showLetterTable(ring);
    }
    for (int i = 0; i < 2; ++i) {
        const TextField t = i == 0 ? TextField::Memo1 : TextField::Memo2;
        QPlainTextEdit *memo = c.memos[std::size_t(i)];
        memo->setPlainText(memoForWidget(m_doc.text(t)));
        connect(memo, &QPlainTextEdit::textChanged, this,
                [this, t, memo] { m_doc.setText(t, memoFromWidget(memo->toPlainText())); });
    }
    for (int ring = 0; ring < 3; ++ring) {
        connect(c.applyButtons[std::size_t(ring)], &QPushButton::clicked, this,
                [this, ring] { report(m_doc.applyLetter(ring)); });
    }

    connect(&m_doc, &SealDocument::intFieldChanged, this, &MainWindow::showIntField);
    connect(&m_doc, &SealDocument::switchChanged, this, &MainWindow::showSwitch);
    connect(&m_doc, &SealDocument::textChanged, this, &MainWindow::showText);
    connect(&m_doc, &SealDocument::letterTableChanged, this, &MainWindow::showLetterTable);
    connect(&m_doc, &SealDocument::viewChanged, this, &MainWindow::showView);

    connect(c.button3, &QPushButton::clicked, this, &MainWindow::compose);
    connect(c.button7, &QPushButton::clicked, this, &MainWindow::chooseFont);
    connect(c.button35, &QPushButton::clicked, this, &MainWindow::chooseFont);
    connect(c.button8, &QPushButton::clicked, this, &MainWindow::chooseColor);
    connect(c.button14, &QPushButton::clicked, this, &MainWindow::exportImage);
    connect(c.button15, &QPushButton::clicked, this, &MainWindow::saveTemplate);
    connect(c.button16, &QPushButton::clicked, this, &MainWindow::loadTemplate);
    connect(c.button18, &QPushButton::clicked, this, [this] { report(m_doc.blur()); });
    connect(c.button21, &QPushButton::clicked, this, &MainWindow::loadEmblem);

    connect(m_view, &SealView::pointerMoved, this, [this](int x, int y) {
        m_pointerX->setText(QString::number(x));
        m_pointerY->setText(QString::number(y));
    });
    connect(m_link, &LinkLabel::clicked, this, [this] { m_dialogs.openUrl(m_siteUrl); });

    c.button35->setEnabled(m_doc.isChecked(Switch::CheckBox16));
    updateApplyButtons();
}

void MainWindow::showIntField(IntField f)
{
    m_controls.ints[std::size_t(f)]->showText(m_doc.intText(f));
}

void MainWindow::showSwitch(Switch s)
{
    QCheckBox *box = m_controls.switches[std::size_t(s)];
    if (box->isChecked() != m_doc.isChecked(s)) {
        const QSignalBlocker block(box);
        box->setChecked(m_doc.isChecked(s));
    }
    if (s == Switch::CheckBox16)
        m_controls.button35->setEnabled(m_doc.isChecked(s));
}

void MainWindow::showText(TextField t)
{
    if (t == TextField::Memo1 || t == TextField::Memo2) {
        QPlainTextEdit *memo = m_controls.memos[t == TextField::Memo1 ? 0 : 1];
        const QString shown = memoForWidget(m_doc.text(t));
        if (memo->toPlainText() != shown) {
            const QSignalBlocker block(memo);
            memo->setPlainText(shown);
        }
        return;
    }
    for (int ring = 0; ring < kRingCount; ++ring) {
        if (ringControls(ring).text != t)
            continue;
        QLineEdit *edit = m_controls.ringTexts[std::size_t(ring)];
        if (edit->text() != m_doc.text(t)) {
            const QSignalBlocker block(edit);
            edit->setText(m_doc.text(t));
        }
    }
}

void MainWindow::showLetterTable(int ring)
{
    QStringListModel *model = m_controls.listModels[std::size_t(ring)];
    const LetterTable &rows = m_doc.letterTable(ring);
    if (model->rowCount() == rows.size()) {
        // A rewritten value keeps the list's selection and scroll position.
        for (int i = 0; i < rows.size(); ++i) {
            const QModelIndex index = model->index(i);
            if (model->data(index).toString() != rows.at(i))
                model->setData(index, rows.at(i));
        }
    } else {
        model->setStringList(rows);
    }
}

void MainWindow::showView()
{
    m_view->showImage(m_doc.viewImage(), m_doc.viewSize());
    updateApplyButtons();
}

void MainWindow::updateApplyButtons()
{
    for (QPushButton *b : m_controls.applyButtons)
        b->setEnabled(m_doc.hasStamp());
}

void MainWindow::report(const Status &status)
{
    if (!status)
        m_dialogs.showError(status.title(), status.message());
}

void MainWindow::showUpdateNotice()
{
    m_notice->show();
}

void MainWindow::compose()
{
    report(m_doc.compose());
}

void MainWindow::chooseFont()
{
    if (const std::optional<FontSpec> font = m_dialogs.chooseFont(m_doc.firstRingFont()))
        m_doc.setFirstRingFont(*font);
}

void MainWindow::chooseColor()
{
    if (const std::optional<ColorRef> color = m_dialogs.chooseColor(m_doc.chosenColor()))
        m_doc.setChosenColor(*color);
}

void MainWindow::exportImage()
{
    const std::optional<QString> chosen = m_dialogs.saveFile(Dialogs::FileKind::Image, stampFolder());
    if (!chosen)
        return;
    const QString path = chosen->endsWith(QLatin1String(".png"))
                             ? *chosen
                             : withExtensionUnlessPresent(*chosen, QStringLiteral(".bmp"));
    report(m_doc.exportView(path));
}

void MainWindow::saveTemplate()
{
    const std::optional<QString> chosen = m_dialogs.saveFile(Dialogs::FileKind::Template, templateFolder());
    if (!chosen)
        return;
    report(m_doc.saveTemplate(withExtensionUnlessPresent(*chosen, QStringLiteral(".txt"))));
}

void MainWindow::loadTemplate()
{
    if (const std::optional<QString> chosen =
            m_dialogs.openFile(Dialogs::FileKind::Template, templateFolder()))
        loadTemplateFile(*chosen);
}

void MainWindow::loadTemplateFile(const QString &path)
{
    report(m_doc.loadTemplate(path));
}

void MainWindow::loadEmblem()
{
    report(m_doc.loadEmblem(m_dialogs.openFile(Dialogs::FileKind::Emblem, emblemFolder())));
}

} // namespace velmora
