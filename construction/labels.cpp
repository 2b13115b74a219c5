#include "labels.h"

#include "constructions.h"
#include "tangent.h"
#include "unit_circle.h"
#include "lesson/function_value.h"
#include "platform/colours.h"
#include "platform/pen.h"
#include "trig/angle_math.h"
#include "trig/plane_geometry.h"
#include "trig/turn_text.h"

#include <QCoreApplication>
#include <QLineF>

#include <cmath>

namespace {

// Gaps between a mark and what it names, in twips.
constexpr float kGap = 40;
constexpr float kFootGap = 60;
// A name beside its value line stands this far off the line.
constexpr float kLineGap = 20;
constexpr float kFarLineGap = 180;
// P's letter sits just outside the circle, turned a little ahead of the arm so that the arm,
// which runs on past the circle, never crosses it; when that place is taken, behind the arm
// or farther round or out.
constexpr double kPTurns[] = {8, -8, 16, -16, 26, -26, 40, -40};
constexpr float kPOut[] = {90, 260};
// T stands right of the arm's end (1.2 units out), clear of the arm and of A.
constexpr float kTangentLabelX = 960;
// θ stands this far outside its arc, farther when the nearer place is taken.
constexpr float kAngleOut[] = {110, 260, 480, 800, 1200};
// The axes' ticks reach this far either side of their axis, their ink a little farther: a
// name kGap off an axis is clear of it.
constexpr float kTickReach = 37;
// P's coordinates in the area's top-left corner, clear of the axes in both pictures (or in
// another corner, the same distance in from its edges).
constexpr QPointF kCoordinatesAt(-2800, -3250);
constexpr float kLinePitch = 255;

const QChar kMinus(0x2212);

constexpr Qt::Alignment kLeftTop = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kLeftBottom = Qt::AlignLeft | Qt::AlignBottom;
constexpr Qt::Alignment kRightTop = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kRightBottom = Qt::AlignRight | Qt::AlignBottom;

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

QPointF polarFrom(QPointF centre, double radius, double degrees)
{
    return centre + polar(radius, degrees);
}

// A text whose box lies outward from O in the direction of `degrees`, by a corner.
Labels::Text outward(const QString &text, QPointF at, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    const Qt::Alignment horizontal = std::cos(a) >= -1e-9 ? Qt::AlignLeft : Qt::AlignRight;
    const Qt::Alignment vertical = std::sin(a) >= -1e-9 ? Qt::AlignBottom : Qt::AlignTop;
    return {text, at, horizontal | vertical};
}

// A text whose box lies off `at` in the direction of `degrees`, by a corner or the middle of
// an edge, whichever faces the point: the eight places a map puts a name around its town.
Labels::Text around(const QString &text, QPointF at, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const Qt::Alignment horizontal = c > 0.38 ? Qt::AlignLeft
                                   : c < -0.38 ? Qt::AlignRight
                                               : Qt::AlignHCenter;
    const Qt::Alignment vertical = s > 0.38 ? Qt::AlignBottom
                                 : s < -0.38 ? Qt::AlignTop
                                             : Qt::AlignVCenter;
    return {text, at, horizontal | vertical};
}

// The eight places around a point, a gap away, the nearest to `degrees` first.
void addAround(QList<Labels::Text> &places, const QString &text, QPointF point, double gap,
               double degrees)
{
    for (const double turn : {0, 45, -45, 90, -90, 135, -135, 180})
        places.push_back(around(text, polarFrom(point, gap, degrees + turn), degrees + turn));
}

// What a mark must keep clear of: lines (with how far), and the boxes of the marks placed
// before it, all inside the area.
struct Obstacles {
    struct Line {
        QLineF line;
        double reach = Labels::kClearance; // how far either side of the line is taken
    };
    QList<Line> lines;
    QList<QRectF> boxes;
    QRectF area;
};

bool isClear(const QRectF &box, const Obstacles &obstacles)
{
    const double c = Labels::kClearance;
    if (!obstacles.area.contains(box))
        return false;
    for (const Obstacles::Line &line : obstacles.lines) {
        const double r = line.reach;
        if (PlaneGeometry::meets(line.line, box.adjusted(-r, -r, r, r)))
            return false;
    }
    const QRectF kept = box.adjusted(-c, -c, c, c);
    for (const QRectF &other : obstacles.boxes) {
        if (kept.intersects(other))
            return false;
    }
    return true;
}

// Places marks one by one, each at the first of its places that is clear.
class Placer
{
public:
    Placer(Labels::Marks &marks, const Labels::Measure &measure, Obstacles obstacles)
        : m_marks(marks)
        , m_measure(measure)
        , m_obstacles(std::move(obstacles))
    {
        for (const Labels::Segment &segment : std::as_const(marks.arc))
            m_obstacles.lines.push_back({QLineF(segment.from, segment.to)});
    }

