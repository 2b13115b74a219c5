/*
 * Renders the construction of a function at an angle onto a page given in the drawing area's
 * twips, as a raster image or as an SVG document, and writes either to a file. Picture::of takes
 * the page and font from a live drawing surface. draw() is the one path both outputs go through,
 * handing a PainterPen to Constructions::drawPicture. encode() chooses between toImage() and
 * toSvg(), and save() wraps encode() in a QSaveFile so the target is replaced only after a
 * complete write.
 */
#include "picture.h"

#include "graph/constructions.h"
#include "platform/colours.h"
#include "platform/drawing_surface.h"
#include "platform/painter_pen.h"
#include "platform/twips.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace {

// Twips to the inch: a vector page keeps the screen's physical size.
constexpr int kTwipsPerInch = 1440;

QString title(Function function, qint16 angle)
{
    switch (function) {
    case Function::Sine: return QStringLiteral("正弦の作図 %1°").arg(angle);
    case Function::Cosine: return QStringLiteral("余弦の作図 %1°").arg(angle);
    case Function::Tangent: return QStringLiteral("正接の作図 %1°").arg(angle);
    }
    return QString();
}

} // namespace

Picture::Picture(const QRectF &pageTwips, const QFont &font, Function function, qint16 angle)
    : m_pageTwips(pageTwips)
    , m_font(font)
    , m_function(function)
    , m_angle(angle)
{
}

Picture Picture::of(const DrawingSurface &area, Function function, qint16 angle)
{
    return Picture(QRectF(area.ScaleLeft(), area.ScaleTop(), area.ScaleWidth(),
                          area.ScaleHeight()),
                   area.font(), function, angle);
}

std::optional<Picture::Format> Picture::formatOf(const QString &fileName)
{
    // QFileInfo::suffix is the part after the last dot, lowered so that "shot.PNG" gives Png;
    // "shot.jpeg" or a name with no dot gives nothing.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    return std::nullopt;
}

QSize Picture::logicalSize() const
{
    return QSize(Twips::toPixels(m_pageTwips.width()), Twips::toPixels(m_pageTwips.height()));
}

void Picture::draw(QPainter &painter) const
{
    PainterPen pen(painter, m_font);
    Constructions::drawPicture(pen, m_function, m_angle);
}

QImage Picture::toImage(qreal scale) const
{
    const QSize logical = logicalSize();
    // Each side is rounded and kept at least one pixel, so a tiny scale or an empty page still
    // gives a valid image: a 400 by 300 logical page at kCopyScale 2 becomes 800 by 600.
    const QSize size(qMax(1, int(std::lround(logical.width() * scale))),
                     qMax(1, int(std::lround(logical.height() * scale))));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Colours::kPaper);
    QPainter painter(&image);
    // Lines stay as crisp as on the screen; the letters are smoothed.
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Twips are mapped to device pixels, then the page's corner is moved to the image origin, so
    // the construction draws in its own coordinates.
    const qreal pixelsPerTwip = scale / Twips::kPerPixel;
    painter.scale(pixelsPerTwip, pixelsPerTwip);
    painter.translate(-m_pageTwips.topLeft());
    draw(painter);
    painter.end();
    return image;
}

QByteArray Picture::toSvg() const
{
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setTitle(title(m_function, m_angle));
    // One user unit is a twip, the page's corner where the area has its own, so that the
    // elements carry the construction's coordinates; the page prints at the screen's size.
    generator.setResolution(kTwipsPerInch);
    generator.setSize(m_pageTwips.size().toSize());
    generator.setViewBox(m_pageTwips);
    QPainter painter(&generator);
    draw(painter);
    painter.end();
    return svg;
}

QByteArray Picture::encode(Format format, qreal scale) const
{
    if (format == Format::Svg)
        return toSvg();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    toImage(scale).save(&buffer, "PNG");
    return png;
}

bool Picture::save(const QString &fileName, Format format, qreal scale, QString *reason) const
{
    const QByteArray data = encode(format, scale);
    QSaveFile file(fileName);
    // The write is checked against the full length, and commit() replaces the target only when
    // every step succeeded; otherwise the file keeps what it held.
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
        return true;
    if (reason)
        *reason = file.errorString();
    return false;
}
