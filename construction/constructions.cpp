#include "constructions.h"

void Constructions::draw(Pen &pen, Function function, qint16 angle)
{
    switch (function) {
    case Function::Sine: m_unitCircle.drawSin(pen, angle); break;
    case Function::Cosine: m_unitCircle.drawCos(pen, angle); break;
    case Function::Tangent: m_tangent.drawTan(pen, angle); break;
    }
}

void Constructions::drawPicture(Pen &pen, Function function, qint16 angle)
{
    switch (function) {
    case Function::Sine:
    case Function::Cosine: UnitCircle::drawPicture(pen, function, angle); break;
    case Function::Tangent: Tangent::drawPicture(pen, angle); break;
    }
}
