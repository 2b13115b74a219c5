/*
 * Copies, saves and prints the figure of one window, each taking the figure from the Shown
 * callback at the moment its action fires. bind connects the three actions and hands save and
 * print to the shared OutputDialogs, which is told of each dialog as it opens. Save opens a file
 * dialog that returns at once; its selection handler picks the format and ink from the chosen
 * filter, completes the extension, refuses a target that cannot be replaced, asks before
 * overwriting and reports any failure in a warning box.
 */
#include "figure_output.h"

#include "figure_printer.h"
#include "output_dialogs.h"
#include "paper/figure.h"
#include "platform/message_box.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

// The box is held as a reference to the owner's unique_ptr, so a box swapped in later through that
// pointer is the one asked.
FigureOutput::FigureOutput(QWidget *shownOn, Shown shown, const std::unique_ptr<MessageBox> &box,
                           OutputDialogs *dialogs)
    : QObject(shownOn)
    , m_shownOn(shownOn)
    , m_shown(std::move(shown))
    , m_box(box)
    , m_dialogs(dialogs)
{
}

void FigureOutput::bind(QAction *copyAction, QAction *saveAction, QAction *printAction)
{
    connect(copyAction, &QAction::triggered, this, &FigureOutput::copy);
    connect(saveAction, &QAction::triggered, this, &FigureOutput::save);
    connect(printAction, &QAction::triggered, this, &FigureOutput::print);
    m_dialogs->guard(saveAction);
    m_dialogs->guard(printAction);
}

// The copy scale times the window's device pixel ratio: on a screen with ratio 2 the image is
// twice as large again as on a ratio 1 screen.
qreal FigureOutput::scale() const
{
    return Figure::kCopyScale * m_shownOn->devicePixelRatioF();
}

void FigureOutput::copy() const
{
    QGuiApplication::clipboard()->setImage(m_shown().toImage(scale()));
}

void FigureOutput::print() const
{
    if (QDialog *dialog = FigurePrinter::open(m_shown(), m_shownOn))
        m_dialogs->opened(dialog);
}

void FigureOutput::save() const
{
    const Figure shown = m_shown();
    const qreal scale = this->scale();
    // Copies for the handler, which runs after this call has returned; box stays a reference so
    // the owner's current box is asked.
    QWidget *shownOn = m_shownOn;
    const std::unique_ptr<MessageBox> &box = m_box;
    const QString pngFilter = QCoreApplication::translate("FigureOutput", "PNG 画像 (*.png)");
    const QString svgFilter = QCoreApplication::translate("FigureOutput", "SVG 図形 (*.svg)");
    // Black only, for a black-and-white printer: the lines told apart by weight and dash.
    const QString monoPngFilter =
        QCoreApplication::translate("FigureOutput", "PNG 画像・白黒 (*.png)");
    const QString monoSvgFilter =
        QCoreApplication::translate("FigureOutput", "SVG 図形・白黒 (*.svg)");
    const QString title = QCoreApplication::translate("FigureOutput", "図の保存");
    auto *dialog = new QFileDialog(shownOn, title);
    dialog->setObjectName(QStringLiteral("savePictureDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilters({pngFilter, svgFilter, monoPngFilter, monoSvgFilter});
    // The question before a file is replaced is asked below, for the name as typed and the
    // name completed alike, and never for what cannot be replaced.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // The picture as it stands now: the dialog keeps the window from changing meanwhile.
    const auto onSelected = [=, &box](const QString &selected) {
        // The filter decides both format and ink: 「SVG 図形・白黒」 gives Svg with mono ink.
        const QString filter = dialog->selectedNameFilter();
        const bool svg = filter == svgFilter || filter == monoSvgFilter;
        const auto format = svg ? Figure::Format::Svg : Figure::Format::Png;
        // A name without an extension gets the chosen type's.
        QString fileName = selected;
        // Under the PNG filter, "drawing" becomes "drawing.png", while "drawing.SVG" keeps its own
        // suffix.
        if (QFileInfo(fileName).suffix().isEmpty())
            fileName += svg ? QStringLiteral(".svg") : QStringLiteral(".png");
        // fileName is captured by reference, so the message names the completed file; the box
        // opens without blocking and deletes itself when closed.
        const auto refuse = [&](const QString &reason) {
            const QString failed =
                QCoreApplication::translate("FigureOutput", "%1 に保存できませんでした。\n%2")
                    .arg(QDir::toNativeSeparators(fileName), reason);
            auto *failure =
                new QMessageBox(QMessageBox::Warning, title, failed, QMessageBox::Ok, shownOn);
            failure->setObjectName(QStringLiteral("saveFailedBox"));
            failure->setAttribute(Qt::WA_DeleteOnClose);
            failure->open();
        };
        // A named pipe or a device is refused before any question, as --export refuses it.
        if (QString reason; !Figure::replaceable(fileName, &reason)) {
            refuse(reason);
            return;
        }
        // Answering No returns without writing anything.
        if (QFileInfo::exists(fileName)
            && !box->askYesNo(shownOn,
                              QCoreApplication::translate("FigureOutput",
                                                          "%1 は既にあります。置き換えますか？")
                                  .arg(QFileInfo(fileName).fileName()),
                              title))
            return;
        // The ink is changed on a copy, so the figure taken when the dialog opened stays as it
        // was.
        Figure inked = shown;
        FigureInk ink = inked.ink();
        ink.mono = filter == monoPngFilter || filter == monoSvgFilter;
        inked.setInk(ink);
        QString reason;
        // Any failure is reported with the reason save gives.
        if (!inked.save(fileName, Figure::formatToSave(fileName, format), scale, &reason))
            refuse(reason);
    };
    // With the window as context, the handler is dropped if the window is destroyed first.
    QObject::connect(dialog, &QFileDialog::fileSelected, shownOn, onSelected);
    dialog->open();
    // Reported after opening, so the save and print actions stay disabled until this dialog is
    // gone.
    m_dialogs->opened(dialog);
}
