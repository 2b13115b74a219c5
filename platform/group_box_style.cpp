#include "group_box_style.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

// Where Fusion puts its frame: below the title by the taller of the title and a radio
// indicator, and a margin; the picture's corners and edges are this wide.
constexpr int kTopMargin = 3;
constexpr int kBorder = 6;
constexpr QMargins kFrameMargins(kBorder, kBorder, kBorder, kBorder);

// Fusion's frame picture is 98 x 38 pixels: corners and edges kBorder wide around a middle of
// one colour, and each edge the same along its length. The picture below is it with its middle
// row and column taken once (kBorder + 1 + kBorder square), as ARGB; framePicture() draws the
// middle out again. The corners are not mirror images of each other.
constexpr int kPictureWidth = 98;
constexpr int kPictureHeight = 38;
constexpr int kKeySize = 2 * kBorder + 1;
constexpr QRgb kKey[kKeySize * kKeySize] = {
    0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff,
        0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff,
    0x00ffffff, 0x0d272727, 0x345d5d5d, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575,
        0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x37666666, 0x0c151515,
    0x00ffffff, 0x39626262, 0x1f5a5a5a, 0x0a000000, 0x08000000, 0x07000000, 0x07000000,
        0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1e5e5e5e, 0x355b5b5b,
    0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
        0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c,
    0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
        0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
        0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
        0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
        0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x07000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
        0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x07000000, 0x32757575,
    0x00ffffff, 0x32757575, 0x08000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
        0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x08000000, 0x32757575,
    0x00ffffff, 0x346c6c6c, 0x09000000, 0x03000000, 0x03000000, 0x03000000, 0x03000000,
        0x03000000, 0x03000000, 0x03000000, 0x03000000, 0x09000000, 0x346c6c6c,
    0x00ffffff, 0x355b5b5b, 0x1e5e5e5e, 0x0a000000, 0x08000000, 0x07000000, 0x07000000,
        0x07000000, 0x07000000, 0x08000000, 0x0a000000, 0x1f5a5a5a, 0x39626262,
    0x00ffffff, 0x0c151515, 0x37666666, 0x346c6c6c, 0x32757575, 0x32757575, 0x32757575,
        0x32757575, 0x32757575, 0x32757575, 0x346c6c6c, 0x345d5d5d, 0x0d272727,
};

// The column or row of the small picture that a pixel of the whole one comes from.
constexpr int keyIndex(int at, int length)
{
    return at < kBorder ? at
                        : at >= length - kBorder ? at - (length - kBorder) + kBorder + 1 : kBorder;
}

} // namespace

GroupBoxStyle::GroupBoxStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_frame(QPixmap::fromImage(framePicture()))
{
}

QImage GroupBoxStyle::framePicture()
{
    QImage picture(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
    for (int y = 0; y < kPictureHeight; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < kPictureWidth; ++x)
            line[x] = kKey[keyIndex(y, kPictureHeight) * kKeySize + keyIndex(x, kPictureWidth)];
    }
    return picture;
}

void GroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    int topMargin = kTopMargin;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    if (!box || box->isCheckable() || !box->title().isEmpty())
        topMargin += qMax(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
    qDrawBorderPixmap(painter, option->rect.adjusted(0, topMargin, 0, 0), kFrameMargins,
                      m_frame);
}

void GroupBoxStyle::applyTo(QWidget *window)
{
    auto *style = new GroupBoxStyle;
    style->setParent(window);
    for (QGroupBox *box : window->findChildren<QGroupBox *>())
        box->setStyle(style);
}
