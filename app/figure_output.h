#pragma once

#include <QObject>

#include <functional>
#include <memory>

class Figure;
class MessageBox;
class OutputDialogs;
class QAction;
class QWidget;

// Copy, save and print for one window: its 「図のコピー」, 「図の保存」 and 「印刷」 actions bound to
// the figure it shows at the moment each is triggered. A copy goes to the clipboard as an
// image at twice the screen's resolution; a save goes to a PNG or SVG file chosen in a file
// dialog; a print to the system's print dialog (FigurePrinter). SVG and printing load the
// output module when first used; without it, a box says why.
class FigureOutput : public QObject
{
    Q_OBJECT

public:
    using Shown = std::function<Figure()>;

    // The dialogs open over the window; the box asks before a file is replaced, and must
    // outlive this object (the main window owns both). The save and print dialogs of every
    // window are one at a time through the same dialogs.
    FigureOutput(QWidget *shownOn, Shown shown, const std::unique_ptr<MessageBox> &box,
                 OutputDialogs *dialogs);

    // The save and print actions are disabled while a save or print dialog is open.
    void bind(QAction *copyAction, QAction *saveAction, QAction *printAction);

    void copy() const;
    void save() const;
    void print() const;

private:
    qreal scale() const;

    QWidget *m_shownOn;
    Shown m_shown;
    const std::unique_ptr<MessageBox> &m_box;
    OutputDialogs *m_dialogs;
};
