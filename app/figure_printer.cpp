#include "figure_printer.h"

#include "figure.h"
#include "lesson/function_table.h"
#include "platform/gothic_font.h"
#include "plot/graph_window.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace {

constexpr qreal kMmPerInch = 25.4;
// Between the figure and its caption.
constexpr qreal kCaptionGapMm = 5;
constexpr qreal kCaptionHeightMm = 10;

} // namespace

namespace FigurePrinter {

QString caption(const Figure &figure)
{
    if (figure.kind() == Figure::Kind::Graph)
        return GraphWindow::describe(figure.function(), figure.angle());
    //: Under a printed figure: %1 is the construction's name, %2 the angle in degrees
    return QCoreApplication::translate("FigurePrinter", "%1　θ = %2°")
        .arg(facts(figure.function()).trConstructionName())
        .arg(figure.angle());
}

bool print(const Figure &figure, QPrinter &printer)
{
    Figure inked = figure;
    if (printer.colorMode() == QPrinter::GrayScale) {
        FigureInk ink = inked.ink();
        ink.mono = true;
        inked.setInk(ink);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The painter's origin is the printable area's corner, in the printer's device units.
    const qreal perMm = printer.resolution() / kMmPerInch;
    const QSizeF printable =
        printer.pageLayout().paintRectPixels(printer.resolution()).size().toSizeF();
    QSizeF size = inked.physicalSizeMm() * perMm;
    if (inked.kind() == Figure::Kind::Graph)
        size = size.scaled(printable.width(), printable.height(), Qt::KeepAspectRatio);
    // A construction larger than the printable area (a small label) keeps its shape.
    else if (size.width() > printable.width() || size.height() > printable.height())
        size = size.scaled(printable, Qt::KeepAspectRatio);
    const qreal captionHeight = (kCaptionGapMm + kCaptionHeightMm) * perMm;
    const qreal top = qMax(0.0, (printable.height() - size.height() - captionHeight) / 2);
    const QRectF target(QPointF((printable.width() - size.width()) / 2, top), size);
    inked.drawInto(painter, target);
    painter.setPen(Qt::black);
    // In points: a printer's pixels are its dots.
    QFont font = gothicFont(GothicFace::Proportional, 12);
    font.setPointSizeF(12);
    painter.setFont(font);
    painter.drawText(QRectF(0, target.bottom() + kCaptionGapMm * perMm, printable.width(),
                            kCaptionHeightMm * perMm),
                     Qt::AlignHCenter | Qt::AlignTop, caption(inked));
    return painter.end();
}

void open(const Figure &figure, QWidget *shownOn)
{
    // The printer lives as long as the dialog's connection, which ends with the dialog.
    const auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(caption(figure));
    auto *dialog = new QPrintDialog(printer.get(), shownOn);
    dialog->setObjectName(QStringLiteral("printDialog"));
    dialog->setWindowTitle(QCoreApplication::translate("FigurePrinter", "図の印刷"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, qOverload<QPrinter *>(&QPrintDialog::accepted), shownOn,
                     [figure, printer, shownOn](QPrinter *) {
                         if (print(figure, *printer))
                             return;
                         auto *failure = new QMessageBox(
                             QMessageBox::Warning,
                             QCoreApplication::translate("FigurePrinter", "図の印刷"),
                             QCoreApplication::translate("FigurePrinter", "印刷できませんでした。"),
                             QMessageBox::Ok, shownOn);
                         failure->setObjectName(QStringLiteral("printFailedBox"));
                         failure->setAttribute(Qt::WA_DeleteOnClose);
                         failure->open();
                     });
    dialog->open();
}

} // namespace FigurePrinter