    // The marks placed last go on the end of the list.
    void finish()
    {
        m_marks.texts.append(m_last);
        m_last.clear();
    }

    // The first clear place, or the first place of all when none is: a mark is never left out.
    // A mark placed `last` keeps its place among the others and comes last in the list, in
    // the order the marks are drawn and an SVG page lists them.
    void place(const QList<Labels::Text> &places, bool last = false)
    {
        if (places.isEmpty())
            return;
        for (const Labels::Text &text : places) {
            const QRectF box = Labels::box(text, m_measure);
            if (isClear(box, m_obstacles)) {
                take(text, box, last);
                return;
            }
        }
        take(places.constFirst(), Labels::box(places.constFirst(), m_measure), last);
    }

    // Marks that stand together (the lines of a block): the first choice where all are clear.
    void placeTogether(const QList<QList<Labels::Text>> &choices, bool last)
    {
        for (const QList<Labels::Text> &texts : choices) {
            Obstacles tried = m_obstacles;
            bool clear = true;
            for (const Labels::Text &text : texts) {
                const QRectF box = Labels::box(text, m_measure);
                clear = clear && isClear(box, tried);
                tried.boxes.push_back(box);
            }
            if (clear) {
                for (const Labels::Text &text : texts)
                    take(text, Labels::box(text, m_measure), last);
                return;
            }
        }
        if (!choices.isEmpty()) {
            for (const Labels::Text &text : choices.constFirst())
                take(text, Labels::box(text, m_measure), last);
        }
    }

private:
    void take(const Labels::Text &text, const QRectF &box, bool last)
    {
        (last ? m_last : m_marks.texts).push_back(text);
        m_obstacles.boxes.push_back(box);
    }

    Labels::Marks &m_marks;
    QList<Labels::Text> m_last;
    const Labels::Measure &m_measure;
    Obstacles m_obstacles;
};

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
}

// θ beside the middle of the arc (of a whole circle, at 45°), outward; then at other points of
// the arc and farther out, and at last anywhere round O.
QList<Labels::Text> anglePlaces(qint16 angle, float radius)
{
    QList<Labels::Text> places;
    if (angle == 0)
        return places;
    const QString text = TurnText::format(angle);
    const int sweep = TurnText::arcSweep(angle);
    const bool whole = sweep % 360 == 0;
    const double middle = whole ? 45 : sweep / 2.0;
    // Within the angle first, however far out; then anywhere round O.
    for (const float out : kAngleOut) {
        for (const double share : {0.5, 0.3, 0.7, 0.15, 0.85}) {
            const double along = whole ? middle + (share - 0.5) * 360 : sweep * share;
            places.push_back(outward(text, polar(radius + out, along), along));
        }
    }
    for (const float out : kAngleOut) {
        for (int turn = 45; turn < 360; turn += 45)
            places.push_back(around(text, polar(radius + out, middle + turn), middle + turn));
    }
    return places;
}

