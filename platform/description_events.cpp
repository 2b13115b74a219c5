#include "description_events.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QVariantMap>

namespace {

// Whatever received the events before the filter: another handler, or none for the bridge.
QAccessible::UpdateHandler g_next = nullptr;
bool g_installed = false;
bool g_quiet = false;

// The name Qt's bridge gives its connection to the accessibility bus, the paths it gives the
// objects on it, and the interface of the events it sends.
constexpr char kBridgeConnection[] = "a11y";
constexpr char kObjectPathPrefix[] = "/org/a11y/atspi/accessible/";
constexpr char kObjectEvents[] = "org.a11y.atspi.Event.Object";

} // namespace

void DescriptionEvents::install()
{
    if (g_installed)
        return;
    g_installed = true;
    g_next = QAccessible::installUpdateHandler(&filter);
}

void DescriptionEvents::setQuiet(bool quiet)
{
    g_quiet = quiet;
}

bool DescriptionEvents::isStepChatter(const QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::NameChanged:
        return event->object() != QGuiApplication::focusObject();
    case QAccessible::ValueChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
        return true;
    default:
        return false;
    }
}

void DescriptionEvents::forward(QAccessibleEvent *event)
{
    if (g_next) {
        g_next(event);
        return;
    }
    // With no handler behind, Qt hands the event to the bridge; whatever stands in front now
    // stands aside for that one event.
    const QAccessible::UpdateHandler front = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(front);
}

bool DescriptionEvents::send(QAccessibleEvent *event)
{
    QAccessibleInterface *control = event->accessibleInterface();
    if (!control || !control->isValid())
        return false;
    QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
    if (!bus.isConnected())
        return false;
    const QString path = QString::fromLatin1(kObjectPathPrefix)
                         + QString::number(QAccessible::uniqueId(control));
    QDBusMessage change = QDBusMessage::createSignal(path, QString::fromLatin1(kObjectEvents),
                                                     QStringLiteral("PropertyChange"));
    // Orca 43 fails on a change of name that comes without its text, and says nothing.
    const bool name = event->type() == QAccessible::NameChanged;
    change << (name ? QStringLiteral("accessible-name") : QStringLiteral("accessible-description")) << 0 << 0
           << QVariant::fromValue(QDBusVariant(
                  control->text(name ? QAccessible::Name : QAccessible::Description)))
           << QVariant::fromValue(QVariantMap());
    return bus.send(change);
}

void DescriptionEvents::filter(QAccessibleEvent *event)
{
    if (g_quiet && isStepChatter(event))
        return;
    const bool carriesText = event->type() == QAccessible::DescriptionChanged
                             || event->type() == QAccessible::NameChanged;
    if (carriesText && QAccessible::isActive() && send(event))
        return;
    forward(event);
}
