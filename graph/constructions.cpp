/*
 * Sends each draw to the construction for the function: the unit circle for sine and cosine, the
 * tangent picture for tangent.
 */
#include "constructions.h"

void Constructions::draw(DrawingSurface &surface, Function function, qint16 angle)
{
    switch (function) {
    case Function::Sine: m_unitCircle.drawSin(surface, angle); break;
    case Function::Cosine: m_unitCircle.drawCos(surface, angle); break;
    case Function::Tangent: m_tangent.drawTan(surface, angle); break;
    }
}
