/*
 * Gives a marked QLineEdit an accessibility interface that can read a shown text aloud as other
 * words. install marks the box with a dynamic property and registers a factory that builds this
 * interface for marked boxes. setText stores the shown text and its words in two more properties,
 * and a textChanged handler clears them once the text differs. Every query checks whether the box
 * still holds the stored shown text: while it does, text and value are the words, the caret sits
 * at 0, there is no selection and edits are refused; otherwise the box behaves as typed.
 */
#include "spoken_line_edit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace {

// The dynamic properties that mark a box read by this interface, and hold the text it shows
// with its spoken form.
constexpr char kSpokenProperty[] = "amberlinSpoken";
constexpr char kShownProperty[] = "amberlinSpokenShown";
constexpr char kWordsProperty[] = "amberlinSpokenWords";

// Qt offers each object to the installed factories by class name; only a plain QLineEdit carrying
// the mark gets this interface, and returning null for anything else lets Qt make its own.
QAccessibleInterface *spokenFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QLineEdit"))
        return nullptr;
    auto *box = qobject_cast<QLineEdit *>(object);
    if (!box || !box->property(kSpokenProperty).toBool())
        return nullptr;
    return new SpokenLineEdit(box);
}

// An empty stored text, which setText leaves when the spoken words are empty, never matches, so
// such a box is read as typed.
bool speaksNow(const QLineEdit *box)
{
    const QString shown = box->property(kShownProperty).toString();
    return !shown.isEmpty() && box->text() == shown;
}

} // namespace

SpokenLineEdit::SpokenLineEdit(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

void SpokenLineEdit::install(QLineEdit *box)
{
    box->setProperty(kSpokenProperty, true);
    // Any other text ends the spoken form: typed again later, the same text is read as typed.
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString &text) {
        // The box's own setText inside SpokenLineEdit::setText emits the stored text, so the
        // properties survive the very change that set them.
        if (text != box->property(kShownProperty).toString()) {
            box->setProperty(kShownProperty, QVariant());
            box->setProperty(kWordsProperty, QVariant());
        }
    });
    // Installing the same factory again adds nothing.
    QAccessible::installFactory(spokenFactory);
    // An interface Qt made before this ran gives way to this one.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(box);
    // Qt caches one interface per object; removing a cached one of another kind makes the next
    // query ask the factories again.
    if (made && !dynamic_cast<SpokenLineEdit *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// Empty spoken words store no shown text, so speaksNow stays false and the box is read as typed.
void SpokenLineEdit::setText(QLineEdit *box, const QString &shown, const QString &spoken)
{
    // Set before the text, so that whoever asks when the change is announced hears the words.
    box->setProperty(kShownProperty, spoken.isEmpty() ? QString() : shown);
    box->setProperty(kWordsProperty, spoken);
    box->setText(shown);
}

// The spoken words win over the echo mode; otherwise Password and PasswordEchoOnEdit give one '*'
// per character, so "abc" is heard as "***", and NoEcho gives nothing.
QString SpokenLineEdit::heardText(const QLineEdit *box)
{
    if (speaksNow(box))
        return box->property(kWordsProperty).toString();
    switch (box->echoMode()) {
    case QLineEdit::Normal:
        return box->text();
    case QLineEdit::NoEcho:
        return QString();
    default:
        return QString(box->text().size(), QLatin1Char('*'));
    }
}

QLineEdit *SpokenLineEdit::box() const
{
    return static_cast<QLineEdit *>(widget());
}

bool SpokenLineEdit::speaks() const
{
    return speaksNow(box());
}

bool SpokenLineEdit::editable() const
{
    return !box()->isReadOnly() && box()->isEnabled();
}

void *SpokenLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State SpokenLineEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString SpokenLineEdit::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return heardText(box());
    QString text = QAccessibleWidget::text(kind);
    if (text.isEmpty() && kind == QAccessible::Description)
        text = box()->placeholderText();
    return text;
}

// The outputs are zeroed first, so a caller gets 0, 0 when there is no selection; the end is the
// start plus the selected length, so "cd" selected from 2 ends at 4.
void SpokenLineEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || speaks() || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + box()->selectedText().size();
}

