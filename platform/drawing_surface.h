#pragma once

#include "pen.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QWidget>

// A drawing area whose picture lives in an off-screen image: drawing operations change the
// image and the widget only copies it to the screen. Coordinates are single-precision twips
// with scaleLeft/scaleTop at the inner top-left corner; y grows downward.
//
// Lines and circles are rasterised here, without antialiasing, so that two rules hold:
// a line wider than one pixel is solid whatever DrawStyle says, and a line drawn again
// between the same two points covers the same pixels. Drawing a line again in white
// therefore erases it completely.
//
// The layout scale makes the area grow with its window: a logical pixel of the layout is then
// that many logical pixels of the screen, so twips, line widths and dots all grow by it while
// scaleWidth and scaleHeight stay as at scale 1. The canvas stays at the device's resolution.
class DrawingSurface : public QWidget, public Pen
{
    Q_OBJECT

public:
    explicit DrawingSurface(QWidget *parent = nullptr);

    void Line(float x1, float y1, float x2, float y2, QRgb colour) override;
    void Circle(float x, float y, float radius, QRgb colour) override;
    void Cls();
    void Print(const QString &text) override;
    QSizeF textSize(const QString &text) override;

    float scaleLeft() const { return m_scaleLeft; }
    void setScaleLeft(float left) { m_scaleLeft = left; }
    float scaleTop() const { return m_scaleTop; }
    void setScaleTop(float top) { m_scaleTop = top; }
    float scaleWidth() const;
    float scaleHeight() const;
    // Logical pixels of the screen to one of the layout; the area's size is set by its owner.
    double layoutScale() const { return m_layoutScale; }
    void setLayoutScale(double scale);

    // The canvas at device resolution, and the device pixel under a point given in twips.
    const QImage &image() const { return m_image; }
    QPoint devicePixel(float x, float y) const;
    QRgb pixel(float x, float y) const;

signals:
    // The area was uncovered and must be drawn afresh.
    void paintNeeded();
    // X and Y in twips, in the area's own scale.
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, float X, float Y);
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers shift, float X, float Y);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Stamp {
        QList<QPoint> pixels; // device pixels from the text's top-left corner
        QSizeF box;           // the area a change is reported for, in logical pixels
        QSizeF size;          // the text's advance and line height, in logical pixels
    };
    Stamp renderText(const QString &text) const;
    const Stamp &stampOf(const QString &text);

    int deviceX(float x) const;
    int deviceY(float y) const;
    int penWidth() const;
    void beginShape();
    void plot(int x, int y, int width, QRgb colour);
    void rasteriseLine(QPoint from, QPoint to, int width, bool dotted, QRgb colour);
    void rasteriseCircle(QPoint centre, int radius, int width, bool dotted, QRgb colour);
    void touch(QRect deviceRect);
    void ensureImage();
    void rebuildImage();
    bool imageOutdated() const;
    QPointF twipsAt(QPointF logical) const;

    QImage m_image;
    QRect m_pendingUpdate;
    QHash<QString, Stamp> m_stamps;
    uchar *m_bits = nullptr;
    qsizetype m_stride = 0;
    int m_bitsWidth = 0;
    int m_bitsHeight = 0;
    qreal m_dpr = 1.0;
    double m_layoutScale = 1.0;
    // What the canvas was made for: its layout scale, and device pixels to a layout pixel.
    double m_imageScale = 1.0;
    double m_devicePerPixel = 1.0;
    bool m_shown = false;
    float m_scaleLeft = 0;
    float m_scaleTop = 0;
};
