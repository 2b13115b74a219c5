#pragma once

#include <QList>
#include <QPointF>
#include <QRgb>
#include <QString>

class Pen;

// Lines and texts laid over a construction, each in its own colour, under the drawing area's
// erase rule: what was drawn is remembered, and what is not drawn again is drawn once more
// in white before the construction is drawn again over the damage. The triangle under the
// arm and the quadrants' signs are made of these.
class Overlay
{
public:
    struct Line {
        QPointF from;
        QPointF to;
        QRgb colour;
        bool operator==(const Line &) const = default;
    };
    struct Text {
        QString text;
        QPointF at;
        Qt::Alignment anchor; // which of the box's edges lie on `at`
        QRgb colour;
        bool operator==(const Text &) const = default;
    };
    struct Items {
        QList<Line> lines;
        QList<Text> texts;
        bool operator==(const Items &) const = default;
        Items &operator+=(const Items &more);
    };

    // Draws the items alone, on any pen, in their colours.
    static void drawItems(Pen &pen, const Items &items);
    // Erases the items drawn last that are not among the ones about to be drawn.
    void erase(Pen &pen, const Items &next);
    // Draws the items and remembers them for the next erase.
    void draw(Pen &pen, const Items &items);

    const Items &drawn() const { return m_drawn; }

private:
    static void drawItems(Pen &pen, const Items &items, bool erasing);

    Items m_drawn;
};
