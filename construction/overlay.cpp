/*
 * Draws overlay lines and texts on a pen and remembers the last set drawn, so that erase, given
 * the set about to be drawn, paints in the erase colour only what will not reappear. The expected
 * order is erase(next), then the construction, then draw(next), which records next as drawn.
 */
#include "overlay.h"

#include "labels.h"
#include "platform/colours.h"
#include "platform/pen.h"

#include <algorithm>

Overlay::Items &Overlay::Items::operator+=(const Items &more)
{
    lines += more.lines;
    texts += more.texts;
    return *this;
}

void Overlay::drawItems(Pen &pen, const Items &items, bool erasing)
{
    // With nothing to draw, the pen's style, width and text colour are left untouched.
    if (items.lines.isEmpty() && items.texts.isEmpty())
        return;
    pen.setDrawStyle(Pen::DrawStyle::Solid);
    pen.setDrawWidth(1);
    for (const Line &line : items.lines)
        pen.Line(float(line.from.x()), float(line.from.y()), float(line.to.x()),
                 float(line.to.y()), erasing ? Colours::kErase : line.colour);
    for (const Text &text : items.texts) {
        // The anchor turns `at` into a top-left corner from the size this pen measures, so erasing
        // puts each text where drawing put it.
        const QPointF corner = Labels::topLeft(text.at, text.anchor, pen.textSize(text.text));
        pen.setTextColour(erasing ? Colours::kErase : text.colour);
        pen.setCurrentX(float(corner.x()));
        pen.setCurrentY(float(corner.y()));
        pen.Print(text.text);
    }
    // Later prints on this pen go back to the print colour.
    pen.setTextColour(Colours::kPrint);
}

void Overlay::drawItems(Pen &pen, const Items &items)
{
    drawItems(pen, items, false);
}

void Overlay::erase(Pen &pen, const Items &next)
{
    // Only what is not drawn again goes; what stays is drawn again over its neighbours' white.
    // A text that only changes colour keeps its pixels, so it need not go first.
    Items gone;
    for (const Line &line : std::as_const(m_drawn.lines)) {
        if (!next.lines.contains(line))
            gone.lines.push_back(line);
    }
    for (const Text &text : std::as_const(m_drawn.texts)) {
        const bool stays = std::any_of(next.texts.cbegin(), next.texts.cend(),
                                       [&text](const Text &each) {
                                           return each.text == text.text && each.at == text.at
                                                  && each.anchor == text.anchor;
                                       });
        if (!stays)
            gone.texts.push_back(text);
    }
    drawItems(pen, gone, true);
    // Until the next draw, a second erase finds nothing to remove.
    m_drawn = Items();
}

void Overlay::draw(Pen &pen, const Items &items)
{
    drawItems(pen, items, false);
    m_drawn = items;
}
