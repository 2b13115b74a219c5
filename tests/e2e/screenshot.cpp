/*
 * Checks screenshots of the drawing area against what the geometry predicts. predict() gives the
 * arm and value line in twips for a function and angle, and an Area maps twips to pixels from the
 * centre of the image at the given scale. The checks then sample the screenshot along the expected
 * lines, scan every pixel for stray arm, value or guide colour, and test fixed points of the axes,
 * circle or tangent line. Every check returns a list of problem lines, and an empty list means it
 * passed.
 */
#include "screenshot.h"

#include "layout.h"

#include <QVector2D>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Screenshot {

namespace {

constexpr double kPi = std::numbers::pi;

// The unit circle pictures.
constexpr double kCircleUnit = 2200;
// The arm runs past the unit circle: it ends at 2420 twips while the point on the circle lies at
// 2200, where the value line ends.
constexpr double kArmLength = 2420;
constexpr double kCircleAxisHalf = 2640;

// The tangent picture.
constexpr double kTangentUnit = 750;
// The tangent arm ends at x = 900, beyond the tangent line at x = kTangentUnit = 750, so it always
// crosses that line.
constexpr double kTangentArmX = 900;
// Also the length of the arm when the angle is upright and there is no tangent.
constexpr double kTangentYAxisHalf = 3150;

// Slack for the pixels of a line: solid lines are one pixel wide, dotted ones leave gaps of two;
// on a grown picture both grow by the scale.
constexpr int kSolidSlack = 1;
constexpr int kDottedSlack = 2;
// How far a pixel may lie from the lines it belongs to.
constexpr double kStrayDistance = 1.5;
// How many problems of one kind are spelt out before the rest are only counted.
constexpr int kShown = 4;

double radians(int angle)
{
    return angle * kPi / 180.0;
}

// To the nearest whole number, a half going to the even neighbour (the default rounding mode).
double even(double value)
{
    // For example, 2.5 becomes 2 and 3.5 becomes 4; predict rounds every computed coordinate
    // through this.
    return std::nearbyint(value);
}

bool upright(int angle)
{
    // True for 90, 270, -90 and 450: the C++ remainder keeps the dividend's sign, so -180 % 180 is
    // 0. It is false for 0, where the remainder is -90.
    return (angle - 90) % 180 == 0;
}

QString at(QPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// Projects p onto the line and clamps the projection to the segment, so points beyond an end are
// measured to that end. A zero-length segment falls back to plain point distance. The sums are
// done in float through QVector2D.
double distanceToSegment(QPointF p, const QLineF &line)
{
    const QVector2D a(line.p1());
    const QVector2D b(line.p2());
    const QVector2D v(p);
    const QVector2D ab = b - a;
    const float length2 = ab.lengthSquared();
    if (length2 == 0)
        return (v - a).length();
    const float t = std::clamp(QVector2D::dotProduct(v - a, ab) / length2, 0.0f, 1.0f);
    return (v - (a + t * ab)).length();
}

bool nearAny(QPointF p, const QList<QLineF> &lines, double distance)
{
    // An empty list gives false, so with no lines every point counts as far from all of them.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const QLineF &line) { return distanceToSegment(p, line) <= distance; });
}

} // namespace

QString name(Function function)
{
    switch (function) {
    case Function::Sine: return QStringLiteral("sine");
    case Function::Cosine: return QStringLiteral("cosine");
    case Function::Tangent: return QStringLiteral("tangent");
    }
    // Reached only for a value outside the enum; the result is then empty.
    return {};
}

QString describe(QRgb colour)
{
    return QStringLiteral("RGB(%1,%2,%3)").arg(qRed(colour)).arg(qGreen(colour)).arg(qBlue(colour));
}

// Worked example, sine at 30°: A = (even(2095.78), even(-1210)) = (2096, -1210) and P = (1905,
// -1100). The dotted value line then runs from (0, -1100) to (1905, -1100).
Construction predict(Function function, int angle)
{
    const double a = radians(angle);
    const QPointF origin(0, 0);
    Construction c;
    if (function != Function::Tangent) {
        // y grows downwards on the area, so the upward sine gets a minus sign.
        const QPointF A(even(kArmLength * std::cos(a)), even(-kArmLength * std::sin(a)));
        const QPointF P(even(kCircleUnit * std::cos(a)), even(-kCircleUnit * std::sin(a)));
        c.arm = {{origin, A}};
        if (function == Function::Sine)
            c.valueLine = {{QPointF(0, P.y()), P, true}};
        else
            c.valueLine = {{QPointF(P.x(), 0), P, true}};
        return c;
    }
    if (upright(angle)) {
        // No tangent: the arm runs up or down the y axis to its end, and there is no height.
        const double end = std::sin(a) > 0 ? -kTangentYAxisHalf : kTangentYAxisHalf;
        c.arm = {{origin, QPointF(0, end)}};
        return c;
    }
    // Tangent at 135°: tan is -1, so E = (900, 900) and T = 750. The cosine is negative, so the
    // solid arm runs to (-900, -900), up and left, and a dotted segment runs to (900, 900). The
    // dotted value line sits at y = 750 from x = 0 to 750.
    const double slope = std::tan(a);
    const QPointF E(kTangentArmX, even(-kTangentArmX * slope));
    const double T = even(-kTangentUnit * slope);
    if (std::cos(a) < 0) {
        // The arm points left; its dotted extension through the origin reaches the tangent line.
        c.arm = {{origin, -E}, {origin, E, true}};
    } else {
        c.arm = {{origin, E}};
    }
    c.valueLine = {{QPointF(0, T), QPointF(kTangentUnit, T), true}};
    return c;
}

// The area's size in twips is that of scale 1, whatever the scale: its size in pixels over
// the scale, to the nearest pixel.
Area::Area(const QImage &image, double scale)
    : m_image(image.convertToFormat(QImage::Format_RGB32))
    , m_scale(scale)
    , m_originTwips(std::floor(image.width() / scale + 0.5) * Layout::kTwipsPerPixel / 2,
                    std::floor(image.height() / scale + 0.5) * Layout::kTwipsPerPixel / 2)
{
}

// Adds the origin offset, then scales by scale/15 and rounds halves up. At scale 1 a 385 x 441
// area has its origin at (2887.5, 3307.5) twips, so twip (0, 0) lands on pixel (193, 221). At
// scale 1.5 a 578 x 662 area keeps the same origin, and (0, 0) lands on pixel (289, 331).
QPoint Area::pixelOf(QPointF twips) const
{
    const double perTwip = m_scale / Layout::kTwipsPerPixel;
    return QPoint(int(std::floor((twips.x() + m_originTwips.x()) * perTwip + 0.5)),
                  int(std::floor((twips.y() + m_originTwips.y()) * perTwip + 0.5)));
}

QLineF Area::pixelsOf(const Segment &segment) const
{
    return QLineF(pixelOf(segment.from), pixelOf(segment.to));
}

// Never shrinks below the scale-1 slack: 2 pixels give 3 at scale 1.25 and also 3 at scale 1.5.
int Area::slack(int pixels) const
{
    return int(std::ceil(pixels * std::max(1.0, m_scale)));
}

// Searches a (2 * tolerance + 1)-pixel square around the pixel, skipping places outside the image.
// Alpha is masked off on both sides of the comparison.
bool Area::hasNear(QPoint pixel, QRgb colour, int tolerance) const
{
    for (int dy = -tolerance; dy <= tolerance; ++dy) {
        for (int dx = -tolerance; dx <= tolerance; ++dx) {
            const QPoint p = pixel + QPoint(dx, dy);
            if (m_image.valid(p) && (m_image.pixel(p) & 0xFFFFFF) == (colour & 0xFFFFFF))
                return true;
        }
    }
    return false;
}

int Area::count(QRgb colour) const
{
    int n = 0;
    for (int y = 0; y < m_image.height(); ++y) {
        // Reading the scan line as QRgb relies on the constructor's conversion to Format_RGB32.
        const auto *line = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        for (int x = 0; x < m_image.width(); ++x)
            n += (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return n;
}

// Samples t = 0.05, 0.15, ... 0.95, plus 1.0 for solid lines: 11 points for a solid line and 10
// for a dotted one. Each sample is rounded to a pixel and searched within the scaled slack. The
// report counts every missing point but names at most four.
QStringList Area::lineProblems(const QLineF &pixels, bool dotted, QRgb colour,
                               const QString &what) const
{
    QList<double> fractions;
    if (!dotted)
        fractions << 1.0; // a solid line reaches its far end (the near one may lie under others)
    for (int i = 0; i < 10; ++i)
        fractions << 0.05 + 0.1 * i;
    QStringList missing;
    for (const double t : fractions) {
        const QPointF p = pixels.pointAt(t);
        const QPoint pixel(qRound(p.x()), qRound(p.y()));
        if (!hasNear(pixel, colour, slack(dotted ? kDottedSlack : kSolidSlack)))
            missing << at(pixel);
    }
    if (missing.isEmpty())
        return {};
    return {QStringLiteral("%1 %2 from %3 to %4 is missing near %5 of %6 points: %7")
                .arg(what, describe(colour), at(pixels.p1().toPoint()), at(pixels.p2().toPoint()))
                .arg(missing.size())
                .arg(fractions.size())
                .arg(missing.mid(0, kShown).join(QLatin1Char(' ')))};
}

// Scans the whole image. A pixel of the colour is stray when it lies farther than 1.5 × max(1,
// scale) pixels from every line, which is 2.25 at scale 1.5. With an empty list, every pixel of
// the colour counts as stray, so an upright tangent, which has no value line, fails on any blue at
// all.
QStringList Area::strayProblems(const QList<QLineF> &pixels, QRgb colour,
                                const QString &what) const
{
    QStringList stray;
    int total = 0;
    for (int y = 0; y < m_image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(m_image.constScanLine(y));
        for (int x = 0; x < m_image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) != (colour & 0xFFFFFF))
                continue;
            if (nearAny(QPointF(x, y), pixels, kStrayDistance * std::max(1.0, m_scale)))
                continue;
            if (++total <= kShown)
                stray << at(QPoint(x, y));
        }
    }
    if (total == 0)
        return {};
    return {QStringLiteral("%1 %2 pixels where none belong: %3 of them, e.g. %4")
                .arg(what, describe(colour))
                .arg(total)
                .arg(stray.join(QLatin1Char(' ')))};
}

QStringList constructionProblems(const QImage &image, Function function, int angle,
                                 double scale)
{
    const Area area(image, scale);
    const Construction expected = predict(function, angle);
    QStringList problems;

    QList<QLineF> armPixels;
    QList<QLineF> valuePixels;
    for (const Segment &s : expected.arm) {
        armPixels << area.pixelsOf(s);
        // Each arm segment is checked on its own, with a dotted segment labelled apart from the
        // solid one.
        problems << area.lineProblems(armPixels.last(), s.dotted, kArm,
                                      s.dotted ? QStringLiteral("dotted arm")
                                               : QStringLiteral("arm"));
    }
    for (const Segment &s : expected.valueLine) {
        valuePixels << area.pixelsOf(s);
        problems << area.lineProblems(valuePixels.last(), s.dotted, kValueLine,
                                      QStringLiteral("value line"));
    }
    problems << area.strayProblems(armPixels, kArm, QStringLiteral("red"));
    problems << area.strayProblems(valuePixels, kValueLine, QStringLiteral("blue"));

    // Points of the axes, the circle and the tangent line; those that the arm or the value
    // line may cover are left out.
    const QList<QLineF> drawnOver = armPixels + valuePixels;
    // Skips any point within 3 pixels of an arm or value line. This distance is not scaled.
    auto expectAt = [&](QPointF twips, QRgb colour, const QString &what) {
        const QPoint p = area.pixelOf(twips);
        if (nearAny(p, drawnOver, 3))
            return;
        if (!area.hasNear(p, colour, area.slack(kSolidSlack)))
            problems << QStringLiteral("%1 %2 missing at %3").arg(what, describe(colour), at(p));
    };
    // Unlike expectAt, it checks even points that the arm or value line could cover.
    auto expectNone = [&](QPointF twips, QRgb colour, const QString &what) {
        const QPoint p = area.pixelOf(twips);
        if (area.hasNear(p, colour, area.slack(kSolidSlack)))
            problems << QStringLiteral("%1 %2 found at %3").arg(what, describe(colour), at(p));
    };

    // The circle pictures check axis points, six circle points off the axes, and the absence of
    // the tangent line. The tangent picture checks its own axes and tangent line, and then counts
    // leftover pixels in the circle's colour. That colour, (16, 16, 16), differs from the tangent
    // axes' black, so any pixel of it means part of the old picture remains.
    if (function != Function::Tangent) {
        for (const double d : {-2500.0, -1500.0, -700.0, 700.0, 1500.0, 2500.0}) {
            expectAt(QPointF(d, 0), kCircleAxes, QStringLiteral("x axis"));
            expectAt(QPointF(0, d), kCircleAxes, QStringLiteral("y axis"));
        }
        for (const int degrees : {15, 75, 165, 195, 255, 345}) {
            const double a = degrees * kPi / 180;
            expectAt(QPointF(kCircleUnit * std::cos(a), -kCircleUnit * std::sin(a)), kCircleAxes,
                     QStringLiteral("unit circle"));
        }
        // The tangent picture's line at x = 1 is not part of this one.
        for (const double y : {-3100.0, -2900.0, 2900.0, 3100.0})
            expectNone(QPointF(kTangentUnit, y), kTangentAxes, QStringLiteral("tangent line"));
    } else {
        for (const double d : {-1700.0, -1200.0, 1200.0, 1700.0})
            expectAt(QPointF(d, 0), kTangentAxes, QStringLiteral("x axis"));
        for (const double d : {-2800.0, -1500.0, 1500.0, 2800.0})
            expectAt(QPointF(0, d), kTangentAxes, QStringLiteral("y axis"));
        for (const double y : {-3100.0, -2000.0, -1000.0, -300.0, 300.0, 1000.0, 2000.0, 3100.0})
            expectAt(QPointF(kTangentUnit, y), kTangentAxes, QStringLiteral("tangent line"));
        // The unit circle picture was cleared away.
        if (const int left = area.count(kCircleAxes))
            problems << QStringLiteral("%1 pixels of the unit circle picture %2 remain")
                            .arg(left)
                            .arg(describe(kCircleAxes));
    }
    return problems;
}

// Uses scale 1, so the slack and stray distance are not grown. The two lines span the full image
// through the pointer's row and column.
QStringList guideProblems(const QImage &image, QPoint pointer, bool horizontal, bool vertical)
{
    const Area area(image);
    QStringList problems;
    QList<QLineF> lines;
    const QLineF across(0, pointer.y(), image.width() - 1, pointer.y());
    const QLineF upDown(pointer.x(), 0, pointer.x(), image.height() - 1);
    if (horizontal)
        lines << across;
    if (vertical)
        lines << upDown;

    // A sample is read only where the construction leaves the area white around it, so that
    // nothing drawn over the line later can hide it.
    auto clear = [&](QPoint p) {
        // A 5 x 5 square: any colour other than white or guide green within it makes the place
        // unreadable. Places outside the image are ignored.
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (!image.valid(q))
                    continue;
                const QRgb c = image.pixel(q) & 0xFFFFFF;
                if (c != (kWhite & 0xFFFFFF) && c != (kGuide & 0xFFFFFF))
                    return false;
            }
        }
        return true;
    };
    auto sampleLine = [&](const QLineF &line, const QString &what) {
        int read = 0;
        QStringList missing;
        // Samples the midpoints of 24 equal parts of the line. It skips places that are not clear
        // and those within a Manhattan distance of 6 from the pointer. Fewer than 5 readable
        // places is itself reported as a problem rather than a pass.
        for (int i = 0; i < 24; ++i) {
            const QPointF f = line.pointAt((i + 0.5) / 24);
            const QPoint p(qRound(f.x()), qRound(f.y()));
            if (!clear(p) || (p - pointer).manhattanLength() < 6)
                continue;
            ++read;
            if (!area.hasNear(p, kGuide, kSolidSlack))
                missing << at(p);
        }
        if (read < 5)
            problems << QStringLiteral("only %1 clear places to read the %2 guide line").arg(read).arg(what);
        else if (!missing.isEmpty())
            problems << QStringLiteral("%1 guide line %2 through %3 is missing at %4 of %5 places: %6")
                            .arg(what, describe(kGuide), at(pointer))
                            .arg(missing.size())
                            .arg(read)
                            .arg(missing.mid(0, kShown).join(QLatin1Char(' ')));
    };
    if (horizontal)
        sampleLine(across, QStringLiteral("horizontal"));
    if (vertical)
        sampleLine(upDown, QStringLiteral("vertical"));
    // With neither mode on, the list is empty, so any green in the area is reported.
    problems << area.strayProblems(lines, kGuide, QStringLiteral("guide"));
    return problems;
}