// A value line's name: first at its preferred place, then on either side of the line at its
// ends and middle, near and then farther off.
QList<Labels::Text> lineNamePlaces(const QString &text, const QList<Labels::Text> &preferred,
                                   QLineF line)
{
    QList<Labels::Text> places = preferred;
    const bool flat = std::abs(line.dy()) <= std::abs(line.dx());
    for (const float gap : {kLineGap + 20, kFarLineGap, 2 * kFarLineGap + 40}) {
        for (const double share : {0.5, 0.0, 1.0, 0.25, 0.75}) {
            const QPointF at = line.pointAt(share);
            if (flat) {
                places.push_back({text, at - QPointF(0, gap), Qt::AlignHCenter | Qt::AlignBottom});
                places.push_back({text, at + QPointF(0, gap), Qt::AlignHCenter | Qt::AlignTop});
            } else {
                places.push_back({text, at - QPointF(gap, 0), Qt::AlignRight | Qt::AlignVCenter});
                places.push_back({text, at + QPointF(gap, 0), Qt::AlignLeft | Qt::AlignVCenter});
            }
        }
    }
    // Beyond its ends, in line with it, near and then past the arc round O.
    for (const float gap : {kFootGap, 2 * kFarLineGap + 60}) {
        const QPointF step = flat ? QPointF(gap, 0) : QPointF(0, gap);
        const bool forward = flat ? line.dx() >= 0 : line.dy() >= 0;
        const QPointF start = line.p1() + (forward ? -step : step);
        const QPointF end = line.p2() + (forward ? step : -step);
        const Qt::Alignment before = flat ? (forward ? Qt::AlignRight : Qt::AlignLeft)
                                          : (forward ? Qt::AlignBottom : Qt::AlignTop);
        const Qt::Alignment after = flat ? (forward ? Qt::AlignLeft : Qt::AlignRight)
                                         : (forward ? Qt::AlignTop : Qt::AlignBottom);
        const Qt::Alignment across[] = {flat ? Qt::AlignBottom : Qt::AlignRight,
                                        flat ? Qt::AlignTop : Qt::AlignLeft};
        for (const Qt::Alignment side : across) {
            places.push_back({text, start, before | side});
            places.push_back({text, end, after | side});
        }
    }
    // The line may be a point (sin θ at 0°): all round its ends.
    addAround(places, text, line.p1(), kFootGap + 20, 90);
    addAround(places, text, line.p2(), kFootGap + 20, 90);
    return places;
}

// In the area's top-left corner, a line under the other; where the arm runs through them
// there, in another corner.
void addCoordinates(Placer &placer, qint16 angle, Labels::Readings readings)
{
    const QStringList lines = Labels::coordinates(angle, readings);
    const double bottom = -kCoordinatesAt.y() - lines.size() * kLinePitch;
    QList<QList<Labels::Text>> choices;
    for (const QPointF corner : {kCoordinatesAt, QPointF(kCoordinatesAt.x(), bottom),
                                 QPointF(-kCoordinatesAt.x(), kCoordinatesAt.y()),
                                 QPointF(-kCoordinatesAt.x(), bottom)}) {
        const Qt::Alignment side = corner.x() < 0 ? Qt::AlignLeft : Qt::AlignRight;
        QList<Labels::Text> texts;
        for (int i = 0; i < lines.size(); ++i)
            texts.push_back({lines.at(i), corner + QPointF(0, i * kLinePitch), side | Qt::AlignTop});
        choices.push_back(texts);
    }
    placer.placeTogether(choices, true);
}

// O in the quadrant below left, else any other; the axes' 1 and −1 on one side of their axis,
// else the other.
void addAxisMarks(Placer &placer, float unit, float xOneGap)
{
    const QString one = QStringLiteral("1");
    const QString minusOne = kMinus + one;
    const QString o = QStringLiteral("O");
    placer.place({{o, QPointF(-kGap, kGap), kRightTop}, {o, QPointF(kGap, kGap), kLeftTop},
                  {o, QPointF(-kGap, -kGap), kRightBottom}, {o, QPointF(kGap, -kGap), kLeftBottom}});
    // Each outside the circle, then inside it, where the aids' texts at the axes' ends or the
    // arm leave no room outside.
    const Qt::Alignment oneSide = xOneGap > 0 ? Qt::AlignLeft : Qt::AlignRight;
    const Qt::Alignment oneInside = xOneGap > 0 ? Qt::AlignRight : Qt::AlignLeft;
    placer.place({{one, QPointF(unit + xOneGap, kGap), Qt::AlignTop | oneSide},
                  {one, QPointF(unit + xOneGap, -kGap), Qt::AlignBottom | oneSide},
                  {one, QPointF(unit - xOneGap, kGap), Qt::AlignTop | oneInside},
                  {one, QPointF(unit - xOneGap, -kGap), Qt::AlignBottom | oneInside}});
    placer.place({{minusOne, QPointF(-unit - kGap, kGap), kRightTop},
                  {minusOne, QPointF(-unit - kGap, -kGap), kRightBottom},
                  {minusOne, QPointF(-unit + kGap, kGap), kLeftTop},
                  {minusOne, QPointF(-unit + kGap, -kGap), kLeftBottom}});
    // Right of the y axis: its left side is where the value's name stands.
    placer.place({{one, QPointF(kGap + 10, -unit - 20), kLeftBottom},
                  {one, QPointF(-kGap - 10, -unit - 20), kRightBottom},
                  {one, QPointF(kGap + 10, -unit + 20), kLeftTop},
                  {one, QPointF(-kGap - 10, -unit + 20), kRightTop}});
    placer.place({{minusOne, QPointF(kGap + 10, unit + 20), kLeftTop},
                  {minusOne, QPointF(-kGap - 10, unit + 20), kRightTop},
                  {minusOne, QPointF(kGap + 10, unit - 20), kLeftBottom},
                  {minusOne, QPointF(-kGap - 10, unit - 20), kRightBottom}});
}

