#pragma once

#include "hand/arm_drag.h"
#include "lesson/function.h"
#include "plot/graph_geometry.h"

#include <QPointF>

#include <optional>

// The graph window's figure taken by the pointer: the point on the circle turns like the arm of
// the main window (ArmDrag: the direction from the centre, counted on over whole turns), and the
// point on the curve slides along the θ axis, the angle being the pointer's θ in whole degrees.
// Points are in the layout's pixels. The layout is the one of the press: while the pointer
// holds the curve, the θ axis under it stays as it was, even when the angle leaves the view.
class GraphDrag
{
public:
    enum class Handle { None, Circle, Curve };

    // A press this close, in pixels, to the arm or the point takes it: the arm's own distance.
    static Handle handleAt(const GraphGeometry::Layout &layout, Function function, qint16 angle,
                           QPointF at);

    GraphDrag(Handle handle, const GraphGeometry::Layout &layout, qint16 pressAngle,
              QPointF press);

    // The angle for the pointer at a point, snapped to the nearest multiple of 15° when asked;
    // none until the pointer has gone startDistance pixels (Manhattan length) from the press.
    std::optional<qint16> moveTo(QPointF at, bool snapped, int startDistance);

    Handle handle() const { return m_handle; }
    qint16 pressAngle() const { return m_arm.pressAngle(); }
    bool started() const { return m_started; }

    // The θ, in whole degrees within the view, of a point's column on the plot.
    static qint16 thetaAt(const GraphGeometry::Layout &layout, double x);

private:
    Handle m_handle;
    GraphGeometry::Layout m_layout;
    QPointF m_press;
    ArmDrag m_arm;
    bool m_started = false;
};
