#pragma once

#include "lesson/function.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <optional>

class DrawingSurface;
class QPainter;

// The construction of a function at an angle, drawn afresh on a white page the size of the
// drawing area: what leaves the window when it is copied or saved. It draws through the same
// construction code as the screen, in the same twips with the origin at the same place, but
// erases nothing and shows no guide lines.
class Picture
{
public:
    enum class Format { Png, Svg };

    // A copied or saved image has twice the screen's resolution, for print.
    static constexpr qreal kCopyScale = 2;

    // The page: the area's rectangle in its own twips (ScaleLeft, ScaleTop, ScaleWidth,
    // ScaleHeight), and its font.
    Picture(const QRectF &pageTwips, const QFont &font, Function function, qint16 angle);
    // What the drawing area shows now, without the guide lines.
    static Picture of(const DrawingSurface &area, Function function, qint16 angle);

    // By the file name's extension, in any case; nothing for any other.
    static std::optional<Format> formatOf(const QString &fileName);

    QRectF pageTwips() const { return m_pageTwips; }
    // The page's size in the screen's logical pixels.
    QSize logicalSize() const;

    // An image of the page's logical size times scale, one twip being scale / 15 pixels.
    QImage toImage(qreal scale) const;
    // A vector drawing whose user units are the area's twips: every line, circle and label
    // an element of its own.
    QByteArray toSvg() const;
    // PNG at the given scale, or SVG.
    QByteArray encode(Format format, qreal scale) const;

    // Writes the file whole or leaves it as it was; on failure, false with the system's reason.
    bool save(const QString &fileName, Format format, qreal scale, QString *reason) const;

private:
    void draw(QPainter &painter) const;

    QRectF m_pageTwips;
    QFont m_font;
    Function m_function;
    qint16 m_angle;
};
