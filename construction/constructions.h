#pragma once

#include "labels.h"
#include "tangent.h"
#include "unit_circle.h"
#include "lesson/function.h"

#include <QSize>

#include <optional>

// The one place that picks the construction for a function. Each construction remembers the
// angle it last drew, so that it can erase that arm before drawing the new one; the labels,
// when asked for, remember what they drew in the same way and go on last.
class Constructions
{
public:
    using LabelReadings = std::optional<Labels::Readings>;
    // The drawing area in twips, its origin at the middle: what a construction and its marks
    // fill at every scale.
    static constexpr QSize kAreaTwips{5775, 6615};

    void draw(Pen &pen, Function function, qint16 angle, LabelReadings labels = std::nullopt);
    // The picture of a function on an empty page: no erasing, and no angle remembered.
    static void drawPicture(Pen &pen, Function function, qint16 angle,
                            LabelReadings labels = std::nullopt);

    const UnitCircle &unitCircle() const { return m_unitCircle; }
    const Tangent &tangent() const { return m_tangent; }
    const Labels &labels() const { return m_labels; }

private:
    UnitCircle m_unitCircle;
    Tangent m_tangent;
    Labels m_labels;
};
