#pragma once

class QAccessibleEvent;

// Makes a change of a control's accessible description or name heard. Qt's bridge to the
// accessibility bus announces such a change with a reference to the control where the new text
// belongs, and a screen reader speaks what the event carries: Orca presents the event's data
// when the description of the control with the focus changes, and fails on a change of name
// without it. This filter sits in front of the bridge and sends either change itself, with the
// new text as the event's data, over the bridge's own connection; without a bridge on the bus
// it lets the event through unchanged.
class DescriptionEvents
{
public:
    // Puts the filter in front of whatever receives the accessibility events now, once for
    // the whole program.
    static void install();
    // While quiet (the angle turning by itself, the arm dragged), the changes of text, value
    // and name that follow every step are not sent: a screen reader would take hundreds a
    // second and fall seconds behind. Descriptions still go, and so does a change of name of
    // the control with the focus.
    static void setQuiet(bool quiet);

private:
    static void filter(QAccessibleEvent *event);
    static void forward(QAccessibleEvent *event);
    static bool send(QAccessibleEvent *event);
    static bool isStepChatter(const QAccessibleEvent *event);
};
