#pragma once

class QAccessibleEvent;

// Makes a change of a control's accessible description heard. Qt's bridge to the accessibility
// bus announces such a change with a reference to the control where the new text belongs, and
// a screen reader speaks what the event carries: Orca presents the event's data when the
// description of the control with the focus changes. This filter sits in front of the bridge
// and sends the change itself, with the new description as the event's data, over the bridge's
// own connection; without a bridge on the bus it lets the event through unchanged.
class DescriptionEvents
{
public:
    // Puts the filter in front of whatever receives the accessibility events now, once for
    // the whole program.
    static void install();

private:
    static void filter(QAccessibleEvent *event);
    static void forward(QAccessibleEvent *event);
    static bool send(QAccessibleEvent *event);
};
