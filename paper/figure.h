#pragma once

#include "construction/constructions.h"
#include "lesson/function.h"
#include "platform/figure_ink.h"
#include "plot/graph_picture.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class DrawingSurface;
class QPainter;

// A figure as it leaves the program, the one path for copy, save, print, export and the
// worksheet's cells: the construction of the drawing area, drawn afresh on a white page of
// the area's size (through the same construction code as the screen, in the same twips with
// the origin at the same place, but erasing nothing and without the guide lines), or the
// graph window's figure at the window's size, composed as the window composes it
// (GraphComposition). Whatever it draws is clipped to its page: drawn into a frame on paper,
// nothing of it lands outside the frame.
class Figure
{
public:
    enum class Format { Png, Svg };
    enum class Kind { Construction, Graph };

    // A copied or saved image has twice the screen's resolution, for print.
    static constexpr qreal kCopyScale = 2;
    // On paper, and in an SVG's own size, the unit circle is 4 cm across its radius.
    static constexpr qreal kPrintedRadiusMm = 40;

    // The page: the area's rectangle in its own twips (scaleLeft, scaleTop, scaleWidth,
    // scaleHeight), and its font.
    Figure(const QRectF &pageTwips, const QFont &font, Function function, qint16 angle);
    // What the drawing area shows now, without the guide lines, at its size on the screen.
    static Figure of(const DrawingSurface &area, Function function, qint16 angle);
    // The construction as the drawing area shows it at its first size, without a window.
    static Figure ofConstruction(Function function, qint16 angle);
    // The graph window's figure at a size in logical pixels.
    // With options, the wave and the functions side by side the window shows.
    static Figure ofGraph(const QSize &size, Function function, qint16 angle,
                          const GraphOptions &options = {});

    // By the file name's extension, in any case; nothing for any other.
    static std::optional<Format> formatOf(const QString &fileName);
    // What a file chosen in the save dialog is written as: its extension's format, as on the
    // command line, whatever type the dialog's filter named; the filter's when the name has
    // neither extension.
    static Format formatToSave(const QString &fileName, Format chosen);

    Kind kind() const { return m_kind; }
    Function function() const { return m_function; }
    // What the figure shows, in words: its title in an SVG, its caption on paper.
    QString title() const;
    qint16 angle() const { return m_angle; }
    // A graph's wave, its functions beside it, and 「合成」.
    const GraphOptions &graphOptions() const { return m_graphOptions; }
    FigureInk ink() const { return m_ink; }
    void setInk(FigureInk ink) { m_ink = ink; }
    // The labels drawn with the figure, saying of the values what the readings allow; none by
    // default.
    void setLabels(Constructions::LabelReadings labels) { m_labels = labels; }
    // The construction's arc of θ at O, with θ beside it, even without the labels (which
    // carry it anyway); off by default.
    void setAngleArc(bool shown) { m_angleArc = shown; }
    // The aids drawn with a construction (heavier lines, the triangle, the signs); a graph
    // takes only the heavier lines, as the graph window does. None by default.
    void setAids(FigureAids aids);
    FigureAids aids() const { return m_aids; }
    // The page's size in the screen's logical pixels.
    QSize logicalSize() const;

    // The page's size on paper, in millimetres.
    QSizeF physicalSizeMm() const;
    // The whole page drawn into a rectangle of any painter, stretched to fill it, and nothing
    // outside it.
    void drawInto(QPainter &painter, const QRectF &target) const;

    // An image of the page's logical size times scale.
    QImage toImage(qreal scale) const;
    // A vector drawing, every line, circle and label an element of its own, at its physical
    // size in millimetres (see physicalSizeMm()), its texts in the Gothic face the program
    // draws with and then any sans-serif face. Its user units are the figure's own: the area's
    // twips for the construction, the window's logical pixels for the graph. Made by the
    // output module: empty, with the reason in whyNot, when it cannot be loaded.
    QByteArray toSvg(QString *whyNot = nullptr) const;
    // PNG at the given scale, or SVG; empty, with the reason, when it cannot be made.
    QByteArray encode(Format format, qreal scale, QString *whyNot = nullptr) const;

    // Writes the file whole or leaves it as it was; on failure, false with the reason.
    bool save(const QString &fileName, Format format, qreal scale, QString *reason) const;
    // The bytes written to the file whole, or the file left as it was and the system's reason.
    // Only a regular file is replaced (see replaceable).
    static bool writeWhole(const QString &fileName, const QByteArray &data, QString *reason);
    // Several files written whole, or none of them changed (a sheet and its key): each is
    // written beside its place first, and they take their places only once all are written;
    // should one of them not take its place, those before it are put back as they were. On
    // failure, false with the file that could not be written and the reason.
    struct Output {
        QString fileName;
        QByteArray data;
    };
    static bool writeWhole(const QList<Output> &files, QString *failedFile, QString *reason);
    // Whether a file may be written at the name: nothing is there yet, or a regular file (also
    // behind a symbolic link). A named pipe, a device or a folder is not: writing the file
    // whole would put a new file in its place. Otherwise false, with the reason.
    static bool replaceable(const QString &fileName, QString *reason);

private:
    Figure(Kind kind, const QRectF &page, qreal unitsPerPixel, qreal unitsPerInch,
           const QFont &font, Function function, qint16 angle);
    void draw(QPainter &painter) const;

    Kind m_kind;
    // In the figure's own units, unitsPerPixel of them to a logical pixel.
    QRectF m_page;
    qreal m_unitsPerPixel;
    qreal m_unitsPerInch;
    QFont m_font;
    Function m_function;
    qint16 m_angle;
    FigureInk m_ink;
    Constructions::LabelReadings m_labels;
    bool m_angleArc = false;
    FigureAids m_aids;
    GraphOptions m_graphOptions;
};
