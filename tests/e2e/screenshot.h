#pragma once

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <functional>

// What the drawing area should show, worked out from the geometry of the constructions, and
// the checks that compare it with a screenshot of the area.
namespace Screenshot {

inline constexpr QRgb kArm = qRgb(255, 0, 0);
inline constexpr QRgb kValueLine = qRgb(0, 0, 240);
inline constexpr QRgb kCircleAxes = qRgb(16, 16, 16);
inline constexpr QRgb kTangentAxes = qRgb(0, 0, 0);
inline constexpr QRgb kGuide = qRgb(0, 240, 15);
inline constexpr QRgb kWhite = qRgb(255, 255, 255);
inline constexpr QRgb kBlack = qRgb(0, 0, 0);
inline constexpr QRgb kYellow = qRgb(255, 255, 0);
inline constexpr QRgb kGreen = qRgb(0, 255, 0);
inline constexpr QRgb kWindowGrey = qRgb(192, 192, 192);

enum class Function { Sine, Cosine, Tangent };

QString name(Function function);

// A line of the construction in twips: origin at the centre of the area, y downwards.
struct Segment {
    QPointF from;
    QPointF to;
    bool dotted = false;
};

struct Construction {
    QList<Segment> arm;       // red
    QList<Segment> valueLine; // blue
};

// The arm and the value line the program must draw for this function and angle in degrees.
Construction predict(Function function, int angle);

// A screenshot of the drawing area alone, with the twip coordinates of the construction. The
// window's contents may have grown by a scale: a twip is then that many fifteenths of a pixel,
// and lines are that many pixels wide.
class Area
{
public:
    explicit Area(const QImage &image, double scale = 1.0);

    const QImage &image() const { return m_image; }

    // The pixel a point of the construction lands on.
    QPoint pixelOf(QPointF twips) const;
    QLineF pixelsOf(const Segment &segment) const;

    bool hasNear(QPoint pixel, QRgb colour, int tolerance) const;
    // A tolerance of so many pixels at scale 1, grown with the picture.
    int slack(int pixels) const;
    int count(QRgb colour) const;

    // Problems found, each a line of text; none means the check passed.
    // The colour is found near evenly spaced points of the line (its dots leave gaps, so
    // solid lines get one pixel of slack and dotted ones two).
    QStringList lineProblems(const QLineF &pixels, bool dotted, QRgb colour,
                             const QString &what) const;
    // No pixel of the colour lies more than 1.5 pixels (times the scale) away from all of
    // the lines.
    QStringList strayProblems(const QList<QLineF> &pixels, QRgb colour,
                              const QString &what) const;

private:
    QImage m_image;
    double m_scale = 1.0;
    QPointF m_originTwips; // where twip (0, 0) lies, in twips from the top-left corner
};

// The whole construction: axes and circle or tangent line, the arm and the value line where
// the geometry puts them, and nothing red or blue anywhere else.
QStringList constructionProblems(const QImage &area, Function function, int angle,
                                 double scale = 1.0);

// The guide lines through the pointer's pixel: the lines the mode asks for and no other green.
QStringList guideProblems(const QImage &area, QPoint pointer, bool horizontal, bool vertical);

// Text colour in a box: how many pixels have it and how wide the span they cover is.
struct Ink {
    int pixels = 0;
    int width = 0;
};
Ink inkOf(const QImage &box, QRgb colour);
// The same for the pixels a test picks, such as smoothed text's dark ones.
Ink inkWhere(const QImage &box, const std::function<bool(QRgb)> &isInk);

// Every pixel of the box, its one-pixel border left out, has the colour.
QStringList plainProblems(const QImage &box, QRgb colour, const QString &what);

QString describe(QRgb colour);

} // namespace Screenshot
