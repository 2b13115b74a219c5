#include "graph_placement.h"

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

} // namespace GraphPlacement
