/*
 * Keeps a seal design and two images made from it: the stamp, composed from the settings and
 * letter tables, and the view, a copy of it that also takes the emblem, mirror flips and blur.
 * compose() draws a fresh stamp and resets the view to it, so earlier effects are dropped. Edits
 * to fields, switches and texts signal only real changes, and some set off reactions that correct
 * a size, redraw the emblem or rewrite a letter's row. Applying a template runs through the same
 * reactions, which is why its steps have a fixed order.
 */
#include "model/sealdocument.h"

#include "files/bmpreader.h"
#include "files/filewriting.h"
#include "files/imageexport.h"
#include "files/templatecodec.h"
#include "model/numbers.h"
#include "render/canvas.h"
#include "render/effects.h"
#include "render/emblem.h"
#include "render/letterdrawing.h"
#include "render/ringlayout.h"

#include <QFileInfo>

namespace velmora {

namespace {

// Left and top offset of the circles: a first size of 200 gives the box from 10 to 200.
constexpr int kMargin = 10;

// The field value one below another, wrapping as 32-bit arithmetic does.
int oneBelow(int value)
{
    // Unsigned subtraction keeps the lowest int defined: it wraps to the highest one, where signed
    // arithmetic would overflow.
    return int(quint32(value) - 1u);
}

} // namespace

SealDocument::SealDocument(QObject *parent) : QObject(parent) {}

SealDocument::~SealDocument() = default;

void SealDocument::setIntText(IntField f, const QString &text)
{
    QString &shown = m_settings.intTexts[std::size_t(f)];
    // Texts are compared, not numbers, so "05" after "5" counts as a change and runs the reaction.
    // The return also ends any chain of reactions that sets a field to what it already shows.
    if (shown == text)
        return;
    shown = text;
    // Listeners hear of the value as entered before the reaction may correct it.
    emit intFieldChanged(f);
    onIntFieldChanged(f);
}

void SealDocument::setChecked(Switch s, bool on)
{
    bool &current = m_settings.switches[std::size_t(s)];
    if (current == on)
        return;
    current = on;
    emit switchChanged(s);
    // Each toggle of a mirror box flips the view once; its state is read by nothing.
    if (s == Switch::CheckBox12 || s == Switch::CheckBox13) {
        // Only the view is flipped. The stamp stays unmirrored, so a later showStamp() loses the
        // flip while the box keeps its state.
        ensureEffectImage();
        MirrorBitmap(m_view, s == Switch::CheckBox12);
        emit viewChanged();
    }
}

// Nothing is redrawn here, and a ring whose letter table is filled goes on using those letters
// until the table is emptied.
void SealDocument::setText(TextField t, const QString &text)
{
    QString &current = m_settings.texts[std::size_t(t)];
    if (current == text)
        return;
    current = text;
    emit textChanged(t);
}

void SealDocument::onIntFieldChanged(IntField f)
{
    switch (f) {
    case IntField::SpinEdit2:
        // The sizes form a chain, SpinEdit4 above SpinEdit2 above SpinEdit3 above SpinEdit9. Only
        // the field just changed is compared with its outer neighbour; lowering an outer size does
        // not pull the inner ones down.
        keepBelow(IntField::SpinEdit2, IntField::SpinEdit4);
        return;
    case IntField::SpinEdit3:
        keepBelow(IntField::SpinEdit3, IntField::SpinEdit2);
        return;
    case IntField::SpinEdit9:
        keepBelow(IntField::SpinEdit9, IntField::SpinEdit3);
        return;
    case IntField::SpinEdit37:
    case IntField::SpinEdit38:
        // The view goes back to the stamp first, so the emblem moves instead of leaving a copy at
        // its old place. Flips and blur are lost with it.
        if (value(f) > 0) {
            showStamp();
            drawEmblemIntoView();
        }
        return;
    default:
        break;
    }
    // The offsets k + 1 follow the table's layout: the letter's own row, then x, y and angle in
    // the next three. A field of no ring matches nothing and has no reaction.
    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &rc = ringControls(ring);
        const IntField fields[] = {rc.x, rc.y, rc.angle};
        for (int k = 0; k < 3; ++k) {
            if (fields[k] == f) {
                writeLetterValue(ring, k + 1, value(f));
                return;
            }
        }
    }
}

