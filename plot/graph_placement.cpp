#include "graph_placement.h"

#include "platform/layout_scale.h"

#include <algorithm>
#include <array>
#include <optional>

namespace GraphPlacement {

namespace {

enum class Side { Right, Left, Below, Above };
constexpr std::array kSides{Side::Right, Side::Left, Side::Below, Side::Above};

// The part of the available area on one side of a rectangle, a gap away from it; empty when
// there is none.
QRect roomBeside(const QRect &available, const QRect &of, Side side)
{
    QRect room = available;
    switch (side) {
    case Side::Right: room.setLeft(of.right() + 1 + kGap); break;
    case Side::Left: room.setRight(of.left() - 1 - kGap); break;
    case Side::Below: room.setTop(of.bottom() + 1 + kGap); break;
    case Side::Above: room.setBottom(of.top() - 1 - kGap); break;
    }
    return room.isValid() ? room : QRect();
}

int clamped(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

// A window of the size in the room, against the side it was made on, and level with the main
// window's top (or left) edge as far as the room allows.
QRect within(const QRect &room, Side side, QSize size, const QRect &mainFrame)
{
    QRect placed(QPoint(), size);
    const int x = clamped(mainFrame.left(), room.left(), room.right() + 1 - size.width());
    const int y = clamped(mainFrame.top(), room.top(), room.bottom() + 1 - size.height());
    switch (side) {
    case Side::Right: placed.moveTopLeft({room.left(), y}); break;
    case Side::Left: placed.moveTopLeft({room.right() + 1 - size.width(), y}); break;
    case Side::Below: placed.moveTopLeft({x, room.top()}); break;
    case Side::Above: placed.moveTopLeft({x, room.bottom() + 1 - size.height()}); break;
    }
    return placed;
}

// The largest window, no larger than preferred, no smaller than the minimum, in one of the
// rooms beside a rectangle; the first side wins a tie.
std::optional<QRect> largestBeside(const QRect &available, const QRect &of, QSize preferred,
                                   QSize minimum, const QRect &mainFrame)
{
    std::optional<QRect> best;
    for (const Side side : kSides) {
        const QRect room = roomBeside(available, of, side);
        const QSize size = preferred.boundedTo(room.size());
        if (room.isEmpty() || size.width() < minimum.width() || size.height() < minimum.height())
            continue;
        const qint64 area = qint64(size.width()) * size.height();
        if (!best || area > qint64(best->width()) * best->height())
            best = within(room, side, size, mainFrame);
    }
    return best;
}

} // namespace

QRect place(const QRect &available, const QRect &mainFrame, const QRect &controls,
            QSize preferred, QSize minimum)
{
    const QSize wanted = preferred.expandedTo(minimum);
    // Beside the main window at the preferred size, the sides in order.
    for (const Side side : kSides) {
        const QRect room = roomBeside(available, mainFrame, side);
        if (room.width() >= wanted.width() && room.height() >= wanted.height())
            return within(room, side, wanted, mainFrame);
    }
    // Smaller, beside or below it.
    if (const auto beside = largestBeside(available, mainFrame, wanted, minimum, mainFrame))
        return *beside;
    // Over the drawing area, never over the controls.
    const QRect keepClear = controls.isEmpty() ? mainFrame : controls;
    if (const auto over = largestBeside(available, keepClear, wanted, minimum, mainFrame))
        return *over;
    // Even the minimum finds no room: it stays on the screen, left of the controls as far as
    // that goes.
    const QSize size = minimum.boundedTo(available.size());
    return QRect(QPoint(clamped(keepClear.left() - kGap - size.width(), available.left(),
                                available.right() + 1 - size.width()),
                        clamped(mainFrame.top(), available.top(),
                                available.bottom() + 1 - size.height())),
                 size);
}

QRect place(const QList<QRect> &screens, const QRect &mainFrame, const QRect &controls,
            QSize preferred, QSize minimum)
{
    if (screens.isEmpty())
        return QRect(mainFrame.topLeft(), preferred.expandedTo(minimum));
    qsizetype home = 0;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (screens[i].contains(mainFrame.center())) {
            home = i;
            break;
        }
    }
    const QRect there = place(screens[home], mainFrame, controls, preferred, minimum);
    const QRect keepClear = controls.isEmpty() ? mainFrame : controls;
    if (!there.intersects(keepClear))
        return there;
    // Even the minimum finds no room beside the controls here: another screen, the first with
    // room for the minimum, against its edge nearest the main window.
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect &other = screens[i];
        if (i == home || other.width() < minimum.width() || other.height() < minimum.height())
            continue;
        const QSize size = preferred.expandedTo(minimum).boundedTo(other.size());
        const bool leftOfMain = other.center().x() < mainFrame.center().x();
        const int x = leftOfMain ? other.right() + 1 - size.width() : other.left();
        const int y = clamped(mainFrame.top(), other.top(), other.bottom() + 1 - size.height());
        return QRect(QPoint(x, y), size);
    }
    return there;
}

SideBySide sideBySide(const QRect &available, QSize mainMargins, QSize graphMinimumFrame,
                      QSize graphNaturalFrame)
{
    SideBySide result;
    const QSize room(available.width() / 2 - mainMargins.width(),
                     available.height() - mainMargins.height());
    result.mainScale = std::max(1.0, LayoutScale::largestWithin(room));
    // The full height: a window limited by the width shows its contents centred in it.
    result.mainFrame = QRect(available.topLeft(),
                             QSize(LayoutScale::sizeAt(result.mainScale).width()
                                       + mainMargins.width(),
                                   available.height()));
    // The graph window takes the rest. On a screen too narrow for both it keeps its minimum
    // at the left and the main window goes to the right edge, so that the graph window covers
    // part of the drawing area, never the controls down the main window's right side.
    const int rest = available.right() - result.mainFrame.right();
    if (rest >= graphMinimumFrame.width()) {
        int height = available.height();
        if (graphNaturalFrame.width() > 0 && graphNaturalFrame.height() > 0) {
            const qint64 natural = qint64(rest) * graphNaturalFrame.height()
                                   / graphNaturalFrame.width();
            height = int(std::clamp<qint64>(natural, graphMinimumFrame.height(),
                                            available.height()));
        }
        result.graphFrame =
            QRect(QPoint(result.mainFrame.right() + 1,
                         available.top() + (available.height() - height) / 2),
                  QSize(rest, height));
    } else {
        result.mainFrame.moveRight(available.right());
        result.graphFrame = QRect(available.topLeft(),
                                  QSize(graphMinimumFrame.width(), available.height()));
    }
    return result;
}

} // namespace GraphPlacement
