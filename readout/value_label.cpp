#include "value_label.h"

#include "platform/font_steps.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QList>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr QChar kRootSign = u'√';
// A run of the text: plain characters, or the digits under one radical.
struct Piece {
    QString text;
    bool root = false;
};

// "(√6+√2)/4" is "(", root "6", "+", root "2", ")/4". A root sign with no digit after it is
// left as it is.
QList<Piece> piecesOf(const QString &text)
{
    QList<Piece> pieces;
    QString plain;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype end = i + 1;
        while (text[i] == kRootSign && end < text.size() && text[end].isDigit())
            ++end;
        if (text[i] != kRootSign || end == i + 1) {
            plain += text[i++];
            continue;
        }
        if (!plain.isEmpty())
            pieces.push_back({plain, false});
        plain.clear();
        pieces.push_back({text.mid(i + 1, end - i - 1), true});
        i = end;
    }
    if (!plain.isEmpty())
        pieces.push_back({plain, false});
    return pieces;
}

bool hasRoot(const QList<Piece> &pieces)
{
    return std::any_of(pieces.begin(), pieces.end(), [](const Piece &p) { return p.root; });
}

int pixelSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// The columns kept free at the left of a text that had to be made smaller, so that its first
// character never touches the edge.
qreal leftMargin(const QFont &font)
{
    return std::max(2.0, std::round(pixelSize(font) * 0.15));
}

// The text with its roots in one size of the font, measured from the start of its baseline in
// pixels, y growing downward.
struct RootedText {
    QFont font;
    // The width of the radical's strokes and bar, and of the gap between the bar and the digits.
    qreal stroke = 1;
    // How far the radical reaches before its digits.
    qreal radical = 0;
    // The room after a radicand that something follows, so that its bar plainly ends there.
    qreal after = 0;
    // The top of the bars' ink, and the top and bottom of all the ink.
    qreal barTop = 0;
    qreal inkTop = 0;
    qreal inkBottom = 0;
    qreal width = 0;
};

RootedText measure(const QFont &font, const QList<Piece> &pieces)
{
    RootedText shape;
    shape.font = font;
    const QFontMetricsF metrics(font);
    const int size = pixelSize(font);
    // Whole pixels, so that the bar lies on the pixel grid and stays sharp.
    shape.stroke = std::max(1.0, std::round(size / 12.0));
    shape.radical = std::round(size * 0.55);
    shape.after = std::round(size * 0.15);
    qreal digitsTop = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const Piece &piece = pieces[i];
        const QRectF ink = metrics.tightBoundingRect(piece.text);
        shape.inkTop = std::min(shape.inkTop, ink.top());
        shape.inkBottom = std::max(shape.inkBottom, ink.bottom());
        shape.width += metrics.horizontalAdvance(piece.text);
        if (piece.root) {
            digitsTop = std::min(digitsTop, ink.top());
            shape.width += shape.radical + (i + 1 < pieces.size() ? shape.after : 0);
        }
    }
    shape.barTop = digitsTop - 2 * shape.stroke;
    shape.inkTop = std::min(shape.inkTop, shape.barTop);
    return shape;
}

void drawRooted(QPainter &painter, const RootedText &shape, const QList<Piece> &pieces,
                qreal x, qreal baseline)
{
    const QFontMetricsF metrics(shape.font);
    painter.setFont(shape.font);
    QPen pen(painter.pen().color(), shape.stroke, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    const qreal half = shape.stroke / 2;
    const qreal bar = baseline + shape.barTop + half;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const Piece &piece = pieces[i];
        const qreal advance = metrics.horizontalAdvance(piece.text);
        if (!piece.root) {
            painter.drawText(QPointF(x, baseline), piece.text);
            x += advance;
            continue;
        }
        // As print draws it: a short heavy stroke down to the baseline, a light one up to the
        // bar, and the bar over the digits. Without smoothing, as the small text is drawn.
        const qreal digits = x + shape.radical;
        // A pixel or so of room before it keeps a minus sign just before apart from its tick.
        const qreal start = x + std::max(1.0, std::round(shape.radical * 0.15));
        const QPointF tick(start + half, baseline - (baseline - bar) * 0.35);
        const QPointF foot(start + (digits - start) * 0.4, baseline - half);
        const QPointF radical[] = {foot, {digits, bar}, {digits + advance, bar}};
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen heavy = pen;
        heavy.setWidthF(std::floor(shape.stroke * 1.5));
        painter.setPen(heavy);
        painter.drawLine(tick, foot);
        painter.setPen(pen);
        painter.drawPolyline(radical, int(std::size(radical)));
        painter.restore();
        painter.drawText(QPointF(digits, baseline), piece.text);
        x = digits + advance + (i + 1 < pieces.size() ? shape.after : 0);
    }
}

// A text still too wide at the smallest size is drawn narrower, from the right edge.
void squeeze(QPainter &painter, const QRect &area, qreal width, qreal room)
{
    if (width <= room || width <= 0)
        return;
    const qreal right = area.right() + 1;
    painter.translate(right, 0);
    painter.scale(room / width, 1);
    painter.translate(-right, 0);
}

} // namespace

ValueLabel::ValueLabel(QWidget *parent) : QLabel(parent) { }

QFont ValueLabel::shownFont() const
{
    const QString shown = text();
    const QRect area = contentsRect();
    const qreal room = area.width() - leftMargin(font());
    const QList<Piece> pieces = piecesOf(shown);
    const bool rooted = hasRoot(pieces);
    QFont fitted = font();
    const auto fits = [&] {
        if (!rooted)
            return std::ceil(QFontMetricsF(fitted).horizontalAdvance(shown)) <= room;
        const RootedText shape = measure(fitted, pieces);
        return std::ceil(shape.width) <= room && shape.inkBottom - shape.inkTop <= area.height();
    };
    // A text too wide even at the smallest size is drawn narrower rather than cut.
    while (!fits() && FontSteps::smaller(fitted)) { }
    return fitted;
}

void ValueLabel::paintEvent(QPaintEvent *)
{
    const QString shown = text();
    if (shown.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   foregroundRole()));
    const QRect area = contentsRect();
    const qreal room = area.width() - leftMargin(font());
    const QFont fitted = shownFont();
    const QList<Piece> pieces = piecesOf(shown);
    if (!hasRoot(pieces)) {
        // Drawn as a plain label draws it, so that a text that fits looks as it always did.
        painter.setFont(fitted);
        squeeze(painter, area, QFontMetricsF(fitted).horizontalAdvance(shown), room);
        painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, shown);
        return;
    }
    const RootedText shape = measure(fitted, pieces);
    squeeze(painter, area, shape.width, room);
    // The ink in the middle of the label, the baseline on a whole pixel.
    const qreal baseline =
        area.top() + std::floor((area.height() - (shape.inkBottom - shape.inkTop)) / 2)
        - shape.inkTop;
    drawRooted(painter, shape, pieces, area.right() + 1 - std::ceil(shape.width), baseline);
}
