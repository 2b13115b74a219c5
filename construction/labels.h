#pragma once

#include "overlay.h"
#include "lesson/function.h"

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class Pen;

// The textbook's marks on a construction: O, 1 and −1 where the circle crosses the axes, P on
// the circle, what the blue line reads at its foot, A and T for the tangent, the angle's arc
// with θ beside it, and P's coordinates in the area's top-left corner. Where each mark goes
// is pure geometry in the construction's twips; the size of a text is the pen's business, so
// a text is placed by an anchor: the point `at` is that corner or edge of its box.
//
// Each mark has its places in order of preference and takes the first whose box keeps clear of
// the marks placed before it, the arm (with its dotted run through O), the value line, the
// tangent line x = 1, the arc, the axes and their ticks, the lines and texts of the aids laid
// over the construction (the triangle, the signs), and stays inside the area: so the boxes
// are measured by the pen that draws them, at its font and scale.
//
// On the drawing area the marks obey the lines' erase rule: what was drawn is remembered and
// drawn again in white before the construction is drawn again, and the marks go on last.
class Labels
{
    Q_DECLARE_TR_FUNCTIONS(Labels)

public:
    // What the marks may say of the values: nothing but letters while the values are hidden.
    struct Readings {
        bool valuesShown = false;
        bool exactForms = false; // the values' exact forms (√3/2) rather than decimals
        bool operator==(const Readings &) const = default;
    };
    struct Text {
        QString text;
        QPointF at;
        Qt::Alignment anchor; // which of the box's edges lie on `at`
        bool operator==(const Text &) const = default;
    };
    struct Segment {
        QPointF from;
        QPointF to;
        bool operator==(const Segment &) const = default;
    };
    struct Marks {
        QList<Text> texts;
        QList<Segment> arc; // the angle's arc at O, a chain of short lines
        bool operator==(const Marks &) const = default;
    };

    // The arc's radius and the step of its chain, in twips and degrees. A whole turn's arc is
    // a circle round O, and O's letter stands inside it.
    static constexpr float kUnitCircleArcRadius = 330;
    static constexpr float kTangentArcRadius = 350;
    static constexpr int kArcStepDegrees = 5;

    // A text's box in twips, as the pen that draws it measures it.
    using Measure = std::function<QSizeF(const QString &)>;
    // How far a box keeps from a line's middle, and from another box: a pixel at the first
    // size, and a line's half width at every size.
    static constexpr float kClearance = 15;

    // `aids` are the overlay's items drawn under the marks: each mark keeps clear of their
    // lines and of their texts' boxes, measured as the marks' own.
    static Marks marks(Function function, qint16 angle, Readings readings, const Measure &measure,
                       const Overlay::Items &aids = {});
    static Marks marks(Function function, qint16 angle, Readings readings, Pen &pen,
                       const Overlay::Items &aids = {});
    // The angle's arc at O and its θ alone, θ clear of the arm, the axes and the aids: what a
    // worksheet's figure carries without labels.
    static Marks angleArc(Function function, qint16 angle, Pen &pen,
                          const Overlay::Items &aids = {});
    // 「P(cos θ, sin θ)」, and under it the values while they are shown: 「= (0.8660, 0.5000)」
    // or 「= (√3/2, 1/2)」.
    static QStringList coordinates(qint16 angle, Readings readings);
    // The top-left corner of a text's box of this size anchored at `at`.
    static QPointF topLeft(QPointF at, Qt::Alignment anchor, QSizeF size);
    static QRectF box(const Text &text, const Measure &measure);

    // Draws the marks alone, on any pen, in their colours.
    static void drawMarks(Pen &pen, const Marks &marks);
    // Erases the marks drawn last that are not among the ones about to be drawn.
    void erase(Pen &pen, const Marks &next);
    // Draws the marks and remembers them for the next erase.
    void draw(Pen &pen, const Marks &marks);

    const Marks &drawn() const { return m_drawn; }

private:
    static void drawMarks(Pen &pen, const Marks &marks, QRgb textColour, QRgb arcColour);

    Marks m_drawn;
};
