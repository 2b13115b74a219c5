#include "tangent.h"

#include "trig/angle_math.h"
#include "platform/colours.h"
#include "unit_circle.h"
#include "platform/pen.h"

#include <cmath>

using namespace Colours;

namespace {

constexpr float kXAxisHalfLength = 1875; // 2.5 units
constexpr float kArmX = 900;             // 1.2 units
constexpr float kTickHalfLength = 30;
constexpr int kEraseWidth = 3;

} // namespace

Tangent::Points Tangent::geometry(qint16 angle)
{
    using AngleMath::roundHalfEven;
    const double slope = std::tan(AngleMath::radians(angle));
    return {QPointF(kArmX, roundHalfEven(-kArmX * slope)),
            float(roundHalfEven(-kUnitTwips * slope))};
}

void Tangent::drawTanAxes(Pen &graph)
{
    const float unit = kUnitTwips;
    graph.setDrawStyle(Pen::DrawStyle::Solid);
    graph.setDrawWidth(1);
    graph.Line(-kXAxisHalfLength, 0, kXAxisHalfLength, 0, kTangentAxes);
    graph.Line(0, -kYAxisHalfLength, 0, kYAxisHalfLength, kTangentAxes);
    graph.setDrawStyle(Pen::DrawStyle::Dot);
    graph.Circle(0, 0, unit, kTangentAxes);
    graph.setDrawStyle(Pen::DrawStyle::Solid);
    graph.Line(unit, kYAxisHalfLength, unit, -kYAxisHalfLength, kTangentAxes);
    for (int i = -2; i <= 2; ++i)
        graph.Line(unit * i, -kTickHalfLength, unit * i, kTickHalfLength, kTangentAxes);
    for (int i = -4; i <= 4; ++i)
        graph.Line(-kTickHalfLength, unit * i, kTickHalfLength, unit * i, kTangentAxes);
    graph.setCurrentX(1885);
    graph.setCurrentY(0);
    graph.Print(QStringLiteral("x"));
    graph.setCurrentX(40);
    graph.setCurrentY(-kYAxisHalfLength);
    graph.Print(QStringLiteral("y"));
}

void Tangent::drawTan(Pen &graph, qint16 angle, bool bold)
{
    if (m_lastTanAngle != angle || m_lastBold != bold) {
        // Three pixels wide, so the white covers the old arm, its extension and the dotted
        // height line whichever way and at whichever weight they were drawn.
        static_assert(kEraseWidth >= UnitCircle::kBoldWidth);
        graph.setDrawWidth(kEraseWidth);
        if (AngleMath::isUpright(m_lastTanAngle) && m_lastBold) {
            // A bold upright arm is wider than the y axis under it.
            const float end = std::sin(AngleMath::radians(m_lastTanAngle)) > 0 ? -kYAxisHalfLength
                                                                               : kYAxisHalfLength;
            graph.setDrawStyle(Pen::DrawStyle::Solid);
            graph.Line(0, end, 0, 0, kErase);
        } else if (!AngleMath::isUpright(m_lastTanAngle)) {
            const Points old = geometry(m_lastTanAngle);
            graph.setDrawStyle(Pen::DrawStyle::Solid);
            graph.Line(0, 0, old.E.x(), old.E.y(), kErase);
            graph.Line(-old.E.x(), -old.E.y(), 0, 0, kErase);
            graph.setDrawStyle(Pen::DrawStyle::Dot);
            graph.Line(0, old.T, kUnitTwips, old.T, kErase);
        }
        // A thin upright arm lies on the y axis, which the axes drawn next cover.
        m_lastTanAngle = angle;
        m_lastBold = bold;
    }
    drawPicture(graph, angle, bold);
}

void Tangent::drawPicture(Pen &graph, qint16 angle, bool bold)
{
    drawTanAxes(graph);
    const int width = bold ? UnitCircle::kBoldWidth : 1;
    graph.setDrawWidth(width);

    const double a = AngleMath::radians(angle);
    if (AngleMath::isUpright(angle)) {
        const float end = std::sin(a) > 0 ? -kYAxisHalfLength : kYAxisHalfLength;
        graph.setDrawStyle(Pen::DrawStyle::Solid);
        graph.Line(0, end, 0, 0, kArm);
        graph.setDrawWidth(1);
        return;
    }
    const Points now = geometry(angle);
    graph.setDrawStyle(Pen::DrawStyle::Solid);
    if (std::cos(a) < 0) {
        // Pointing into the left half: the arm itself, then its dotted extension through
        // the origin out to the tangent line.
        // Bold or not, the extension stays a thin dotted line.
        graph.Line(0, 0, -now.E.x(), -now.E.y(), kArm);
        graph.setDrawStyle(Pen::DrawStyle::Dot);
        graph.setDrawWidth(1);
    }
    graph.Line(0, 0, now.E.x(), now.E.y(), kArm);
    if (bold) {
        graph.setDrawStyle(Pen::DrawStyle::Solid);
        graph.setDrawWidth(width);
        graph.Line(0, now.T, kUnitTwips, now.T, kBoldValueLine);
        graph.setDrawWidth(1);
    }
    graph.setDrawStyle(Pen::DrawStyle::Dot);
    graph.Line(0, now.T, kUnitTwips, now.T, kValueLine);
}
