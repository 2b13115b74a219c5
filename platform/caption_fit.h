#pragma once

#include <QFont>

class QWidget;

// A caption too wide for its control (a button's text, a label's, a frame's title) is drawn a
// size smaller, step by step, so that a longer translation is never cut off. A caption that
// fits keeps its font exactly.
namespace CaptionFit {

// Whether the control's caption, drawn in this font, fits the room the style leaves it. A
// control with no caption, or of a kind not measured here, always fits.
bool fits(const QWidget &control, const QFont &font);

// The font itself when the caption fits in it, else the largest smaller size that fits, down
// to FontSteps' least size.
QFont fitted(const QWidget &control, const QFont &font);

} // namespace CaptionFit
