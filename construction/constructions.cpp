#include "constructions.h"

void Constructions::draw(Pen &pen, Function function, qint16 angle, LabelReadings labels)
{
    // The old marks go before the construction is drawn again over what their white took.
    const Labels::Marks marks = labels ? Labels::marks(function, angle, *labels, pen)
                                       : Labels::Marks();
    m_labels.erase(pen, marks);
    switch (function) {
    case Function::Sine: m_unitCircle.drawSin(pen, angle); break;
    case Function::Cosine: m_unitCircle.drawCos(pen, angle); break;
    case Function::Tangent: m_tangent.drawTan(pen, angle); break;
    }
    m_labels.draw(pen, marks);
}

void Constructions::drawPicture(Pen &pen, Function function, qint16 angle, LabelReadings labels)
{
    switch (function) {
    case Function::Sine:
    case Function::Cosine: UnitCircle::drawPicture(pen, function, angle); break;
    case Function::Tangent: Tangent::drawPicture(pen, angle); break;
    }
    if (labels)
        Labels::drawMarks(pen, Labels::marks(function, angle, *labels, pen));
}
