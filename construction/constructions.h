#pragma once

#include "figure_aids.h"
#include "labels.h"
#include "overlay.h"
#include "tangent.h"
#include "unit_circle.h"
#include "lesson/function.h"

#include <QSize>

#include <optional>

// The one place that picks the construction for a function. Each construction remembers the
// angle it last drew, so that it can erase that arm before drawing the new one; the aids a
// class asked for (the triangle, the signs) and the labels, when asked for, remember what
// they drew in the same way and go on last, the labels over everything.
class Constructions
{
public:
    using LabelReadings = std::optional<Labels::Readings>;
    // The drawing area in twips, its origin at the middle: what a construction and its marks
    // fill at every scale.
    static constexpr QSize kAreaTwips{5775, 6615};

    void draw(Pen &pen, Function function, qint16 angle, LabelReadings labels = std::nullopt,
              FigureAids aids = {});
    // The picture of a function on an empty page: no erasing, and no angle remembered.
    static void drawPicture(Pen &pen, Function function, qint16 angle,
                            LabelReadings labels = std::nullopt, FigureAids aids = {});
    // The triangle's and the signs' lines and texts the aids ask for.
    static Overlay::Items aidItems(Function function, qint16 angle, FigureAids aids);

    const UnitCircle &unitCircle() const { return m_unitCircle; }
    const Tangent &tangent() const { return m_tangent; }
    const Labels &labels() const { return m_labels; }
    const Overlay &aids() const { return m_aids; }

private:
    static void drawConstruction(Pen &pen, Function function, qint16 angle, bool bold);

    UnitCircle m_unitCircle;
    Tangent m_tangent;
    Labels m_labels;
    Overlay m_aids;
};