// The inner size must be strictly smaller: with an outer value of 100, an inner 100 or 120 becomes
// 99.
void SealDocument::keepBelow(IntField inner, IntField outer)
{
    if (value(inner) >= value(outer))
        setValue(inner, oneBelow(value(outer)));
}

void SealDocument::writeLetterValue(int ring, int k, int value)
{
    LetterTable &table = m_tables[std::size_t(ring)];
    if (table.size() <= 1)
        return;
    // The sum is made in 64 bits so it cannot overflow. With the letter at row 10 chosen, k = 2 is
    // row 12, its y.
    const qint64 row = qint64(m_selection[std::size_t(ring)].index) + k;
    if (row >= table.size())
        return;
    const QString text = QString::number(value);
    if (table.at(row) == text)
        return;
    table[row] = text;
    emit letterTableChanged(ring);
}

// Only rows that start a group of five (0, 5, 10...) choose a letter; others are ignored without
// an error. If a later row is missing or is no integer, the new selection and the fields already
// set stay.
Status SealDocument::chooseLetter(int ring, int row)
{
    const LetterTable &table = m_tables.at(std::size_t(ring));
    if (row < 0 || row % 5 != 0 || row >= table.size())
        return Status::ok();
    LetterSelection &sel = m_selection[std::size_t(ring)];
    // The selection must move before the fields are set, because their reactions write to the
    // selected letter's rows: with the old index, this letter's numbers would overwrite the
    // previous letter's.
    sel.letter = table.at(row);
    sel.index = row;
    const RingControls &rc = ringControls(ring);
    const IntField fields[] = {rc.x, rc.y, rc.angle};
    for (int k = 1; k <= 3; ++k) {
        // Re-read each time: setting a field writes its value back into the table.
        const LetterTable &rows = m_tables[std::size_t(ring)];
        if (row + k >= rows.size())
            return Status::error(listIndexMessage(row + k));
        const std::optional<int> v = strToInt(rows.at(row + k));
        if (!v)
            return Status::error(notAnIntegerMessage(rows.at(row + k)));
        setValue(fields[k - 1], *v);
    }
    return Status::ok();
}

// The chosen letter is forgotten too, as its index would point at rows that are gone. An empty
// table makes the next compose() lay the ring out afresh.
void SealDocument::clearLetterTable(int ring)
{
    m_selection[std::size_t(ring)] = LetterSelection{};
    if (m_tables[std::size_t(ring)].isEmpty())
        return;
    m_tables[std::size_t(ring)].clear();
    emit letterTableChanged(ring);
}

void SealDocument::setTable(int ring, const LetterTable &rows)
{
    if (m_tables[std::size_t(ring)] == rows)
        return;
    m_tables[std::size_t(ring)] = rows;
    emit letterTableChanged(ring);
}

// Without a stamp the view becomes empty, but m_viewSize keeps its value for the white ground
// drawEmblemIntoView() may need.
void SealDocument::showStamp()
{
    m_viewHasImage = m_hasStamp;
    m_view = m_hasStamp ? m_stamp : QImage();
    if (m_hasStamp && !m_view.isNull())
        m_viewSize = m_view.size();
    emit viewChanged();
}

