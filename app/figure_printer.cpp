#include "figure_printer.h"

#include "paper/figure.h"
#include "lesson/function_table.h"
#include "platform/gothic_font.h"
#include "platform/output_devices.h"
#include "platform/output_module.h"
#include "plot/graph_window.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>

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
        return GraphWindow::describe(figure.function(), figure.angle(), figure.graphOptions());
    //: Under a printed figure: %1 is the construction's name, %2 the angle in degrees
    return QCoreApplication::translate("FigurePrinter", "%1　θ = %2°")
        .arg(facts(figure.function()).trConstructionName())
        .arg(figure.angle());
}

void drawPage(const Figure &figure, QPainter &painter, const OutputDevices::PrintPage &page)
{
    Figure inked = figure;
    if (page.grey) {
        FigureInk ink = inked.ink();
        ink.mono = true;
        inked.setInk(ink);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The painter's origin is the printable area's corner, in the printer's device units.
    const qreal perMm = page.resolution / kMmPerInch;
    const QSizeF printable = page.printable;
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
}

QDialog *open(const Figure &figure, QWidget *shownOn)
{
    const QString title = QCoreApplication::translate("FigurePrinter", "図の印刷");
    const auto refuse = [shownOn, title](const QString &why) {
        auto *failure = new QMessageBox(QMessageBox::Warning, title, why, QMessageBox::Ok, shownOn);
        failure->setObjectName(QStringLiteral("printFailedBox"));
        failure->setAttribute(Qt::WA_DeleteOnClose);
        failure->open();
    };
    QString whyNot;
    OutputDevices *devices = OutputModule::devices(&whyNot);
    if (!devices) {
        refuse(QCoreApplication::translate("FigurePrinter", "印刷できません。\n%1").arg(whyNot));
        return nullptr;
    }
    // The window may be gone by the time the dialog is answered.
    const QPointer<QWidget> window(shownOn);
    return devices->print(
        shownOn, title, caption(figure),
        [figure](QPainter &painter, const OutputDevices::PrintPage &page) {
            drawPage(figure, painter, page);
        },
        [window, refuse](bool printed) {
            if (!printed && window)
                refuse(QCoreApplication::translate("FigurePrinter", "印刷できませんでした。"));
        });
}

} // namespace FigurePrinter
