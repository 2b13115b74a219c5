#include "worksheet.h"

#include "figure.h"
#include "graph_paper.h"
#include "value_table.h"
#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "platform/gothic_font.h"
#include "platform/output_devices.h"
#include "platform/output_module.h"
#include "trig/radian_text.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QRegularExpression>
#include <QPainter>

#include <cmath>

namespace {

constexpr qreal kMmPerInch = 25.4;
constexpr qreal kPerMm = Worksheet::kResolution / kMmPerInch; // device units to the millimetre
// The construction's extent in twips either way from its origin, with the axes' letters: the
// unit circle's axes reach 1.2 units and its "x" stands just past them; the tangent's y axis
// reaches 4.2 of its units.
constexpr qreal kCircleExtent = 2900;
constexpr qreal kTangentExtent = 3400;
// The axes' letters on the worksheet, in the program's twips of text.
constexpr double kLetterPoints = 16;
// A box's caption, left of it.
constexpr qreal kCaptionWidth = 15;
const QChar kMinus(0x2212);

// The Gothic face in points: on paper a pixel is one of the printer's dots.
QFont paperFont(double points)
{
    QFont font = gothicFont(GothicFace::Proportional, points);
    font.setPointSizeF(points);
    return font;
}

QRectF mm(const QRectF &r)
{
    return QRectF(r.x() * kPerMm, r.y() * kPerMm, r.width() * kPerMm, r.height() * kPerMm);
}

} // namespace

QString Worksheet::defaultTitle(Sheet sheet)
{
    if (sheet == Sheet::Table)
        //: The title of the table of values when the teacher gives none.
        return tr("三角比の表");
    if (sheet == Sheet::Graph)
        //: The title of the graph paper when the teacher gives none.
        return tr("三角関数のグラフ");
    //: The worksheet's title when the teacher gives none.
    return tr("三角関数の作図");
}

Worksheet::Worksheet(const Options &options, const QList<Item> &items)
    : m_options(options)
    , m_items(items)
{
}

int Worksheet::sheetPageCount() const
{
    if (m_options.sheet == Sheet::Table)
        return ValueTable::pageCount(m_items.size());
    if (m_options.sheet == Sheet::Graph)
        return 1;
    return qMax(1, int((m_items.size() + kPerPage - 1) / kPerPage));
}

int Worksheet::pageCount() const
{
    return sheetPageCount() * (m_options.keyAfter && !m_options.answers ? 2 : 1);
}

bool Worksheet::keyPage(int page) const
{
    return m_options.answers || page >= sheetPageCount();
}

QString Worksheet::pageTitle(int page) const
{
    const QString title = m_options.title.isEmpty() ? defaultTitle(m_options.sheet) : m_options.title;
    if (!m_options.keyAfter || !keyPage(page))
        return title;
    return keyTitle(title);
}

QString Worksheet::keyTitle(const QString &title)
{
    //: The title on the key's pages, and the name of a key's own file: %1 is the sheet's.
    return tr("%1（解答）").arg(title);
}

QRectF Worksheet::figureRect(int index)
{
    const int onPage = index % kPerPage;
    const qreal left = kMargin + (onPage % kColumns) * kCellWidth;
    const qreal top = kGridTop + (onPage / kColumns) * kCellHeight;
    return QRectF(left + (kCellWidth - kFigureSide) / 2, top + kAngleLine, kFigureSide,
                  kFigureSide);
}

qreal Worksheet::mmPerTwip(Function function)
{
    const qreal extent = function == Function::Tangent ? kTangentExtent : kCircleExtent;
    return kFigureSide / (2 * extent);
}

QRectF Worksheet::answerBox(int index, Function function)
{
    const QRectF square = figureRect(index);
    const qreal cellLeft = square.center().x() - kCellWidth / 2 + 2;
    const qreal top = square.bottom() + kBoxGap + int(function) * (kBoxHeight + kBoxGap);
    return QRectF(cellLeft + kCaptionWidth, top, kCellWidth - 4 - kCaptionWidth, kBoxHeight);
}

QString Worksheet::answer(Function function, qint16 angle)
{
    return FunctionValue(function, angle)
        .text(FunctionValue::Place::Answer, FunctionValue::Form::Exact);
}

QString Worksheet::angleCaption(const Item &item)
{
    // Degrees carry their sign; an angle in radians says π and needs none.
    return QStringLiteral("θ = ")
         + (item.namedInRadians
                ? RadianText::fraction(item.angle)
                : QString::number(item.angle).replace(QLatin1Char('-'), kMinus) + QChar(0x00B0));
}

QByteArray Worksheet::toPdf(QString *whyNot) const
{
    OutputDevices *devices = OutputModule::devices(whyNot);
    if (!devices)
        return QByteArray();
    const OutputDevices::PdfDocument document{
        pageTitle(0),
        QCoreApplication::applicationName(), QPageSize(QPageSize::A4), kResolution, pageCount()};
    return devices->pdf(document,
                        [this](QPainter &painter, int page) { drawPage(painter, page); });
}

