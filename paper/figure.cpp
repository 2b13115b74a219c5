#include "figure.h"

#include "canvas/construction_view.h"
#include "lesson/function_table.h"

#include "construction/constructions.h"
#include "construction/unit_circle.h"
#include "platform/colours.h"
#include "platform/drawing_surface.h"
#include "platform/painter_pen.h"
#include "platform/gothic_font.h"
#include "platform/twips.h"
#include "platform/output_devices.h"
#include "platform/output_module.h"
#include "plot/graph_composition.h"
#include "plot/graph_window.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

// Units to the inch, so that a vector page has the screen's physical size at the first size of
// the windows: logical pixels, and twips.
constexpr qreal kPixelsPerInch = 96;
constexpr qreal kMmPerInch = 25.4;
// The construction's twips to the inch on paper: the unit circle's radius is kPrintedRadiusMm.
constexpr qreal kTwipsPerInch = UnitCircle::kUnitTwips * kMmPerInch / Figure::kPrintedRadiusMm;

// QSvgGenerator names a text's first family alone, which may be a face that only one system
// has: the family becomes the face this machine draws with, then any sans-serif face.
QByteArray withFamilyList(QByteArray svg, const QFont &font)
{
    const QByteArray family = QFontInfo(font).family().toHtmlEscaped().toUtf8();
    const QByteArray list = "font-family=\"'" + family + "', sans-serif\"";
    const QByteArray key = "font-family=\"";
    qsizetype at = 0;
    while ((at = svg.indexOf(key, at)) >= 0) {
        const qsizetype end = svg.indexOf('"', at + key.size());
        if (end < 0)
            break;
        svg.replace(at, end + 1 - at, list);
        at += list.size();
    }
    return svg;
}

} // namespace

Figure::Figure(const QRectF &pageTwips, const QFont &font, Function function, qint16 angle)
    : Figure(Kind::Construction, pageTwips, Twips::kPerPixel, kTwipsPerInch, font, function,
             angle)
{
}

Figure::Figure(Kind kind, const QRectF &page, qreal unitsPerPixel, qreal unitsPerInch,
               const QFont &font, Function function, qint16 angle)
    : m_kind(kind)
    , m_page(page)
    , m_unitsPerPixel(unitsPerPixel)
    , m_unitsPerInch(unitsPerInch)
    , m_font(font)
    , m_function(function)
    , m_angle(angle)
{
}

Figure Figure::ofGraph(const QSize &size, Function function, qint16 angle,
                       const GraphOptions &options)
{
    Figure figure(Kind::Graph, QRectF(QPointF(0, 0), size), 1, kPixelsPerInch, QFont(),
                  function, angle);
    figure.m_graphOptions = options;
    return figure;
}

QString Figure::title() const
{
    if (m_kind == Kind::Graph)
        return GraphWindow::describe(m_function, m_angle, m_graphOptions);
    //: A saved figure's title: %1 is the construction's name, %2 the angle in degrees
    return QCoreApplication::translate("Figure", "%1 %2°")
        .arg(facts(m_function).trConstructionName())
        .arg(m_angle);
}

Figure Figure::of(const DrawingSurface &area, Function function, qint16 angle)
{
    // A grown window keeps the area's twips and scales their pixels and its font: the page is
    // the same, at the size the area has on the screen, and the text keeps its size in twips.
    const double layoutScale = area.layoutScale();
    QFont font = area.font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() / layoutScale);
    else
        font.setPixelSize(qMax(1, int(std::lround(font.pixelSize() / layoutScale))));
    return Figure(Kind::Construction,
                  QRectF(area.scaleLeft(), area.scaleTop(), area.scaleWidth(), area.scaleHeight()),
                  Twips::kPerPixel / layoutScale, kTwipsPerInch, font, function, angle);
}

