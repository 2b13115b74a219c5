/*
 * Sizes, shows and remembers the main window, taking its sizes from LayoutScale. Growing and
 * shrinking step the layout scale and hand the new scale to resizeToScale. That function drops
 * maximised or full screen, sets the scale's inner size and slides the window back inside its
 * screen's available area. Full screen is toggled by adding or removing that one flag. showFirst
 * bounds the first show by the largest screen, and savePlacement and restorePlacement carry the
 * normal geometry, the screen's name and the state through WindowPlacement's file.
 */
#include "window_sizing.h"

#include "window_placement.h"
#include "platform/layout_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowSizing {

void growByStep(QWidget &window, double layoutScale)
{
    const QScreen *here = window.screen();
    const QSize frame = window.frameGeometry().size() - window.size();
    // The frame's margins come off the available area, so the largest scale allowed is one whose
    // window fits with its decorations.
    const double largest = LayoutScale::largestWithin(here->availableGeometry().size() - frame);
    resizeToScale(window, LayoutScale::stepUp(layoutScale, largest));
}

void shrinkByStep(QWidget &window, double layoutScale)
{
    resizeToScale(window, LayoutScale::stepDown(layoutScale));
}

void resizeToScale(QWidget &window, double scale)
{
    // Only the full screen and maximised flags are cleared; the others are kept.
    if (window.isFullScreen() || window.isMaximized())
        window.setWindowState(window.windowState()
                              & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    const QSize inner = LayoutScale::sizeAt(scale);
    const QRect available = window.screen()->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    // The new outer rectangle keeps the frame's current corner and takes the new inner size plus
    // the margins.
    QRect outer(window.frameGeometry().topLeft(), inner + frame);
    // Clamps the frame into the available area. With left 0, right 1919 and a frame 1000 wide at x
    // 1200, min(1200, 920) gives 920. A frame wider than the screen pins to the left edge, because
    // max is taken last.
    outer.moveLeft(std::max(available.left(),
                            std::min(outer.left(), available.right() + 1 - outer.width())));
    outer.moveTop(std::max(available.top(),
                           std::min(outer.top(), available.bottom() + 1 - outer.height())));
    // The move is made only when the clamp changed the corner, so a window that fits stays where
    // it is.
    window.resize(inner);
    if (outer.topLeft() != window.frameGeometry().topLeft())
        window.move(outer.topLeft());
}

void toggleFullScreen(QWidget &window)
{
    if (window.isFullScreen()) {
        leaveFullScreen(window);
        return;
    }
    // Unlike showFullScreen(), the state keeps whether the window was maximised, so that
    // leaving full screen returns it to that.
    window.setWindowState(window.windowState() | Qt::WindowFullScreen);
    // setWindowState does not show a hidden window, so it is made visible here.
    window.setVisible(true);
    window.activateWindow();
}

void leaveFullScreen(QWidget &window)
{
    // Only the full screen flag is removed, so a window that was maximised before returns to
    // maximised.
    if (window.isFullScreen())
        window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
}

void showFirst(QWidget &window)
{
    // The bound is the largest width and the largest height taken separately: screens of 1920×1040
    // and 1280×1400 give 1920×1400.
    QSize largest(0, 0);
    for (const QScreen *screen : QGuiApplication::screens())
        largest = largest.expandedTo(screen->availableGeometry().size());
    // Qt applies the size asked on the command line when the first window is shown, bounded
    // by the window's maximum size: the bound holds for that moment only.
    const QSize kept = window.maximumSize();
    // With no screens the size stays empty, and the maximum is left alone.
    if (!largest.isEmpty())
        window.setMaximumSize(kept.boundedTo(largest));
    window.show();
    window.setMaximumSize(kept);
}

void savePlacement(const QWidget &window)
{
    WindowPlacement placement;
    // normalGeometry, so a window that is maximised or full screen saves its size from before; the
    // state is saved on its own.
    placement.geometry = window.normalGeometry();
    placement.screen = window.screen()->name();
    if (window.isFullScreen())
        placement.state = WindowPlacement::State::FullScreen;
    else if (window.isMaximized())
        placement.state = WindowPlacement::State::Maximised;
    placement.save();
}

void restorePlacement(QWidget &window)
{
    const std::optional<WindowPlacement> saved = WindowPlacement::load();
    if (!saved)
        return;
    QList<WindowPlacement::Screen> screens;
    for (const QScreen *candidate : QGuiApplication::screens())
        screens.push_back({candidate->name(), candidate->availableGeometry()});
    // The geometry is applied only when it still fits, but the saved state is applied either way.
    if (const std::optional<QRect> geometry = saved->fittingGeometry(screens, window.minimumSize()))
        window.setGeometry(*geometry);
    switch (saved->state) {
    case WindowPlacement::State::Normal: break;
    case WindowPlacement::State::Maximised: window.setWindowState(Qt::WindowMaximized); break;
    case WindowPlacement::State::FullScreen: window.setWindowState(Qt::WindowFullScreen); break;
    }
}

} // namespace WindowSizing
