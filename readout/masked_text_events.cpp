/*
 * Installs a static accessibility update handler. For a line edit not in normal echo mode, it
 * copies each text insert, remove or update event with every character replaced by '*' and passes
 * the copy on; every other event goes through unchanged. install() records the handler that was
 * there before in g_next. forward() sends events to that handler, or, when there was none, briefly
 * removes the filter so that Qt's own delivery reaches the platform bridge.
 */
#include "masked_text_events.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

// Whatever received the events before the filter: another handler, or none for the platform's
// bridge.
QAccessible::UpdateHandler g_next = nullptr;

constexpr char16_t kMaskCharacter = u'*';

bool isPasswordBox(const QObject *object)
{
    const auto *edit = qobject_cast<const QLineEdit *>(object);
    // Password, NoEcho and PasswordEchoOnEdit all count as masked.
    return edit && edit->echoMode() != QLineEdit::Normal;
}

QString masked(const QString &text)
{
    return QString(text.size(), QChar(kMaskCharacter));
}

} // namespace

void MaskedTextEvents::install()
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&filter);
    // Installing twice would otherwise store the filter as its own successor, and forward() would
    // call itself without end.
    if (previous != &filter)
        g_next = previous;
}

void MaskedTextEvents::forward(QAccessibleEvent *event)
{
    if (g_next) {
        g_next(event);
        return;
    }
    // With no handler installed, Qt hands the event to the platform's bridge; the filter
    // stands aside for that one event.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    // Put back at once, so the next event is filtered again.
    QAccessible::installUpdateHandler(&filter);
}

void MaskedTextEvents::filter(QAccessibleEvent *event)
{
    if (!isPasswordBox(event->object())) {
        forward(event);
        return;
    }
    switch (event->type()) {
    case QAccessible::TextInserted: {
        const auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        QAccessibleTextInsertEvent mask(event->object(), inserted->changePosition(),
                                        masked(inserted->textInserted()));
        // The cursor position is kept so a screen reader still follows the caret.
        mask.setCursorPosition(inserted->cursorPosition());
        forward(&mask);
        break;
    }
    case QAccessible::TextRemoved: {
        const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        QAccessibleTextRemoveEvent mask(event->object(), removed->changePosition(),
                                        masked(removed->textRemoved()));
        mask.setCursorPosition(removed->cursorPosition());
        forward(&mask);
        break;
    }
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        QAccessibleTextUpdateEvent mask(event->object(), updated->changePosition(),
                                        masked(updated->textRemoved()),
                                        masked(updated->textInserted()));
        mask.setCursorPosition(updated->cursorPosition());
        forward(&mask);
        break;
    }
    default:
        forward(event);
        break;
    }
}
