#pragma once

#include <QLineF>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// Where the graph's written marks go, so that none covers another or a line drawn on the
// figure: the lines (the curves, the marks' arrows and brackets) are given first, then each
// text asks for a place among its own candidates, nearest first, and is put at the first one
// clear of every line and every text already placed, within the bounds. A text already
// written is not written again. Pure geometry in the figure's pixels, without a painter.
class MarkPlacement
{
public:
    struct Mark {
        QString text;
        QRectF box;
    };

    explicit MarkPlacement(const QRectF &bounds = QRectF());

    // A drawn line to keep clear of, by its half width and a pixel more.
    void avoid(const QPolygonF &line, double halfWidth);
    void avoid(const QLineF &line, double halfWidth);

    // A place no text may take: the axes' own figures.
    void block(const QRectF &box) { m_blocked.append(box); }

    // Whether a box lies within the bounds, clear of every line and placed text.
    bool isClear(const QRectF &box) const;

    // The first clear candidate, taken and returned; failing all, the nearest clear box found
    // around the first, moving by steps of step pixels no further than reach. Nothing when
    // the text is already written, or there is no room.
    std::optional<QRectF> place(const QString &text, const QList<QRectF> &candidates,
                                double step = 0, double reach = 0);
    // A text at a place of its own (the legend's), taken whatever lies there.
    void reserve(const QString &text, const QRectF &box);
    bool written(const QString &text) const;

    const QList<Mark> &marks() const { return m_marks; }

    // A box of the size with its corner at the point's side as the alignment says.
    static QRectF boxAt(const QPointF &at, Qt::Alignment alignment, const QSizeF &size);

private:
    struct Segment {
        QLineF line;
        double reach = 0;
        double left = 0;
        double right = 0;
    };
    bool crossed(const QRectF &box) const;

    QRectF m_bounds;
    // Short segments (a curve's samples) sorted by their left end when first asked; long
    // ones apart.
    mutable QList<Segment> m_short;
    mutable bool m_sorted = true;
    double m_shortWidth = 0;
    double m_shortReach = 0;
    QList<Segment> m_long;
    QList<QRectF> m_blocked;
    QList<Mark> m_marks;
};
