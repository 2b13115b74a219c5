#pragma once

#include "tangent.h"
#include "unit_circle.h"
#include "lesson/function.h"

// The one place that picks the construction for a function. Each construction remembers the
// angle it last drew, so that it can erase that arm before drawing the new one.
class Constructions
{
public:
    void draw(Pen &pen, Function function, qint16 angle);
    // The picture of a function on an empty page: no erasing, and no angle remembered.
    static void drawPicture(Pen &pen, Function function, qint16 angle);

    const UnitCircle &unitCircle() const { return m_unitCircle; }
    const Tangent &tangent() const { return m_tangent; }

private:
    UnitCircle m_unitCircle;
    Tangent m_tangent;
};
