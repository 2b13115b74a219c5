#pragma once

#include <QFont>
#include <QLayout>
#include <QList>
#include <QRect>

// A layout of rows of widget, place in twips and font, all multiplied by one scale. A widget
// may lie inside a frame of the window: its place is then within the frame, and only the
// window's own children move with the centring.
//
// Two kinds: a window whose contents grow with it (the scale is the largest at which the
// contents fit, and they sit in the middle), and a window of a fixed size at a scale its
// owner sets (the password dialog).
class TwipLayout : public QLayout
{
    Q_OBJECT

public:
    enum class Sizing { FollowsWindow, Fixed };
    // How a row's widget takes its place: the place as it is; the place's corner, sized to
    // what it shows (after a change of its text, its owner calls adjustSize() again); or the
    // place as it is with its caption a size smaller, and smaller again, while the caption is
    // too wide for it.
    enum class Fit { Place, Content, Caption };

    // The window's own size at scale 1, in twips, for the fixed kind.
    explicit TwipLayout(QWidget *window, Sizing sizing, QSize windowTwips = QSize());
    ~TwipLayout() override;

    // The row's widget keeps its font at scale 1 and its place, and fits them as told.
    void addRow(QWidget *widget, const QRect &twips, const QFont &font, Fit fit = Fit::Place);

    double scale() const { return m_scale; }
    // For the fixed kind only: the window takes its size at the scale.
    void setScale(double scale);

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

signals:
    // Before anything is placed at a new scale.
    void scaleChanged(double scale);

private:
    struct Row {
        QLayoutItem *item;
        QRect twips;
        QFont font;
        Fit fit;
    };
    void place(double scale, QPoint offset);
    // At the layout's scale and offset.
    void placeRow(const Row &row) const;
    // The font of a row whose caption is fitted, for the caption it shows now.
    void fitCaption(const Row &row) const;

    QList<Row> m_rows;
    Sizing m_sizing;
    QSize m_windowTwips;
    double m_scale = 1.0;
    QPoint m_offset;
    bool m_placed = false;
};
