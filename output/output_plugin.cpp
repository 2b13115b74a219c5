/*
 * Paints caller-supplied drawings into an SVG file, a PDF file or a printer chosen in a dialog.
 * Each method takes a draw callback that paints with a QPainter: svg and pdf paint into an
 * in-memory buffer and return its bytes once the painter has ended. print and printPages open the
 * print dialog without blocking and paint only when it is accepted, reporting the result through
 * done; a cancelled dialog calls neither draw nor done. The printer is shared with the accepted
 * handler, so it stays alive until the dialog, deleted on close, drops that connection.
 */
#include "output_plugin.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include <memory>

QByteArray OutputPlugin::svg(const SvgPage &page, const std::function<void(QPainter &)> &draw)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setTitle(page.title);
    // The user units are the figure's own, the page's corner where the figure has it, so that
    // the elements carry the figure's coordinates; the page prints at its physical size.
    generator.setResolution(page.resolution);
    // The size is the viewBox's extent rounded to whole units. Together with the resolution it
    // sets the physical size: a viewBox 960 units wide at a resolution of 96 prints 10 inches
    // wide.
    generator.setSize(page.viewBox.size().toSize());
    generator.setViewBox(page.viewBox);
    QPainter painter(&generator);
    draw(painter);
    // The painter must end before the buffer is returned, so that the generator has written the
    // whole document into it.
    painter.end();
    return svg;
}

QByteArray OutputPlugin::pdf(const PdfDocument &document,
                             const std::function<void(QPainter &, int page)> &draw)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(document.pageSize);
    // With no margins the painter's origin is the sheet's corner, so the caller's coordinates
    // cover the whole page.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(document.resolution);
    writer.setTitle(document.title);
    writer.setCreator(document.creator);
    QPainter painter(&writer);
    for (int page = 0; page < document.pages; ++page) {
        // The first page exists as soon as the painter begins, so a new page is started only
        // before each later one.
        if (page > 0)
            writer.newPage();
        draw(painter, page);
    }
    painter.end();
    return pdf;
}

void OutputPlugin::print(QWidget *over, const QString &dialogTitle, const QString &documentName,
                         const std::function<void(QPainter &, const PrintPage &)> &draw,
                         const std::function<void(bool printed)> &done)
{
    // The printer lives as long as the dialog's connection, which ends with the dialog.
    const auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    auto *dialog = new QPrintDialog(printer.get(), over);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setWindowTitle(dialogTitle);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, qOverload<QPrinter *>(&QPrintDialog::accepted), dialog,
                     [printer, draw, done](QPrinter *) {
                         QPainter painter;
                         if (!painter.begin(printer.get())) {
                             done(false);
                             return;
                         }
                         const qreal resolution = printer->resolution();
                         // The size the caller may paint in is the printable area inside the
                         // printer's margins, in device pixels at the printer's resolution. The
                         // grayscale flag lets the caller choose colours for a printer set to
                         // print without them.
                         const PrintPage page{printer->pageLayout()
                                                  .paintRectPixels(printer->resolution())
                                                  .size()
                                                  .toSizeF(),
                                              resolution,
                                              printer->colorMode() == QPrinter::GrayScale};
                         draw(painter, page);
                         // end() returns false if the print job could not be finished, which is
                         // passed on as the result.
                         done(painter.end());
                     });
    dialog->open();
}

void OutputPlugin::printPages(QWidget *over, const QString &dialogTitle,
                              const QString &documentName, const QPageSize &pageSize,
                              int pages,
                              const std::function<void(QPainter &, int, const PrintPage &)> &draw,
                              const std::function<void(bool printed)> &done)
{
    const auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setPageSize(pageSize);
    // The pages are laid out on the whole sheet; the printer's margins are its own business.
    printer->setFullPage(true);
    // The dialog opens with the whole document, pages 1 to pages, as its default range.
    printer->setFromTo(1, pages);
    printer->setPrintRange(QPrinter::AllPages);
    auto *dialog = new QPrintDialog(printer.get(), over);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setWindowTitle(dialogTitle);
    dialog->setMinMax(1, pages);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, qOverload<QPrinter *>(&QPrintDialog::accepted), dialog,
                     [printer, pages, draw, done](QPrinter *) {
                         int first = 0;
                         int last = pages - 1;
                         if (printer->printRange() == QPrinter::PageRange) {
                             // The dialog's page numbers start at 1; here they become 0-based and
                             // are clamped to the document. With 4 pages and a chosen range of 3
                             // to 9, first is 2 and last is 3. A "to" below the "from" leaves only
                             // the first page.
                             first = qBound(0, printer->fromPage() - 1, pages - 1);
                             last = qBound(first, printer->toPage() - 1, pages - 1);
                         }
                         QPainter painter;
                         if (!painter.begin(printer.get())) {
                             done(false);
                             return;
                         }
                         const qreal resolution = printer->resolution();
                         const PrintPage page{
                             printer->pageLayout().fullRectPixels(printer->resolution())
                                 .size()
                                 .toSizeF(),
                             resolution, printer->colorMode() == QPrinter::GrayScale};
                         for (int each = first; each <= last; ++each) {
                             // If the printer cannot start another page, the painter is ended and
                             // the job is reported as failed.
                             if (each > first && !printer->newPage()) {
                                 painter.end();
                                 done(false);
                                 return;
                             }
                             draw(painter, each, page);
                         }
                         done(painter.end());
                     });
    dialog->open();
}
