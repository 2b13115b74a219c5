#include "worksheet.h"

#include "figure.h"
#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "platform/gothic_font.h"
#include "platform/output_devices.h"
#include "platform/output_module.h"
#include "trig/radian_text.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kResolution = 1200; // device units to the inch: fine enough for any printer
constexpr qreal kMmPerInch = 25.4;
constexpr qreal kPerMm = kResolution / kMmPerInch; // the PDF's device units to the millimetre
// The construction's extent in twips either way from its origin, with the axes' letters: the
// unit circle's axes reach 1.2 units and its "x" stands just past them; the tangent's y axis
// reaches 4.2 of its units.
constexpr qreal kCircleExtent = 2900;
constexpr qreal kTangentExtent = 3400;
// The axes' letters on the worksheet, in the program's twips of text.
constexpr double kLetterPoints = 16;

// The Gothic face in points: on paper a pixel is one of the printer's dots.
QFont paperFont(double points)
{
    QFont font = gothicFont(GothicFace::Proportional, points);
    font.setPointSizeF(points);
    return font;
}

} // namespace

QString Worksheet::defaultTitle()
{
    //: The worksheet's title when the teacher gives none.
    return tr("三角関数の作図");
}

Worksheet::Worksheet(const Options &options, const QList<Item> &items)
    : m_options(options)
    , m_items(items)
{
}

int Worksheet::pageCount() const
{
    return qMax(1, int((m_items.size() + kPerPage - 1) / kPerPage));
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

QString Worksheet::answer(Function function, qint16 angle)
{
    return FunctionValue(function, angle)
        .text(FunctionValue::Place::Answer, FunctionValue::Form::Exact);
}

QString Worksheet::angleCaption(const Item &item)
{
    // Degrees carry their sign; an angle in radians says π and needs none.
    return QStringLiteral("θ = ")
         + (item.namedInRadians ? RadianText::fraction(item.angle)
                                : QString::number(item.angle) + QChar(0x00B0));
}

QByteArray Worksheet::toPdf(QString *whyNot) const
{
    OutputDevices *devices = OutputModule::devices(whyNot);
    if (!devices)
        return QByteArray();
    const OutputDevices::PdfDocument document{
        m_options.title.isEmpty() ? defaultTitle() : m_options.title,
        QCoreApplication::applicationName(), QPageSize(QPageSize::A4), kResolution, pageCount()};
    return devices->pdf(document,
                        [this](QPainter &painter, int page) { drawPage(painter, page); });
}

void Worksheet::drawPage(QPainter &painter, int page) const
{
    const auto mm = [](qreal x, qreal y, qreal w, qreal h) {
        return QRectF(x * kPerMm, y * kPerMm, w * kPerMm, h * kPerMm);
    };
    painter.setPen(QPen(Qt::black, 0.3 * kPerMm));
    painter.setFont(paperFont(16));
    const QString title = m_options.title.isEmpty() ? defaultTitle() : m_options.title;
    // A title too long for its line ends in an ellipsis rather than running into the name.
    const QRectF titleLine = mm(kMargin, kMargin, 110, 10);
    painter.drawText(titleLine, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight,
                                                      int(titleLine.width())));
    painter.setFont(paperFont(11));
    const qreal nameLeft = kPageWidth - kMargin - 70;
    painter.drawText(mm(nameLeft, kMargin, 14, 10), Qt::AlignLeft | Qt::AlignBottom,
                     //: Before the line where the student writes their name.
                     tr("名前"));
    painter.drawLine(mm(nameLeft + 14, kMargin + 10, 56, 0).topLeft(),
                     mm(nameLeft + 14, kMargin + 10, 56, 0).topRight());
    if (pageCount() > 1)
        painter.drawText(mm(kMargin, kPageHeight - kMargin + 2, kPageWidth - 2 * kMargin, 6),
                         Qt::AlignCenter,
                         //: The page number under a worksheet of more than one page.
                         tr("%1 / %2").arg(page + 1).arg(pageCount()));
    const int first = page * kPerPage;
    for (int index = first; index < qMin(int(m_items.size()), first + kPerPage); ++index)
        drawCell(painter, index, m_items.at(index));
}

void Worksheet::drawCell(QPainter &painter, int index, const Item &item) const
{
    const QRectF square = figureRect(index);
    const auto mm = [](const QRectF &r) {
        return QRectF(r.x() * kPerMm, r.y() * kPerMm, r.width() * kPerMm,
                      r.height() * kPerMm);
    };
    const qreal cellLeft = square.center().x() - kCellWidth / 2 + 2;
    const qreal cellWidth = kCellWidth - 4;
    painter.setPen(QPen(Qt::black, 0.25 * kPerMm));
    painter.setFont(paperFont(12));
    painter.drawText(mm(QRectF(cellLeft, square.top() - kAngleLine, cellWidth, kAngleLine)),
                     Qt::AlignLeft | Qt::AlignVCenter, angleCaption(item));

    drawFigure(painter, square, item.angle, m_options.labels);

    painter.setFont(paperFont(10));
    qreal top = square.bottom() + kBoxGap;
    constexpr qreal kCaptionWidth = 15;
    for (const Function function : kFunctions) {
        const QRectF caption(cellLeft, top, kCaptionWidth, kBoxHeight);
        const QRectF box(cellLeft + kCaptionWidth, top, cellWidth - kCaptionWidth, kBoxHeight);
        painter.setPen(QPen(Qt::black, 0.25 * kPerMm));
        painter.setBrush(Qt::NoBrush);
        painter.drawText(mm(caption), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromUtf8(facts(function).symbol).replace(
                             QStringLiteral("θ"), QStringLiteral(" θ")));
        painter.drawRect(mm(box));
        if (m_options.answers)
            painter.drawText(mm(box.adjusted(2, 0, -2, 0)), Qt::AlignLeft | Qt::AlignVCenter,
                             answer(function, item.angle));
        top += kBoxHeight + kBoxGap;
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
    figure.setAids(m_options.aids);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    figure.drawInto(painter, QRectF(square.topLeft() * kPerMm, square.size() * kPerMm));
    painter.restore();
}
