#pragma once

// Whether the program has a display to open its window on, asked before the application object
// is made: without one the window toolkit gives up with an abort and advice to reinstall it.
namespace DisplayCheck {

// A platform named outright (QT_QPA_PLATFORM, e.g. offscreen) is taken as it is; otherwise an
// X display (DISPLAY) or a Wayland one (WAYLAND_DISPLAY) must be named. Empty values count as
// not set.
bool displayFound(const char *platform, const char *x11Display, const char *waylandDisplay);

// One line for standard error, in Japanese and English, with its newline.
inline constexpr char kNoDisplayMessage[] =
    "amberlin: ディスプレイが見つかりません。DISPLAY も WAYLAND_DISPLAY も設定されていません"
    " / no display found: neither DISPLAY nor WAYLAND_DISPLAY is set\n";

// Looks at this process's environment; when no display is found, says so on standard error
// and gives false.
bool checkDisplay();

} // namespace DisplayCheck
