#include "quadrant_signs.h"

#include "platform/colours.h"
#include "trig/radian_text.h"

namespace {

const QChar kMinus(0x2212);

// Where the texts stand in each picture, in twips: the quadrants' signs at the corners'
// edges nearest the x axis for the tangent, whose arm runs up and down the area, and under
// and over the circle for sine and cosine; the axes' angles beside the axes' ends, those of
// the y axis between the circle and the labels' P(cos θ, sin θ) in a corner.
struct Places {
    float signsX;
    float signsY;
    float xAxisEnd;
    float yAxisEnd;
};
constexpr Places kUnitCircle{2850, 2380, 2640, 2700};
constexpr Places kTangent{2850, 1500, 1875, 2700};
constexpr float kAxisGap = 60;
// An axis's angle in radians stands a line under its degrees, as on the graph's θ axis.
constexpr float kLinePitch = 255;

} // namespace

int QuadrantSigns::quadrant(qint16 angle)
{
    const int a = ((int(angle) % 360) + 360) % 360;
    return a % 90 == 0 ? 0 : a / 90 + 1;
}

QString QuadrantSigns::signs(int quadrant)
{
    const auto mark = [](bool positive) { return positive ? QChar(u'+') : kMinus; };
    const bool sinPositive = quadrant == 1 || quadrant == 2;
    const bool cosPositive = quadrant == 1 || quadrant == 4;
    return QStringLiteral("sin %1, cos %2, tan %3")
        .arg(mark(sinPositive), mark(cosPositive), mark(sinPositive == cosPositive));
}

Overlay::Items QuadrantSigns::items(Function function, qint16 angle)
{
    const Places &at = function == Function::Tangent ? kTangent : kUnitCircle;
    const int current = quadrant(angle);
    Overlay::Items items;
    const auto add = [&](int quadrant, float x, float y, Qt::Alignment anchor) {
        items.texts.push_back({signs(quadrant), QPointF(x, y), anchor,
                               quadrant == current ? Colours::kSignsCurrent : Colours::kSigns});
    };
    add(1, at.signsX, -at.signsY, Qt::AlignRight | Qt::AlignBottom);
    add(2, -at.signsX, -at.signsY, Qt::AlignLeft | Qt::AlignBottom);
    add(3, -at.signsX, at.signsY, Qt::AlignLeft | Qt::AlignTop);
    add(4, at.signsX, at.signsY, Qt::AlignRight | Qt::AlignTop);

    // The degrees and, a line under them, the radians; a block anchored by its bottom ends on
    // its point with the radians.
    const auto axis = [&](int degrees, float x, float y, Qt::Alignment anchor) {
        const float top = (anchor & Qt::AlignBottom) ? y - kLinePitch : y;
        items.texts.push_back(
            {QStringLiteral("%1°").arg(degrees), QPointF(x, top), anchor, Colours::kSigns});
        items.texts.push_back({RadianText::fraction(degrees), QPointF(x, top + kLinePitch), anchor,
                               Colours::kSigns});
    };
    // Above the x axis, where the labels' 1 and −1 under it leave room.
    axis(0, at.xAxisEnd, -kAxisGap, Qt::AlignRight | Qt::AlignBottom);
    axis(90, -kAxisGap, -at.yAxisEnd, Qt::AlignRight | Qt::AlignTop);
    axis(180, -at.xAxisEnd, -kAxisGap, Qt::AlignLeft | Qt::AlignBottom);
    axis(270, kAxisGap, at.yAxisEnd, Qt::AlignLeft | Qt::AlignBottom);
    return items;
}