Ink inkOf(const QImage &box, QRgb colour)
{
    // An exact RGB match with alpha ignored; smoothed text needs inkWhere with its own test.
    return inkWhere(box, [colour](QRgb p) { return (p & 0xFFFFFF) == (colour & 0xFFFFFF); });
}

Ink inkWhere(const QImage &box, const std::function<bool(QRgb)> &isInk)
{
    Ink ink;
    int left = box.width();
    int right = -1;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            if (!isInk(box.pixel(x, y)))
                continue;
            ++ink.pixels;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // Width spans the leftmost to the rightmost inked column, so ink in columns 3 and 7 gives 5.
    // With no ink, left stays at the width and right at -1, which gives 0.
    ink.width = right >= left ? right - left + 1 : 0;
    return ink;
}

QStringList plainProblems(const QImage &box, QRgb colour, const QString &what)
{
    int other = 0;
    QString first;
    // The loops cover only the inner pixels. A box less than 3 pixels in either direction has
    // none, so it passes.
    for (int y = 1; y < box.height() - 1; ++y) {
        for (int x = 1; x < box.width() - 1; ++x) {
            const QRgb c = box.pixel(x, y);
            if ((c & 0xFFFFFF) == (colour & 0xFFFFFF))
                continue;
            // Only the first differing pixel is described; the rest are only counted.
            if (other++ == 0)
                first = QStringLiteral("%1 at %2").arg(describe(c), at(QPoint(x, y)));
        }
    }
    if (other == 0)
        return {};
    return {QStringLiteral("%1 is not plain %2: %3 other pixels, first %4")
                .arg(what, describe(colour))
                .arg(other)
                .arg(first)};
}

} // namespace Screenshot
