#pragma once

#include <QPixmap>
#include <QProxyStyle>

class QWidget;

// Fusion, with the frame of a group box drawn from Fusion's own frame picture read as PNG by
// name. Fusion reads that picture through a reader that asks every image plugin installed
// (JPEG, SVG, GIF, ICO) whether it reads PNG, which loads them all, and libjpeg and Qt SVG with
// them, at the first paint of any window with a frame. Everything else is Fusion's.
class GroupBoxStyle : public QProxyStyle
{
public:
    GroupBoxStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

    // Gives every group box under the window this style; one style, owned by the window.
    static void applyTo(QWidget *window);

private:
    QPixmap m_frame;
};
