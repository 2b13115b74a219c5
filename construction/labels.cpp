#include "labels.h"

#include "tangent.h"
#include "unit_circle.h"
#include "lesson/function_value.h"
#include "platform/colours.h"
#include "platform/pen.h"
#include "trig/angle_math.h"
#include "trig/turn_text.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Gaps between a mark and what it names, in twips.
constexpr float kGap = 40;
constexpr float kFootGap = 60;
// P's letter sits just outside the circle, turned a little ahead of the arm so that the arm,
// which runs on past the circle, never crosses it.
constexpr double kPAheadDegrees = 8;
constexpr float kPOut = 90;
// T stands right of the arm's end (1.2 units out), clear of the arm and of A.
constexpr float kTangentLabelX = 960;
// θ stands this far outside its arc.
constexpr float kAngleOut = 110;
// P's coordinates in the area's top-left corner, clear of the axes in both pictures.
constexpr QPointF kCoordinatesAt(-2800, -3250);
constexpr float kLinePitch = 255;

const QChar kMinus(0x2212);

QPointF rounded(double x, double y)
{
    return QPointF(AngleMath::roundHalfEven(x), AngleMath::roundHalfEven(y));
}

// A point at a distance and an angle from O, with the surface's downward y.
QPointF polar(double radius, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return rounded(radius * std::cos(a), -radius * std::sin(a));
}

// A text whose box lies outward from O in the direction of `degrees`.
Labels::Text outward(const QString &text, QPointF at, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    const Qt::Alignment horizontal = std::cos(a) >= -1e-9 ? Qt::AlignLeft : Qt::AlignRight;
    const Qt::Alignment vertical = std::sin(a) >= -1e-9 ? Qt::AlignBottom : Qt::AlignTop;
    return {text, at, horizontal | vertical};
}

void addArc(Labels::Marks &marks, qint16 angle, float radius)
{
    const int sweep = TurnText::arcSweep(angle);
    const int steps = (std::abs(sweep) + Labels::kArcStepDegrees - 1) / Labels::kArcStepDegrees;
    QPointF from = polar(radius, 0);
    for (int i = 1; i <= steps; ++i) {
        const int degrees = i == steps ? sweep
                                       : (sweep < 0 ? -1 : 1) * i * Labels::kArcStepDegrees;
        const QPointF to = polar(radius, degrees);
        marks.arc.push_back({from, to});
        from = to;
    }
    if (angle == 0)
        return;
    // θ beside the middle of the arc (of a whole circle, at 45°), outward.
    const double middle = sweep % 360 == 0 ? 45 : sweep / 2.0;
    marks.texts.push_back(
        outward(TurnText::format(angle), polar(radius + kAngleOut, middle), middle));
}

void addCoordinates(Labels::Marks &marks, qint16 angle, Labels::Readings readings)
{
    const QStringList lines = Labels::coordinates(angle, readings);
    for (int i = 0; i < lines.size(); ++i)
        marks.texts.push_back({lines.at(i), kCoordinatesAt + QPointF(0, i * kLinePitch),
                               Qt::AlignLeft | Qt::AlignTop});
}

void addAxisMarks(Labels::Marks &marks, float unit, float xOneGap)
{
    const QString one = QStringLiteral("1");
    const QString minusOne = kMinus + one;
    marks.texts.push_back({QStringLiteral("O"), QPointF(-kGap, kGap), Qt::AlignRight | Qt::AlignTop});
    marks.texts.push_back({one, QPointF(unit + xOneGap, kGap), Qt::AlignTop
                           | (xOneGap > 0 ? Qt::AlignLeft : Qt::AlignRight)});
    marks.texts.push_back({minusOne, QPointF(-unit - kGap, kGap), Qt::AlignRight | Qt::AlignTop});
    // Right of the y axis: its left side is where the value's name stands.
    marks.texts.push_back({one, QPointF(kGap + 10, -unit - 20), Qt::AlignLeft | Qt::AlignBottom});
    marks.texts.push_back({minusOne, QPointF(kGap + 10, unit + 20), Qt::AlignLeft | Qt::AlignTop});
}

void addP(Labels::Marks &marks, qint16 angle, float unit)
{
    const double ahead = double(angle) + kPAheadDegrees;
    marks.texts.push_back(outward(QStringLiteral("P"), polar(unit + kPOut, ahead), ahead));
}

} // namespace

QStringList Labels::coordinates(qint16 angle, Readings readings)
{
    QStringList lines = {tr("P(cos θ, sin θ)")};
    if (!readings.valuesShown)
        return lines;
    const FunctionValue::Form form =
        readings.exactForms ? FunctionValue::Form::Exact : FunctionValue::Form::Decimal;
    using Place = FunctionValue::Place;
    lines << QStringLiteral("= (%1, %2)")
                 .arg(FunctionValue(Function::Cosine, angle).text(Place::Screen, form),
                      FunctionValue(Function::Sine, angle).text(Place::Screen, form));
    return lines;
}

