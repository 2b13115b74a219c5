#pragma once

#include "platform/figure_ink.h"
#include "plot/combined_wave.h"

#include <QRectF>

class QPainter;

// The graph window's figure in 「合成」: at the left the plane of the circle with the point
// (p, q), the circle of radius r through it, the radius to it and the angle α from the x axis;
// at the right, over one turn of θ, the curves p sin θ and q cos θ thin and grey and their sum
// bold; above both, the formula y = p sin θ + q cos θ = r sin(θ + α), then r and α. Drawn from
// the wave alone into an area of any painter, the area filled with paper first; the painter's
// state is left as it was.
void drawCombinedGraph(QPainter &painter, const QRectF &area, const CombinedWave &wave,
                       FigureInk ink = {}, bool boldLines = false);
