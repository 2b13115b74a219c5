#pragma once

#include <QtGlobal>

// Whether the program has a display to open its window on, asked before the application object
// is made: without one the window toolkit gives up with an abort and advice to reinstall it.
namespace DisplayCheck {

// A platform named outright (QT_QPA_PLATFORM, e.g. offscreen) is taken as it is; otherwise an
// X display (DISPLAY) or a Wayland one (WAYLAND_DISPLAY) must be named. Empty values count as
// not set.
bool displayFound(const char *platform, const char *x11Display, const char *waylandDisplay);

// One line for standard error, in Japanese and English, with its newline. Both lines below are
// said before there is an application, and so before any translation can be loaded: each
// carries both languages, and is marked for the translators all the same.
inline constexpr char kNoDisplayMessage[] = QT_TRANSLATE_NOOP(
    "DisplayCheck",
    "amberlin: ディスプレイが見つかりません。DISPLAY も WAYLAND_DISPLAY も設定されていません"
    " / no display found: neither DISPLAY nor WAYLAND_DISPLAY is set\n");

// One line for standard error, in Japanese and English, with its newline, when a display or
// platform is named but cannot be opened: DISPLAY naming no X server, WAYLAND_DISPLAY no
// compositor, QT_QPA_PLATFORM no platform there is.
inline constexpr char kDisplayNotOpenedMessage[] = QT_TRANSLATE_NOOP(
    "DisplayCheck",
    "amberlin: ディスプレイを開けません。DISPLAY、WAYLAND_DISPLAY、QT_QPA_PLATFORM を確かめて"
    "ください / cannot open a display: check DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM\n");

// Looks at this process's environment; when no display is found, says so on standard error
// and gives false.
bool checkDisplay();

// Around the making of the application: the window toolkit gives up on a display it cannot
// open with several lines, its own and those of the libraries under it, advice to reinstall
// and an abort. Between these two calls standard error is held back; should the toolkit give
// up, kDisplayNotOpenedMessage alone is written and the program ends with status 1. Once the
// application is made, what was held back is written out as it came.
void watchPlatformStart();
void endPlatformWatch();

} // namespace DisplayCheck
