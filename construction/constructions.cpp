/*
 * Picks the construction for a function and draws it with its aids and labels. draw works on a
 * live area: it erases the marks and aids no longer wanted, draws the construction through the
 * member that remembers its angle, then the aids and labels, which keep what they drew.
 * drawPicture draws the same layers once, remembering nothing.
 */
#include "constructions.h"

#include "quadrant_signs.h"
#include "arm_triangle.h"

Overlay::Items Constructions::aidItems(Function function, qint16 angle, FigureAids aids)
{
    // The triangle's items go in before the signs'; with both flags off the list stays empty.
    Overlay::Items items;
    if (aids.triangle)
        items += ArmTriangle::items(function, angle);
    if (aids.signs)
        items += QuadrantSigns::items(function, angle);
    return items;
}

void Constructions::draw(Pen &pen, Function function, qint16 angle, LabelReadings labels,
                         FigureAids aids)
{
    // The aids first, so that the labels are placed round them; the old marks of both go
    // before the construction is drawn again over what their white took.
    const Overlay::Items items = aidItems(function, angle, aids);
    // With the labels off the marks are empty, so erase wipes every label still drawn.
    const Labels::Marks marks = labels ? Labels::marks(function, angle, *labels, pen, items)
                                       : Labels::Marks();
    m_labels.erase(pen, marks);
    m_aids.erase(pen, items);
    switch (function) {
    case Function::Sine: m_unitCircle.drawSin(pen, angle, aids.boldLines); break;
    case Function::Cosine: m_unitCircle.drawCos(pen, angle, aids.boldLines); break;
    case Function::Tangent: m_tangent.drawTan(pen, angle, aids.boldLines); break;
    }
    // The aids and then the labels come after the construction, so the labels lie over everything.
    m_aids.draw(pen, items);
    m_labels.draw(pen, marks);
}

void Constructions::drawPicture(Pen &pen, Function function, qint16 angle, LabelReadings labels,
                                FigureAids aids)
{
    drawConstruction(pen, function, angle, aids.boldLines);
    const Overlay::Items items = aidItems(function, angle, aids);
    Overlay::drawItems(pen, items);
    if (labels)
        Labels::drawMarks(pen, Labels::marks(function, angle, *labels, pen, items));
}

void Constructions::drawConstruction(Pen &pen, Function function, qint16 angle, bool bold)
{
    switch (function) {
    case Function::Sine:
    case Function::Cosine: UnitCircle::drawPicture(pen, function, angle, bold); break;
    case Function::Tangent: Tangent::drawPicture(pen, angle, bold); break;
    }
}
