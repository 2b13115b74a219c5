#pragma once

class Lesson;
class QKeyEvent;
class QWidget;

// The graph window's keys: the drawing area's step keys (StepKeys); Space and Home are the
// play and reset commands, made for the window by its owner; Escape and Ctrl+W close it.
namespace GraphKeys {

enum class Step { NotAStep, Taken, Refused };

// Turns the lesson's angle for a step key; Refused, changing nothing, where the step would
// leave the range of an angle.
Step turn(const QKeyEvent *event, Lesson *lesson);
// Escape and Ctrl+W close the window while it is active.
void addCloseKeys(QWidget *window);

} // namespace GraphKeys