Figure Figure::ofConstruction(Function function, qint16 angle)
{
    // The area's twips, as whole pixels of its first size, with the origin in the middle.
    const QSize pixels = Twips::rect(0, 0, ConstructionView::kTwips.width(),
                                     ConstructionView::kTwips.height())
                             .size();
    const float width = float(pixels.width() * Twips::kPerPixel);
    const float height = float(pixels.height() * Twips::kPerPixel);
    return Figure(Kind::Construction, QRectF(-width / 2, -height / 2, width, height),
                  Twips::kPerPixel, kTwipsPerInch, ConstructionView::labelFont(), function,
                  angle);
}

std::optional<Figure::Format> Figure::formatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    return std::nullopt;
}

Figure::Format Figure::formatToSave(const QString &fileName, Format chosen)
{
    return formatOf(fileName).value_or(chosen);
}

QSize Figure::logicalSize() const
{
    return QSize(int(std::lround(m_page.width() / m_unitsPerPixel)),
                 int(std::lround(m_page.height() / m_unitsPerPixel)));
}

void Figure::setAids(FigureAids aids)
{
    m_aids = aids;
    m_graphOptions.boldLines = aids.boldLines;
}

void Figure::draw(QPainter &painter) const
{
    // Nothing leaves the frame: a tangent's line at 89° runs on far past the page, over
    // whatever lies beside the figure on paper. A device that cannot clip (an SVG file) ends
    // the drawing at its view box.
    painter.save();
    painter.setClipRect(m_page, Qt::IntersectClip);
    if (m_kind == Kind::Graph) {
        GraphComposition(m_page, m_function, m_angle, m_graphOptions, m_labels.has_value(), m_ink)
            .paint(painter);
    } else {
        PainterPen pen(painter, m_font, m_ink);
        Constructions::drawPicture(pen, m_function, m_angle, m_labels, m_aids);
        if (m_angleArc && !m_labels)
            Labels::drawMarks(pen, Labels::angleArc(m_function, m_angle, pen,
                                                    Constructions::aidItems(m_function, m_angle,
                                                                            m_aids)));
    }
    painter.restore();
}

QSizeF Figure::physicalSizeMm() const
{
    return m_page.size() * (kMmPerInch / m_unitsPerInch);
}

void Figure::drawInto(QPainter &painter, const QRectF &target) const
{
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / m_page.width(), target.height() / m_page.height());
    painter.translate(-m_page.topLeft());
    draw(painter);
    painter.restore();
}

QImage Figure::toImage(qreal scale) const
{
    const QSize logical = logicalSize();
    const QSize size(qMax(1, int(std::lround(logical.width() * scale))),
                     qMax(1, int(std::lround(logical.height() * scale))));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Colours::kPaper);
    // Printed from the file, the image keeps the figure's size on paper.
    const QSizeF metres = physicalSizeMm() / 1000;
    image.setDotsPerMeterX(int(std::lround(size.width() / metres.width())));
    image.setDotsPerMeterY(int(std::lround(size.height() / metres.height())));
    QPainter painter(&image);
    // The construction's lines stay as crisp as on the screen; the letters are smoothed. The
    // graph sets its own hints.
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal pixelsPerUnit = scale / m_unitsPerPixel;
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    painter.translate(-m_page.topLeft());
    draw(painter);
    painter.end();
    return image;
}

QByteArray Figure::toSvg(QString *whyNot) const
{
    OutputDevices *devices = OutputModule::devices(whyNot);
    if (!devices)
        return QByteArray();
    // The user units are the figure's own, the page's corner where the figure has it, so that
    // the elements carry the figure's coordinates; the page prints at the screen's size.
    const QByteArray svg =
        devices->svg({title(), m_page, int(std::lround(m_unitsPerInch))},
                     [this](QPainter &painter) { draw(painter); });
    return withFamilyList(svg, m_kind == Kind::Graph ? gothicFont(GothicFace::Proportional, 9)
                                                     : m_font);
}

QByteArray Figure::encode(Format format, qreal scale, QString *whyNot) const
{
    if (format == Format::Svg)
        return toSvg(whyNot);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    toImage(scale).save(&buffer, "PNG");
    return png;
}

