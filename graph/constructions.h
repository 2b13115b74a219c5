#pragma once

#include "tangent.h"
#include "unit_circle.h"
#include "lesson/function.h"

// The one place that picks the construction for a function. Each construction remembers the
// angle it last drew, so that it can erase that arm before drawing the new one.
class Constructions
{
public:
    void draw(DrawingSurface &surface, Function function, qint16 angle);

    const UnitCircle &unitCircle() const { return m_unitCircle; }
    const Tangent &tangent() const { return m_tangent; }

private:
    UnitCircle m_unitCircle;
    Tangent m_tangent;
};
