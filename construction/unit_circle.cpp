#include "unit_circle.h"

#include "trig/angle_math.h"
#include "platform/colours.h"
#include "platform/pen.h"

#include <cmath>

using namespace Colours;

namespace {

constexpr float kAxisHalfLength = 2640;  // 1.2 units
constexpr float kArmLength = 2420;       // 1.1 units
constexpr float kTickStep = 220;         // a tenth of a unit
constexpr float kTickHalfLength = 30;

} // namespace

UnitCircle::Points UnitCircle::geometry(qint16 angle)
{
    using AngleMath::roundHalfEven;
    const double a = AngleMath::radians(angle);
    // Minus signs turn the downward y of the surface into an upward y axis.
    return {QPointF(roundHalfEven(kArmLength * std::cos(a)),
                    roundHalfEven(-kArmLength * std::sin(a))),
            QPointF(roundHalfEven(kUnitTwips * std::cos(a)),
                    roundHalfEven(-kUnitTwips * std::sin(a)))};
}

void UnitCircle::drawCircleAxes(Pen &graph, bool bold)
{
    graph.setDrawStyle(Pen::DrawStyle::Solid);
    graph.setDrawWidth(1);
    graph.Line(-kAxisHalfLength, 0, kAxisHalfLength, 0, kAxes);
    graph.Line(0, -kAxisHalfLength, 0, kAxisHalfLength, kAxes);
    graph.setDrawWidth(bold ? kBoldWidth : 1);
    graph.Circle(0, 0, kUnitTwips, kAxes);
    graph.setDrawWidth(1);
    for (int i = -10; i <= 10; ++i)
        graph.Line(kTickStep * i, -kTickHalfLength, kTickStep * i, kTickHalfLength, kAxes);
    for (int i = -10; i <= 10; ++i)
        graph.Line(-kTickHalfLength, kTickStep * i, kTickHalfLength, kTickStep * i, kAxes);
    graph.setCurrentX(2690);
    graph.setCurrentY(0);
    graph.Print(QStringLiteral("x"));
    graph.setCurrentX(40);
    graph.setCurrentY(-2690);
    graph.Print(QStringLiteral("y"));
}

void UnitCircle::drawSin(Pen &graph, qint16 angle, bool bold)
{
    draw(graph, angle, bold, m_lastSin, Function::Sine);
}

void UnitCircle::drawCos(Pen &graph, qint16 angle, bool bold)
{
    draw(graph, angle, bold, m_lastCos, Function::Cosine);
}

void UnitCircle::drawValueLine(Pen &graph, Function function, const QPointF &P,
                               QRgb colour)
{
    // The sine line runs across from the y axis, the cosine line up or down from the x axis.
    if (function == Function::Sine)
        graph.Line(0, P.y(), P.x(), P.y(), colour);
    else
        graph.Line(P.x(), 0, P.x(), P.y(), colour);
}

void UnitCircle::draw(Pen &graph, qint16 angle, bool bold, Drawn &last, Function function)
{
    // Erase first, at the weight the lines were drawn with, then the axes, which the white
    // lines crossed, then the new arm and line.
    if (last.angle != angle || last.bold != bold) {
        const Points old = geometry(last.angle);
        graph.setDrawStyle(Pen::DrawStyle::Solid);
        graph.setDrawWidth(last.bold ? kBoldWidth : 1);
        graph.Line(0, 0, old.A.x(), old.A.y(), kErase);
        // A wide white line is solid, and covers the bold line's dots and its blue alike.
        graph.setDrawStyle(Pen::DrawStyle::Dot);
        drawValueLine(graph, function, old.P, kErase);
        if (last.bold && !bold) {
            graph.setDrawStyle(Pen::DrawStyle::Solid);
            graph.Circle(0, 0, kUnitTwips, kErase);
        }
        graph.setDrawWidth(1);
        last = {angle, bold};
    }
    drawPicture(graph, function, angle, bold);
}

void UnitCircle::drawPicture(Pen &graph, Function function, qint16 angle, bool bold)
{
    drawCircleAxes(graph, bold);
    const Points now = geometry(angle);
    graph.setDrawWidth(bold ? kBoldWidth : 1);
    graph.Line(0, 0, now.A.x(), now.A.y(), kArm);
    if (bold)
        drawValueLine(graph, function, now.P, kBoldValueLine);
    graph.setDrawWidth(1);
    graph.setDrawStyle(Pen::DrawStyle::Dot);
    drawValueLine(graph, function, now.P, kValueLine);
}