bool Figure::save(const QString &fileName, Format format, qreal scale, QString *reason) const
{
    // Nothing is written, not even an empty file, when the figure cannot be made.
    const QByteArray data = encode(format, scale, reason);
    return !data.isEmpty() && writeWhole(fileName, data, reason);
}

bool Figure::replaceable(const QString &fileName, QString *reason)
{
    const QFileInfo target(fileName);
    if (!target.exists() || target.isFile())
        return true;
    if (reason)
        *reason = QCoreApplication::translate("Figure",
                                              "すでにあり、通常のファイルではありません。");
    return false;
}

bool Figure::writeWhole(const QString &fileName, const QByteArray &data, QString *reason)
{
    QString failed;
    return writeWhole({{fileName, data}}, &failed, reason);
}

namespace {

// A second name for the regular file at `path`, beside it, so that it can be put back: a hard
// link, or a copy where the file system has none. Empty when neither can be made.
QString keepAside(const QString &path)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString aside = path + QStringLiteral(".old-")
                              + QString::number(QRandomGenerator::global()->generate(), 16);
        if (::link(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
            return aside;
        if (errno == EEXIST)
            continue;
        return QFile::copy(path, aside) ? aside : QString();
    }
    return QString();
}

} // namespace

bool Figure::writeWhole(const QList<Output> &files, QString *failedFile, QString *reason)
{
    const auto fail = [&](const QString &fileName, const QString &why) {
        if (failedFile)
            *failedFile = fileName;
        if (reason)
            *reason = why;
        return false;
    };
    for (const Output &file : files) {
        QString why;
        if (!replaceable(file.fileName, &why))
            return fail(file.fileName, why);
    }
    // Every file written beside its place; until committed, a QSaveFile leaves the place alone
    // and removes what it wrote.
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const Output &file : files) {
        auto &out = written.emplace_back(std::make_unique<QSaveFile>(file.fileName));
        if (!out->open(QIODevice::WriteOnly))
            return fail(file.fileName, out->errorString());
        // Written straight to the file's descriptor: QSaveFile's own buffered write reports a
        // full disk as "Unknown error", where write(2) says why.
        const char *from = file.data.constData();
        qint64 left = file.data.size();
        while (left > 0) {
            const ssize_t count = ::write(out->handle(), from, size_t(left));
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0)
                return fail(file.fileName, QString::fromLocal8Bit(std::strerror(errno)));
            from += count;
            left -= count;
        }
    }
    // What stands in the places now is kept aside until every file has taken its place.
    struct Place {
        QString path;
        QString aside; // empty: nothing stood there
    };
    std::vector<Place> places;
    const auto forget = [&places] {
        for (const Place &place : places) {
            if (!place.aside.isEmpty())
                QFile::remove(place.aside);
        }
    };
    if (files.size() > 1) {
        for (const Output &file : files) {
            const QFileInfo target(file.fileName);
            Place place{target.exists() ? target.canonicalFilePath() : target.absoluteFilePath(),
                        QString()};
            if (target.exists() && (place.aside = keepAside(place.path)).isEmpty()) {
                const QString why = QString::fromLocal8Bit(std::strerror(errno));
                forget();
                return fail(file.fileName, why);
            }
            places.push_back(place);
        }
    }
    for (size_t i = 0; i < written.size(); ++i) {
        errno = 0;
        if (written[i]->commit())
            continue;
        const int error = errno;
        const QString why =
            error ? QString::fromLocal8Bit(std::strerror(error)) : written[i]->errorString();
        for (size_t j = 0; j < i; ++j) {
            const Place &place = places[j];
            if (place.aside.isEmpty())
                QFile::remove(place.path);
            else
                ::rename(QFile::encodeName(place.aside).constData(),
                         QFile::encodeName(place.path).constData());
        }
        for (size_t j = i; j < places.size(); ++j) {
            if (!places[j].aside.isEmpty())
                QFile::remove(places[j].aside);
        }
        return fail(files.at(qsizetype(i)).fileName, why);
    }
    forget();
    return true;
}