QImage Worksheet::pageImage(int page, int width) const
{
    const qreal scale = width / (kPageWidth * kPerMm);
    QImage image(width, qRound(kPageHeight * kPerMm * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The image claims the PDF's resolution, so that the fonts' points come out as on paper
    // once the painter is scaled down to its pixels.
    const int dotsPerMetre = qRound(kResolution / kMmPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    drawPage(painter, page);
    painter.end();
    image.setDotsPerMeterX(qRound(width / kPageWidth * 1000));
    image.setDotsPerMeterY(qRound(width / kPageWidth * 1000));
    return image;
}

void Worksheet::drawHeader(QPainter &painter, int page) const
{
    painter.setPen(QPen(Qt::black, 0.3 * kPerMm));
    painter.setFont(paperFont(16));
    // A title too long for its line ends in an ellipsis rather than running into the date.
    const QRectF titleLine = mm(QRectF(kMargin, kMargin, kTitleWidth, kTitleHeight));
    painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(pageTitle(page), Qt::ElideRight,
                                                      int(titleLine.width())));
    painter.setFont(paperFont(11));
    const qreal right = kPageWidth - kMargin;
    painter.drawText(mm(QRectF(kMargin + kTitleWidth, kMargin, right - kMargin - kTitleWidth,
                               kTitleHeight)),
                     Qt::AlignRight | Qt::AlignBottom,
                     //: The date left blank at the top right of a worksheet, for the student.
                     tr("　　月　　日"));

    // 「年　組　番　氏名」: a slot to write in before each of the first words, the name's
    // line after the last; one line under the whole.
    //: The school line: the words are split at the ideographic spaces or slashes, a slot to
    //: write in is left before each but the last, and the name is written after the last.
    static const QRegularExpression between(QStringLiteral("\\s*[/\u3000]\\s*"));
    const QStringList words = tr("年　組　番　氏名").split(between, Qt::SkipEmptyParts);
    const qreal baseline = kSchoolLineTop + kSchoolLineHeight;
    qreal x = kMargin;
    for (int i = 0; i < words.size(); ++i) {
        if (i + 1 < words.size())
            x += kNumberSlot;
        const qreal width = painter.fontMetrics().horizontalAdvance(words.at(i)) / kPerMm + 2;
        painter.drawText(mm(QRectF(x, kSchoolLineTop, width, kSchoolLineHeight)),
                         Qt::AlignLeft | Qt::AlignBottom, words.at(i));
        x += width + 1;
    }
    painter.setPen(QPen(Qt::black, 0.25 * kPerMm));
    painter.drawLine(QPointF(kMargin, baseline + 0.8) * kPerMm,
                     QPointF(right, baseline + 0.8) * kPerMm);

    if (pageCount() > 1)
        painter.drawText(mm(QRectF(kMargin, kPageHeight - kMargin + 2, kPageWidth - 2 * kMargin, 6)),
                         Qt::AlignCenter,
                         //: The page number under a worksheet of more than one page.
                         tr("%1 / %2").arg(page + 1).arg(pageCount()));
}

void Worksheet::drawPage(QPainter &painter, int page) const
{
    drawHeader(painter, page);
    const bool key = keyPage(page);
    if (m_options.sheet == Sheet::Table) {
        ValueTable(m_items, m_options.radians).drawPage(painter, page % sheetPageCount(), key, kPerMm);
        return;
    }
    if (m_options.sheet == Sheet::Graph) {
        GraphPaper(m_options.function, m_options.wave, m_options.ink, m_options.aids.boldLines)
            .drawPage(painter, key, kPerMm);
        return;
    }
    const int first = (page % sheetPageCount()) * kPerPage;
    for (int index = first; index < qMin(int(m_items.size()), first + kPerPage); ++index)
        drawCell(painter, index, m_items.at(index), key);
}

void Worksheet::drawCell(QPainter &painter, int index, const Item &item, bool key) const
{
    const QRectF square = figureRect(index);
    const qreal cellLeft = square.center().x() - kCellWidth / 2 + 2;
    const qreal cellWidth = kCellWidth - 4;
    painter.setPen(QPen(Qt::black, 0.25 * kPerMm));
    painter.setFont(paperFont(12));
    painter.drawText(mm(QRectF(cellLeft, square.top() - kAngleLine, cellWidth, kAngleLine)),
                     Qt::AlignLeft | Qt::AlignVCenter, angleCaption(item));

    drawFigure(painter, square, item.angle, m_options.labels);

    for (const Function function : kFunctions) {
        const QRectF box = answerBox(index, function);
        const QRectF caption(cellLeft, box.top(), kCaptionWidth, kBoxHeight);
        painter.setPen(QPen(Qt::black, 0.25 * kPerMm));
        painter.setBrush(Qt::NoBrush);
        painter.setFont(paperFont(10));
        painter.drawText(mm(caption), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(facts(function).symbol).replace(
                             QStringLiteral("θ"), QStringLiteral(" θ")));
        painter.drawRect(mm(box));
        if (key) {
            painter.setFont(paperFont(12));
            painter.drawText(mm(box.adjusted(2, 0, -2, 0)), Qt::AlignLeft | Qt::AlignVCenter,
                             answer(function, item.angle));
        }
    }
}

void Worksheet::drawFigure(QPainter &painter, const QRectF &square, qint16 angle,
                           bool labels) const
{
    // The construction the drawing area would show, its origin in the square's centre and
    // nothing of it outside the square; its labels, when asked for, say nothing of the values,
    // which are the boxes' to hold.
    const qreal extent = 0.5 * kFigureSide / mmPerTwip(m_options.function);
    Figure figure(QRectF(-extent, -extent, 2 * extent, 2 * extent),
                  gothicFont(GothicFace::Proportional, kLetterPoints), m_options.function, angle);
    FigureInk ink = m_options.ink;
    ink.weight *= kSheetWeight;
    figure.setInk(ink);
    if (labels)
        figure.setLabels(Labels::Readings{});
    figure.setAngleArc(true);
    figure.setAids(m_options.aids);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    figure.drawInto(painter, QRectF(square.topLeft() * kPerMm, square.size() * kPerMm));
    painter.restore();
}
