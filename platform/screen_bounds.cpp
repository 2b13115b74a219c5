/*
 * Measures the attached screens, merges their sizes into one size that covers each of them, and
 * shrinks an area to at most that size about its centre.
 */
#include "screen_bounds.h"

#include <QGuiApplication>
#include <QScreen>

namespace ScreenBounds {

QList<QSize> sizes()
{
    QList<QSize> result;
    for (const QScreen *screen : QGuiApplication::screens())
        result.push_back(screen->geometry().size());
    return result;
}

QSize holding(const QList<QSize> &screens)
{
    QSize result;
    for (const QSize &screen : screens)
        result = result.isValid() ? result.expandedTo(screen) : screen;
    return result.isValid() ? result : QSize();
}

QRect centred(const QRect &area, QSize bound)
{
    if (bound.isEmpty())
        return area;
    const QSize size = area.size().boundedTo(bound);
    return QRect(area.topLeft()
                     + QPoint((area.width() - size.width()) / 2,
                              (area.height() - size.height()) / 2),
                 size);
}

} // namespace ScreenBounds
