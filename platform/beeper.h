#pragma once

// The audible beep, behind a seam that tests replace with a counting one.
class Beeper
{
public:
    virtual ~Beeper() = default;
    virtual void beep();
};