Status SealDocument::compose()
{
    // A newly chosen colour takes effect here. Until then applyLetter() and loadEmblem() use
    // stampColor and so match the seal already drawn.
    m_settings.stampColor = m_settings.chosenColor;
    const ColorRef color = m_settings.stampColor;

    QImage image(kStampSize, kStampSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(image);
    canvas.setFontFace(m_settings.ringFont.face);
    canvas.setFontSize(m_settings.ringFont.pointSize);
    canvas.setFontColor(color);

    const qint64 s1 = value(IntField::SpinEdit4);
    for (int k = 0; k < kCircleCount; ++k) {
        const CircleControls &cc = circleControls(k);
        if (!isChecked(cc.drawn))
            continue;
        canvas.setPen(color, value(cc.width));
        if (k == 0) {
            canvas.ellipse(kMargin, kMargin, s1, s1);
        } else {
            const qint64 sk = value(cc.size);
            // Moving the near corner by s1 - sk keeps the circles concentric: with s1 = 200 and sk
            // = 150 the box runs from 60 to 150, centred on 105 just as 10 to 200 is.
            canvas.ellipse(s1 - sk + kMargin, s1 - sk + kMargin, sk, sk);
        }
    }

    const LetterStyle style{m_settings.ringFont, m_settings.firstRingFont, isChecked(Switch::CheckBox16),
                            color};
    int lettersDrawn = 0;
    for (int ring = 0; ring < kRingCount; ++ring) {
        const RingControls &rc = ringControls(ring);
        if (!isChecked(rc.drawn))
            continue;
        // A filled table is drawn as it stands, which preserves letters corrected by hand or
        // loaded from a template.
        if (m_tables[std::size_t(ring)].isEmpty()) {
            RingLayoutInput input;
            // The added space gives the later rings at least one character to lay out even when
            // their text is empty.
            input.text = text(rc.text) + (ring > 0 ? QStringLiteral(" ") : QString());
            input.distance = value(rc.distance);
            input.startAngle = value(rc.startAngle);
            input.endAngle = value(rc.endAngle);
            setTable(ring, LayoutRing(canvas, input, m_settings.ringFont));
        }
        if (m_tables[std::size_t(ring)].isEmpty())
            continue;
        const DrawTableResult drawn = DrawLetterTable(canvas, ring, m_tables[std::size_t(ring)], style);
        lettersDrawn += drawn.lettersDrawn;
        // On a failing row the letters drawn so far are kept in the stamp, but later rings and
        // both centre texts are skipped.
        if (!drawn.status) {
            // The view follows the seal letter by letter; it is refreshed once here instead.
            // Nothing is drawn between the last letter and a failing row: only ring 1 can be
            // laid out without letters, and it comes first.
            m_stamp = canvas.image();
            m_hasStamp = true;
            // If no letter was drawn, the view keeps its old picture although the stamp has been
            // replaced.
            if (lettersDrawn > 0)
                showStamp();
            return drawn.status;
        }
    }

    if (isChecked(Switch::CheckBox9)) {
        canvas.setFontSize(value(IntField::SpinEdit22));
        canvas.textOut(value(IntField::SpinEdit21), value(IntField::SpinEdit1), text(TextField::Memo1));
    }
    if (isChecked(Switch::CheckBox10)) {
        canvas.setFontSize(value(IntField::SpinEdit23));
        canvas.textOut(value(IntField::SpinEdit24), value(IntField::SpinEdit25), text(TextField::Memo2));
    }

    m_stamp = canvas.image();
    m_hasStamp = true;
    showStamp();
    return Status::ok();
}

// Draws over the existing stamp from the current field values, without composing again. Nothing
// here clears the letter's former place.
Status SealDocument::applyLetter(int ring)
{
    if (!m_hasStamp || ring < 0 || ring >= 3)
        return Status::ok();
    const RingControls &rc = ringControls(ring);
    const LetterStyle style{m_settings.ringFont, m_settings.firstRingFont, isChecked(Switch::CheckBox16),
                            m_settings.stampColor};
    {
        // The canvas finishes its text when it goes, before the view takes its copy.
        Canvas canvas(m_stamp);
        const QString &letter = m_selection[std::size_t(ring)].letter;
        if (ring == 0)
            DrawFirstRingLetter(canvas, style, letter, value(rc.x), value(rc.y), value(rc.angle));
        else
            DrawRingLetter(canvas, style, letter, value(rc.x), value(rc.y), value(rc.angle));
    }
    showStamp();
    return Status::ok();
}

void SealDocument::drawEmblemIntoView()
{
    // With no image, a white one is made so that an emblem can be placed before any seal is
    // composed.
    if (!m_viewHasImage) {
        m_view = QImage(m_viewSize, QImage::Format_RGB32);
        m_view.fill(Qt::white);
        m_viewHasImage = true;
    }
    // A view can count as present and still be null, for instance after ensureEffectImage().
    if (!m_view.isNull() && !m_emblem.isNull())
        drawEmblem(m_view, m_emblem, value(IntField::SpinEdit38), value(IntField::SpinEdit37));
    emit viewChanged();
}

// Without a path the current emblem is only recoloured and drawn again. A file that cannot be read
// or decoded leaves the emblem as it was.
Status SealDocument::loadEmblem(const std::optional<QString> &path)
{
    if (path) {
        QByteArray bytes;
        if (Status read = readWholeFile(*path, &bytes); !read)
            return read;
        QImage decoded;
        if (Status s = readBmp(bytes, &decoded); !s)
            return s;
        m_emblem = decoded;
    }
    recolourEmblem(m_emblem, m_settings.stampColor);
    drawEmblemIntoView();
    return Status::ok();
}

void SealDocument::ensureEffectImage()
{
    // An effect on a view that never held an image leaves it holding an empty one.
    if (!m_viewHasImage) {
        m_viewHasImage = true;
        m_view = QImage();
    }
}

Status SealDocument::blur()
{
    ensureEffectImage();
    if (m_view.isNull()) {
        // Signalled even on failure, since ensureEffectImage() may just have changed the view's
        // state.
        emit viewChanged();
        return Status::error(QStringLiteral("Scan line index out of range"));
    }
    // Passes add up: each call blurs the view as the last one left it, until the stamp is shown
    // again.
    const Status s = BlurImage(m_view, value(IntField::SpinEdit35));
    emit viewChanged();
    return s;
}

// Saves the view, so the emblem, flips and blur are in the file.
Status SealDocument::exportView(const QString &path) const
{
    if (!m_viewHasImage || m_view.isNull())
        return Status::error(
            QStringLiteral("There is no seal image to save yet: press \"создать печать\" first."));
    return exportImage(m_view, path);
}

Status SealDocument::saveTemplate(const QString &path) const
{
    QByteArray bytes;
    // Encoding finishes before the file is touched, so a failure here leaves an existing template
    // unchanged.
    if (Status s = encodeTemplate(templateFromSettings(m_settings, m_tables), &bytes); !s)
        return s;
    return writeFileAtomically(path, bytes);
}

Status SealDocument::loadTemplate(const QString &path)
{
    QByteArray bytes;
    if (Status read = readWholeFile(path, &bytes); !read)
        return Status::error(read.message(), QFileInfo(path).fileName());
    TemplateData data;
    // The whole file is read and checked before anything changes: a bad line anywhere leaves
    // the design on screen, hand-corrected letters included, as it was.
    if (Status s = decodeTemplate(bytes, &data); !s)
        return Status::error(s.message(), QFileInfo(path).fileName());
    applyTemplate(data);
    return Status::ok();
}

// The seal is not composed here. The emblem's position fields and the mirror boxes can still
// change the view through their reactions.
void SealDocument::applyTemplate(const TemplateData &data)
{
    // The memos and tables are emptied first, so the letter fields set below find nothing to
    // rewrite; then every value goes in, in file order, through the reactions of a user's edit.
    setText(TextField::Memo1, {});
    setText(TextField::Memo2, {});
    for (int ring = 0; ring < kRingCount; ++ring)
        setTable(ring, {});
    for (const TemplateLine &line : templateLineTable()) {
        switch (line.slot) {
        case TemplateSlot::RingFontFace:
            // An empty face in the template keeps the current one.
            if (!data.ringFontFace.isEmpty())
                m_settings.ringFont.face = data.ringFontFace;
            break;
        case TemplateSlot::RingFontSize:
            m_settings.ringFont.pointSize = data.ringFontSize;
            break;
        case TemplateSlot::StampColor:
            // The stored colour is also the colour of the next composition.
            m_settings.stampColor = data.stampColor;
            m_settings.chosenColor = data.stampColor;
            break;
        case TemplateSlot::Int:
            // A circle size that is too large is corrected as if typed, against what its outer
            // field holds at this point of the order.
            setValue(line.intField, data.ints[std::size_t(line.intField)]);
            break;
        case TemplateSlot::Bool:
            setChecked(line.switchField, data.switches[std::size_t(line.switchField)]);
            break;
        case TemplateSlot::Text:
            setText(line.textField, data.texts[std::size_t(line.textField)]);
            break;
        }
    }
    setText(TextField::Memo1, data.texts[std::size_t(TextField::Memo1)]);
    setText(TextField::Memo2, data.texts[std::size_t(TextField::Memo2)]);
    // The tables go in last, once no letter field is left to be set that could rewrite a row.
    for (int ring = 0; ring < kRingCount; ++ring)
        setTable(ring, data.tables[std::size_t(ring)]);
}

} // namespace velmora
