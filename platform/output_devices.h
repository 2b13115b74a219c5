#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QtPlugin>

#include <functional>

class QPainter;
class QWidget;

// The devices a figure leaves the program on: an SVG file, a PDF document and a printer behind
// the system's print dialog. They live in the output module (output/), which the program loads
// when one is first asked for (OutputModule), so that Qt SVG and Qt Print Support are not
// loaded at start. The module only opens the device and hands its painter back: what is drawn
// on it is the program's own figure path.
class OutputDevices
{
public:
    virtual ~OutputDevices() = default;

    struct SvgPage {
        QString title;
        // The user units: the view box's rectangle, resolution of them to the inch.
        QRectF viewBox;
        int resolution = 96;
    };
    // One SVG page, drawn by draw on its painter.
    virtual QByteArray svg(const SvgPage &page, const std::function<void(QPainter &)> &draw) = 0;

    struct PdfDocument {
        QString title;
        QString creator;
        QPageSize pageSize{QPageSize::A4};
        // Device units to the inch; no margins, the painter's origin at the page's corner.
        int resolution = 1200;
        int pages = 1;
    };
    // A vector PDF with its fonts embedded: draw paints each page, counted from 0.
    virtual QByteArray pdf(const PdfDocument &document,
                           const std::function<void(QPainter &, int page)> &draw) = 0;

    // The printable area of a printer's page, given to what draws on it.
    struct PrintPage {
        QSizeF printable;     // in the printer's device units, the painter's origin its corner
        qreal resolution = 0; // device units to the inch
        bool grey = false;    // the printer is set to print in grey
    };
    // The system's print dialog over the window, its title and the printed document's name
    // as given; once it is accepted, one page is drawn, and done hears whether the printer
    // could be opened. The dialog is window-modal and deletes itself.
    virtual void print(QWidget *over, const QString &dialogTitle, const QString &documentName,
                       const std::function<void(QPainter &, const PrintPage &)> &draw,
                       const std::function<void(bool printed)> &done) = 0;
    // The same dialog for a document of several pages, each drawn on the whole sheet of
    // paper, the size the pages are laid out for offered first: the painter's origin at the
    // paper's corner, `printable` the paper's size.
    virtual void printPages(QWidget *over, const QString &dialogTitle,
                            const QString &documentName, const QPageSize &pageSize, int pages,
                            const std::function<void(QPainter &, int page, const PrintPage &)> &draw,
                            const std::function<void(bool printed)> &done) = 0;
};

#define OutputDevices_iid "io.github.amberlin.OutputDevices/2"
Q_DECLARE_INTERFACE(OutputDevices, OutputDevices_iid)
