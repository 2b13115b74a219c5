#pragma once

#include "language.h"

#include <QByteArray>

// Whether the program has a display to open its window on, asked before the application object
// is made: without one the window toolkit gives up with an abort and advice to reinstall it.
namespace DisplayCheck {

// A platform named outright (QT_QPA_PLATFORM, e.g. offscreen) is taken as it is; otherwise an
// X display (DISPLAY) or a Wayland one (WAYLAND_DISPLAY) must be named. Empty values count as
// not set.
bool displayFound(const char *platform, const char *x11Display, const char *waylandDisplay);

enum class Problem {
    // No display named at all.
    NoDisplay,
    // A display or platform named but not opened: DISPLAY naming no X server, WAYLAND_DISPLAY
    // no compositor, QT_QPA_PLATFORM no platform there is.
    NotOpened,
};

// The one line for standard error, with its newline, in the language. It is said before there
// is an application to install translators on, so the program's catalogue is read here.
QByteArray message(Problem problem, Language language);

// Looks at this process's environment; when no display is found, says so on standard error
// in the language and gives false.
bool checkDisplay(Language language);

// Around the making of the application: the window toolkit gives up on a display it cannot
// open with several lines, its own and those of the libraries under it, advice to reinstall
// and an abort. Between these two calls standard error is held back; should the toolkit give
// up, the NotOpened line alone is written, in the language, and the program ends with status
// 1. Once the application is made, what was held back is written out as it came.
void watchPlatformStart(Language language);
void endPlatformWatch();

} // namespace DisplayCheck
