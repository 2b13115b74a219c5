/*
 * Draws the table of values page by page. cell() places each cell in millimetres. heading() and
 * text() supply the words of the heading column and of each cell. drawPage() walks a page's
 * angles, draws the headings before each block of nine, and shrinks any value too wide for its
 * cell.
 */
#include "value_table.h"

#include "lesson/function_table.h"
#include "platform/gothic_font.h"
#include "trig/radian_text.h"

#include <QPainter>

namespace {

const QChar kMinus(0x2212);
constexpr double kTextPoints = 11;
// A value too wide for its cell is set smaller, down to this.
constexpr double kSmallestPoints = 6;

QFont paperFont(double points)
{
    QFont font = gothicFont(GothicFace::Proportional, points);
    font.setPointSizeF(points);
    return font;
}

} // namespace

ValueTable::ValueTable(const QList<Worksheet::Item> &items, bool radians)
    : m_items(items)
    , m_radians(radians)
{
}

int ValueTable::pageCount(qsizetype items)
{
    // This is a ceiling division with at least one page: 28 items give (28 + 26) / 27 = 2 pages,
    // and 0 items give 1.
    return qMax(1, int((items + kPerPage - 1) / kPerPage));
}

QRectF ValueTable::cell(int index, int row) const
{
    const int onPage = index % kPerPage;
    // A block is 9 + 12 + 3·14 = 63 mm tall with radians, or 51 mm without. The tenth angle on a
    // page (index 9) is in block 1, at the top 38 + 63 + 8 = 109.
    const qreal blockHeight = kDegreeRow + (m_radians ? kRadianRow : 0) + 3 * kValueRow;
    qreal top = Worksheet::kGridTop + (onPage / kColumns) * (blockHeight + kBlockGap);
    qreal height = kDegreeRow;
    // Each row's top adds the heights of the rows above it. For row 2 with radians that is 9 + 12
    // = 21 mm down, and the row is 14 mm tall.
    for (int above = 0; above < row; ++above) {
        top += height;
        height = (above == 0 && m_radians) ? kRadianRow : kValueRow;
    }
    // Index −1 names the heading column at the margin. Its onPage is −1, which puts it in block 0,
    // so drawPage moves it down to the block it heads.
    const qreal left = index < 0 ? Worksheet::kMargin
                                 : Worksheet::kMargin + kHeadWidth + (onPage % kColumns) * kColumnWidth;
    return QRectF(left, top, index < 0 ? kHeadWidth : kColumnWidth, height);
}

QString ValueTable::heading(int row) const
{
    if (row == 0)
        return QStringLiteral("θ");
    if (m_radians && row == 1)
        //: The table's row of the angles in radians.
        return tr("弧度法");
    // The rows below the angle rows map onto kFunctions in order, with a space set before θ.
    return QString::fromUtf8(facts(kFunctions[size_t(row - (m_radians ? 2 : 1))]).symbol)
        .replace(QStringLiteral("θ"), QStringLiteral(" θ"));
}

QString ValueTable::text(int index, int row, bool key) const
{
    const qint16 angle = m_items.at(index).angle;
    if (row == 0)
        return QString::number(angle).replace(QLatin1Char('-'), kMinus) + QChar(0x00B0);
    if (m_radians && row == 1)
        return RadianText::fraction(angle);
    // On a blank sheet only the function cells stay empty. The angle rows are always written.
    if (!key)
        return QString();
    return Worksheet::answer(kFunctions[size_t(row - (m_radians ? 2 : 1))], angle);
}

void ValueTable::drawPage(QPainter &painter, int page, bool key, qreal perMm) const
{
    const auto mm = [perMm](const QRectF &r) {
        return QRectF(r.x() * perMm, r.y() * perMm, r.width() * perMm, r.height() * perMm);
    };
    painter.setBrush(Qt::NoBrush);
    const int first = page * kPerPage;
    const int last = qMin(int(m_items.size()), first + kPerPage);
    for (int index = first; index < last; ++index) {
        // The headings are drawn once, beside the first column of each row of nine.
        const bool startsBlock = (index - first) % kColumns == 0;
        for (int row = 0; row < rowCount(); ++row) {
            if (startsBlock) {
                // The block's headings, on the left, in a grey band as a textbook prints them.
                const QRectF head = mm(cell(-1, row).translated(0, cell(index, row).top() - cell(-1, row).top()));
                painter.setPen(QPen(Qt::black, 0.25 * perMm));
                painter.fillRect(head, QColor(235, 235, 235));
                painter.drawRect(head);
                painter.setFont(paperFont(kTextPoints));
                painter.drawText(head.adjusted(1.5 * perMm, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                 heading(row));
            }
            const QRectF box = mm(cell(index, row));
            // The angle rows are shaded like the heading column.
            if (row < (m_radians ? 2 : 1))
                painter.fillRect(box, QColor(235, 235, 235));
            painter.setPen(QPen(Qt::black, 0.25 * perMm));
            painter.drawRect(box);
            const QString written = text(index, row, key);
            if (written.isEmpty())
                continue;
            double points = kTextPoints;
            QFont font = paperFont(points);
            painter.setFont(font);
            // The font shrinks in half-point steps until the text fits within 1 mm less than the
            // cell, but not below 6 points. At 6 points the text is drawn even if it is still too
            // wide.
            while (points > kSmallestPoints
                   && painter.fontMetrics().horizontalAdvance(written) > box.width() - perMm) {
                points -= 0.5;
                font.setPointSizeF(points);
                painter.setFont(font);
            }
            painter.drawText(box, Qt::AlignCenter, written);
        }
    }
}