int SpokenLineEdit::selectionCount() const
{
    return !speaks() && box()->hasSelectedText() ? 1 : 0;
}

void SpokenLineEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void SpokenLineEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void SpokenLineEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The words are not what the box holds: a selection in them selects nothing shown.
    if (selectionIndex != 0 || speaks())
        return;
    box()->setSelection(startOffset, endOffset - startOffset);
}

// While the words are heard, the caret is reported at their start and cannot be moved.
int SpokenLineEdit::cursorPosition() const
{
    return speaks() ? 0 : box()->cursorPosition();
}

void SpokenLineEdit::setCursorPosition(int position)
{
    if (!speaks())
        box()->setCursorPosition(position);
}

// Offsets are into the heard text: an end below zero or past it becomes its length, so (1, -1) of
// "abc" gives "bc", and a start outside 0..end gives nothing.
QString SpokenLineEdit::text(int startOffset, int endOffset) const
{
    const QString heard = heardText(box());
    if (endOffset < 0 || endOffset > heard.size())
        endOffset = heard.size();
    if (startOffset < 0 || startOffset > endOffset)
        return QString();
    return heard.mid(startOffset, endOffset - startOffset);
}

int SpokenLineEdit::characterCount() const
{
    return int(heardText(box()).size());
}

// Worked out from font metrics rather than from the box's scrolling, and returned in screen
// coordinates.
QRect SpokenLineEdit::characterRect(int offset) const
{
    const QString shown = box()->displayText();
    const QFontMetrics metrics(box()->font());
    const QRect contents = box()->contentsRect().marginsRemoved(box()->textMargins());
    const int whole = metrics.horizontalAdvance(shown);
    // Where the text starts, as the box aligns it while it fits.
    int left = contents.left();
    const Qt::Alignment across =
        QStyle::visualAlignment(box()->layoutDirection(), box()->alignment())
        & Qt::AlignHorizontal_Mask;
    // Alignment moves the start only while the text fits: a text 60 wide, centred in 100, starts
    // 20 in; wider text starts at the left edge.
    if (whole < contents.width()) {
        if (across & Qt::AlignRight)
            left = contents.right() + 1 - whole;
        else if (across & Qt::AlignHCenter)
            left = contents.left() + (contents.width() - whole) / 2;
    }
    QRect rect;
    if (speaks()) {
        // Every word stands on the whole text shown.
        rect = QRect(left, contents.top(), whole, metrics.height());
    } else {
        if (offset < 0 || offset >= shown.size())
            return QRect();
        // A character with no advance still gets the width of an 'x', so its rectangle is never
        // zero wide.
        const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
        rect = QRect(left + metrics.horizontalAdvance(shown.left(offset)), contents.top(),
                     width ? width : metrics.horizontalAdvance(QLatin1Char('x')),
                     metrics.height());
    }
    rect.moveTopLeft(box()->mapToGlobal(rect.topLeft()));
    return rect;
}

int SpokenLineEdit::offsetAtPoint(const QPoint &point) const
{
    if (speaks())
        return 0;
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void SpokenLineEdit::scrollToSubstring(int startIndex, int endIndex)
{
    Q_UNUSED(endIndex);
    // Moving the caret makes the box scroll it into view; the end of the range is not used.
    setCursorPosition(startIndex);
}

QString SpokenLineEdit::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return QString();
}

void SpokenLineEdit::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void SpokenLineEdit::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void SpokenLineEdit::replaceText(int startOffset, int endOffset, const QString &text)
{
    // Refused on a read-only or disabled box, and while the words are heard, since the offsets
    // would then not point into the typed text.
    if (!editable() || speaks())
        return;
    QString typed = box()->text();
    if (startOffset < 0 || startOffset > endOffset || endOffset > typed.size())
        return;
    typed.replace(startOffset, endOffset - startOffset, text);
    // As a paste would: the box's validator and length still judge it.
    box()->setText(typed.left(box()->maxLength()));
    // The caret goes after the inserted text: "12" with "3" put in at 1 becomes "132", with the
    // caret at 2.
    box()->setCursorPosition(startOffset + int(text.size()));
}
