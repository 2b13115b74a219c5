#include "group_box_style.h"

#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace {

// Fusion's frame picture, in Qt's own resources, and where Fusion puts it: below the title by
// the taller of the title and a radio indicator, and a margin.
const QString kFramePicture = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
constexpr int kTopMargin = 3;
constexpr QMargins kFrameMargins(6, 6, 6, 6);

} // namespace

GroupBoxStyle::GroupBoxStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
    QImageReader reader(kFramePicture, "png");
    // With the format known, only the PNG reader built into Qt is asked.
    reader.setAutoDetectImageFormat(false);
    m_frame = QPixmap::fromImage(reader.read());
}

void GroupBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    if (element != PE_FrameGroupBox || m_frame.isNull()) {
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
