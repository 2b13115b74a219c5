#pragma once

#include <QImage>
#include <QPixmap>
#include <QProxyStyle>

class QWidget;

// Fusion, with the frame of a group box drawn from the same picture as Fusion's own, made here
// from its pixels. Fusion reads its picture as a PNG through a reader that asks every image
// plugin installed (JPEG, SVG, GIF, ICO) whether it reads PNG, which loads them all, and
// libjpeg and Qt SVG with them, at the first paint of any window with a frame; and even read
// as PNG alone it brings libpng and zlib's inflating into memory. Everything else is Fusion's.
class GroupBoxStyle : public QProxyStyle
{
public:
    GroupBoxStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

    // Gives every group box under the window this style; one style, owned by the window.
    static void applyTo(QWidget *window);

    // The frame's picture, pixel for pixel Fusion's (98 x 38, ARGB as Qt reads the PNG).
    static QImage framePicture();

private:
    QPixmap m_frame;
};
