#pragma once

class QAccessibleEvent;

// Keeps the characters of a password box off the accessibility bus. Qt's line edit masks its
// text when asked for it, but still announces every insertion and removal with the real
// characters, which any program of the session can listen to. This filter sits in front of
// the platform's accessibility bridge and lets such events through with every character
// replaced by '*': a screen reader still hears that a character was typed or removed, never
// which one.
class MaskedTextEvents
{
public:
    // Puts the filter in front of whatever receives the accessibility events now. Safe to call
    // again: the filter is never chained to itself.
    static void install();

private:
    static void filter(QAccessibleEvent *event);
    static void forward(QAccessibleEvent *event);
};
