#pragma once

class QKeyEvent;

// The drawing area's step keys, listed here once for every place that turns the angle by a
// key: the drawing area itself, the graph window's figure, and practice, which holds them
// while a question is open. ← and ↓ turn the angle back one degree, → and ↑ on one, Page Up
// and Page Down fifteen on and back.
namespace StepKeys {

inline constexpr int kPageDegrees = 15;

// The degrees the key turns the angle by, or 0 for a key that is no step. With a modifier
// (the keypad's aside) the key is someone else's: Ctrl or Alt with an arrow belongs to the
// desktop or a shortcut.
int degrees(const QKeyEvent *event);

} // namespace StepKeys
