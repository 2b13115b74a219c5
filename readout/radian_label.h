#pragma once

#include "readout/value_label.h"

#include <QPixmap>

// The angle in radians under the angle box: a value label that stands on the frame it lies in.
// It stays opaque, so that a change of its text repaints the label alone and not the frame and
// the window behind it, but shows the frame's own grey under its text, whatever the style
// draws there: it keeps a picture of what lies behind it and paints that first.
class RadianLabel : public ValueLabel
{
    Q_OBJECT

public:
    explicit RadianLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What the parent draws under the label, drawn again after a move, a resize or a change
    // of palette or style.
    const QPixmap &backdrop();

    QPixmap m_backdrop;
};