Labels::Marks Labels::marks(Function function, qint16 angle, Readings readings)
{
    Marks marks;
    if (function == Function::Tangent) {
        const float unit = Tangent::kUnitTwips;
        // "1" stands left of x = 1, where A stands right of it.
        addAxisMarks(marks, unit, -kGap);
        marks.texts.push_back({QStringLiteral("A"), QPointF(unit + kGap, kGap),
                               Qt::AlignLeft | Qt::AlignTop});
        addP(marks, angle, unit);
        if (FunctionValue::isDefined(Function::Tangent, angle)) {
            const float T = Tangent::geometry(angle).T;
            marks.texts.push_back(
                {QStringLiteral("T"), QPointF(kTangentLabelX, T), Qt::AlignLeft | Qt::AlignVCenter});
            marks.texts.push_back({tr("tan θ"), QPointF(-kFootGap, T - 20),
                                   Qt::AlignRight | Qt::AlignBottom});
        }
        addArc(marks, angle, kTangentArcRadius);
    } else {
        const float unit = UnitCircle::kUnitTwips;
        addAxisMarks(marks, unit, kGap);
        addP(marks, angle, unit);
        const QPointF P = UnitCircle::geometry(angle).P;
        if (function == Function::Sine) {
            // Across the y axis from P, just above the line, so that the line stays clear.
            const bool right = P.x() >= 0;
            marks.texts.push_back({tr("sin θ"), QPointF(right ? -kFootGap : kFootGap, P.y() - 20),
                                   (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom});
        } else {
            // Across the x axis from P, inside the circle; next to O, outside the foot.
            const bool below = P.y() <= 0;
            const bool nearO = std::abs(P.x()) < 600;
            const bool toRight = nearO ? P.x() >= 0 : P.x() < 0;
            marks.texts.push_back(
                {tr("cos θ"), QPointF(P.x() + (toRight ? kGap : -kGap), below ? kGap : -kGap),
                 (toRight ? Qt::AlignLeft : Qt::AlignRight)
                     | (below ? Qt::AlignTop : Qt::AlignBottom)});
        }
        addArc(marks, angle, kUnitCircleArcRadius);
    }
    addCoordinates(marks, angle, readings);
    return marks;
}

Labels::Marks Labels::angleArc(Function function, qint16 angle)
{
    Marks marks;
    addArc(marks, angle,
           function == Function::Tangent ? kTangentArcRadius : kUnitCircleArcRadius);
    return marks;
}

QPointF Labels::topLeft(QPointF at, Qt::Alignment anchor, QSizeF size)
{
    double x = at.x();
    double y = at.y();
    if (anchor & Qt::AlignRight)
        x -= size.width();
    else if (anchor & Qt::AlignHCenter)
        x -= size.width() / 2;
    if (anchor & Qt::AlignBottom)
        y -= size.height();
    else if (anchor & Qt::AlignVCenter)
        y -= size.height() / 2;
    // Whole twips, so that a text drawn again lands on the same pixels.
    return QPointF(std::round(x), std::round(y));
}

void Labels::drawMarks(Pen &pen, const Marks &marks, QRgb textColour, QRgb arcColour)
{
    // No marks leave the pen as the construction left it.
    if (marks.texts.isEmpty() && marks.arc.isEmpty())
        return;
    pen.setDrawStyle(Pen::DrawStyle::Solid);
    pen.setDrawWidth(1);
    for (const Segment &segment : marks.arc)
        pen.Line(float(segment.from.x()), float(segment.from.y()), float(segment.to.x()),
                 float(segment.to.y()), arcColour);
    pen.setTextColour(textColour);
    for (const Text &text : marks.texts) {
        const QPointF corner = topLeft(text.at, text.anchor, pen.textSize(text.text));
        pen.setCurrentX(float(corner.x()));
        pen.setCurrentY(float(corner.y()));
        pen.Print(text.text);
    }
    pen.setTextColour(Colours::kPrint);
}

void Labels::drawMarks(Pen &pen, const Marks &marks)
{
    drawMarks(pen, marks, Colours::kPrint, Colours::kAngleArc);
}

void Labels::erase(Pen &pen, const Marks &next)
{
    // Only what is not drawn again goes: a mark that stays is drawn over whatever the white
    // of its neighbours took, as the construction is.
    Marks gone;
    for (const Text &text : std::as_const(m_drawn.texts)) {
        if (!next.texts.contains(text))
            gone.texts.push_back(text);
    }
    for (const Segment &segment : std::as_const(m_drawn.arc)) {
        if (!next.arc.contains(segment))
            gone.arc.push_back(segment);
    }
    drawMarks(pen, gone, Colours::kErase, Colours::kErase);
    m_drawn = Marks();
}

void Labels::draw(Pen &pen, const Marks &marks)
{
    drawMarks(pen, marks);
    m_drawn = marks;
}
