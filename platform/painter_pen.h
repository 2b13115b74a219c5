#pragma once

#include "figure_ink.h"
#include "pen.h"

#include <QFont>
#include <QPen>

class QPainter;

// A pen on any painter: an image at any size, a vector page. Coordinates are twips, as on
// the drawing area; the painter's own transformation takes them to its device. Widths and dots
// are the screen's (a pixel is 15 twips, dots two pixels long), and text is the area's font at
// its size in points (20 twips to the point), so every copy shows the screen's picture. In mono
// ink a colour stands for its role: the arm is black, solid and heavy, the value line black and
// dashed, everything else its own grey.
class PainterPen : public Pen
{
public:
    PainterPen(QPainter &painter, const QFont &areaFont, FigureInk ink = {});

    void Line(float x1, float y1, float x2, float y2, QRgb colour) override;
    void Circle(float x, float y, float radius, QRgb colour) override;
    void Print(const QString &text) override;
    QSizeF textSize(const QString &text) override;

private:
    QPen pen(QRgb colour) const;

    QPainter &m_painter;
    QFont m_font;
    FigureInk m_ink;
    qreal m_ascent = 0;
};
