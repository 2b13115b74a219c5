#pragma once

class Lesson;
class QKeyEvent;
class QWidget;

// The graph window's keys, the drawing area's own: ← and ↓ turn the angle back one degree,
// → and ↑ on one, Page Up and Page Down fifteen. Space and Home are the play and reset
// commands, made for the window by its owner; Escape and Ctrl+W close it.
namespace GraphKeys {

inline constexpr int kPageDegrees = 15;

enum class Step { NotAStep, Taken, Refused };

// Turns the lesson's angle for a step key; Refused, changing nothing, where the step would
// leave the range of an angle.
Step turn(const QKeyEvent *event, Lesson *lesson);
// Escape and Ctrl+W close the window while it is active.
void addCloseKeys(QWidget *window);

} // namespace GraphKeys