void addP(Placer &placer, qint16 angle, float unit)
{
    QList<Labels::Text> places;
    for (const float out : kPOut) {
        for (const double turn : kPTurns) {
            const double ahead = double(angle) + turn;
            places.push_back(outward(QStringLiteral("P"), polar(unit + out, ahead), ahead));
        }
    }
    placer.place(places);
}

// The lines every mark keeps clear of: the arm and the value line, the axes with their
// ticks, across the whole area; and the value line itself, null where there is none.
Obstacles linesOf(Function function, qint16 angle, QLineF *valueLine)
{
    const QSizeF area = Constructions::kAreaTwips;
    Obstacles obstacles;
    obstacles.area = QRectF(QPointF(-area.width() / 2, -area.height() / 2), area);
    obstacles.lines = {{QLineF(obstacles.area.left(), 0, obstacles.area.right(), 0), kTickReach},
                       {QLineF(0, obstacles.area.top(), 0, obstacles.area.bottom()), kTickReach}};
    if (function == Function::Tangent) {
        const float unit = Tangent::kUnitTwips;
        obstacles.lines.push_back({QLineF(unit, obstacles.area.top(), unit, obstacles.area.bottom())});
        if (FunctionValue::isDefined(Function::Tangent, angle)) {
            const Tangent::Points now = Tangent::geometry(angle);
            // The arm and its run through O, dotted or not, both ways.
            obstacles.lines.push_back({QLineF(-now.E, now.E)});
            *valueLine = QLineF(0, now.T, unit, now.T);
            obstacles.lines.push_back({*valueLine});
        } else {
            const double end = std::sin(AngleMath::radians(angle)) > 0 ? -Tangent::kYAxisHalfLength
                                                                       : Tangent::kYAxisHalfLength;
            obstacles.lines.push_back({QLineF(0, 0, 0, end)});
        }
    } else {
        const UnitCircle::Points now = UnitCircle::geometry(angle);
        obstacles.lines.push_back({QLineF(QPointF(), now.A)});
        *valueLine = function == Function::Sine ? QLineF(0, now.P.y(), now.P.x(), now.P.y())
                                                : QLineF(now.P.x(), 0, now.P.x(), now.P.y());
        obstacles.lines.push_back({*valueLine});
    }
    return obstacles;
}

// The aids are drawn before the marks and stay where they are: their lines are kept clear of
// as the construction's are, their texts as the boxes of marks already placed.
void addAids(Obstacles &obstacles, const Overlay::Items &aids, const Labels::Measure &measure)
{
    for (const Overlay::Line &line : aids.lines)
        obstacles.lines.push_back({QLineF(line.from, line.to)});
    for (const Overlay::Text &text : aids.texts)
        obstacles.boxes.push_back(Labels::box({text.text, text.at, text.anchor}, measure));
}

} // namespace

QRectF Labels::box(const Text &text, const Measure &measure)
{
    const QSizeF size = measure(text.text);
    return QRectF(topLeft(text.at, text.anchor, size), size);
}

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

Labels::Marks Labels::marks(Function function, qint16 angle, Readings readings, Pen &pen,
                            const Overlay::Items &aids)
{
    return marks(
        function, angle, readings, [&pen](const QString &text) { return pen.textSize(text); },
        aids);
}

