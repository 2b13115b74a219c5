#pragma once

#include "colours.h"

#include <QRgb>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

// What the constructions draw with, as a plotter's pen: lines, circles and text in twips, with
// a line style and width that stay as last set and a position for text. The drawing area on
// the screen is one pen; a painter on an image or a vector page is another, so that the same
// construction code draws the screen's picture and every exported copy of it.
class Pen
{
public:
    // Dotted lines are dotted only when one pixel wide; wider ones are always solid.
    enum class DrawStyle { Solid, Dot };

    virtual ~Pen() = default;

    virtual void Line(float x1, float y1, float x2, float y2, QRgb colour) = 0;
    virtual void Circle(float x, float y, float radius, QRgb colour) = 0;
    // The text with its top-left corner at (currentX, currentY), in the text colour.
    virtual void Print(const QString &text) = 0;
    // The box Print fills with the text, in twips: its advance and the font's line height.
    virtual QSizeF textSize(const QString &text) = 0;

    DrawStyle drawStyle() const { return m_drawStyle; }
    void setDrawStyle(DrawStyle style) { m_drawStyle = style; }
    int drawWidth() const { return m_drawWidth; }
    void setDrawWidth(int width) { m_drawWidth = qMax(1, width); }
    float currentX() const { return m_currentX; }
    void setCurrentX(float x) { m_currentX = x; }
    float currentY() const { return m_currentY; }
    void setCurrentY(float y) { m_currentY = y; }
    // Text printed again in the paper's white is gone, as a line is.
    QRgb textColour() const { return m_textColour; }
    void setTextColour(QRgb colour) { m_textColour = colour; }

protected:
    Pen() = default;
    Pen(const Pen &) = default;
    Pen &operator=(const Pen &) = default;

    // A line one pixel wide in the dotted style is dotted; every other line is solid.
    bool dotted() const { return m_drawStyle == DrawStyle::Dot && m_drawWidth <= 1; }

private:
    DrawStyle m_drawStyle = DrawStyle::Solid;
    int m_drawWidth = 1;
    float m_currentX = 0;
    float m_currentY = 0;
    QRgb m_textColour = Colours::kPrint;
};