Labels::Marks Labels::marks(Function function, qint16 angle, Readings readings,
                            const Measure &measure, const Overlay::Items &aids)
{
    const bool tangent = function == Function::Tangent;
    const float unit = tangent ? Tangent::kUnitTwips : UnitCircle::kUnitTwips;
    QLineF valueLine;
    Obstacles obstacles = linesOf(function, angle, &valueLine);
    addAids(obstacles, aids, measure);
    const bool defined = !tangent || FunctionValue::isDefined(Function::Tangent, angle);

    Marks marks;
    addArc(marks, angle, tangent ? kTangentArcRadius : kUnitCircleArcRadius);
    Placer placer(marks, measure, obstacles);
    // The fixed marks first, so that the ones that follow the angle move round them.
    addCoordinates(placer, angle, readings);
    addAxisMarks(placer, unit, tangent ? -kGap : kGap);
    if (tangent)
        placer.place({{QStringLiteral("A"), QPointF(unit + kGap, kGap), kLeftTop},
                      {QStringLiteral("A"), QPointF(unit + kGap, -kGap), kLeftBottom}});
    addP(placer, angle, unit);
    // T beyond the y axis's ends is off the area, and so are its marks.
    if (tangent && defined && std::abs(valueLine.y1()) <= Tangent::kYAxisHalfLength) {
        const float T = float(valueLine.y1());
        const QString t = QStringLiteral("T");
        QList<Labels::Text> places = {{t, QPointF(kTangentLabelX, T), Qt::AlignLeft | Qt::AlignVCenter},
                                      {t, QPointF(kTangentLabelX, T - kGap), kLeftBottom},
                                      {t, QPointF(kTangentLabelX, T + kGap), kLeftTop}};
        addAround(places, t, QPointF(unit, T), kFootGap + 20, 0);
        placer.place(places);
        const QString name = tr("tan θ");
        placer.place(lineNamePlaces(
            name,
            {{name, QPointF(-kFootGap, T - kLineGap), kRightBottom},
             {name, QPointF(-kFootGap, T + kLineGap), kRightTop}},
            valueLine));
    } else if (function == Function::Sine) {
        // Across the y axis from P, just above the line, so that the line stays clear.
        const QPointF P = valueLine.p2();
        const bool right = P.x() >= 0;
        const QString name = tr("sin θ");
        const Qt::Alignment across = right ? Qt::AlignRight : Qt::AlignLeft;
        const float x = right ? -kFootGap : kFootGap;
        placer.place(lineNamePlaces(name,
                                    {{name, QPointF(x, P.y() - kLineGap), across | Qt::AlignBottom},
                                     {name, QPointF(x, P.y() + kLineGap), across | Qt::AlignTop}},
                                    valueLine));
    } else if (function == Function::Cosine) {
        // Across the x axis from P, inside the circle; next to O, outside the foot.
        const QPointF P = valueLine.p2();
        const bool below = P.y() <= 0;
        const bool nearO = std::abs(P.x()) < 600;
        const bool toRight = nearO ? P.x() >= 0 : P.x() < 0;
        const QString name = tr("cos θ");
        const Qt::Alignment vertical = below ? Qt::AlignTop : Qt::AlignBottom;
        const float y = below ? kGap : -kGap;
        placer.place(lineNamePlaces(
            name,
            {{name, QPointF(P.x() + (toRight ? kGap : -kGap), y),
              (toRight ? Qt::AlignLeft : Qt::AlignRight) | vertical},
             {name, QPointF(P.x() + (toRight ? -kGap : kGap), y),
              (toRight ? Qt::AlignRight : Qt::AlignLeft) | vertical}},
            valueLine));
    }
    placer.place(anglePlaces(angle, tangent ? kTangentArcRadius : kUnitCircleArcRadius));
    placer.finish();
    return marks;
}

Labels::Marks Labels::angleArc(Function function, qint16 angle, Pen &pen,
                               const Overlay::Items &aids)
{
    const Measure measure = [&pen](const QString &text) { return pen.textSize(text); };
    QLineF valueLine;
    Marks marks;
    const float radius = function == Function::Tangent ? kTangentArcRadius : kUnitCircleArcRadius;
    addArc(marks, angle, radius);
    Obstacles obstacles = linesOf(function, angle, &valueLine);
    addAids(obstacles, aids, measure);
    Placer placer(marks, measure, obstacles);
    placer.place(anglePlaces(angle, radius));
    placer.finish();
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
