#include "main_window.h"

#include "commands.h"
#include "figure_output.h"
#include "output_dialogs.h"
#include "play_command.h"
#include "program_icon.h"
#include "quit_flow.h"
#include "saved_choices.h"
#include "window_sizing.h"
#include "worksheet_dialog.h"
#include "canvas/construction_view.h"
#include "hand/turning.h"
#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "paper/figure.h"
#include "panel/angle_box.h"
#include "panel/angle_panel.h"
#include "panel/choice_group.h"
#include "panel/narrator.h"
#include "panel/readout_panel.h"
#include "platform/toggle_button.h"
#include "platform/beeper.h"
#include "platform/colours.h"
#include "platform/default_font_scope.h"
#include "platform/description_events.h"
#include "platform/gothic_font.h"
#include "platform/group_box_style.h"
#include "platform/message_box.h"
#include "platform/size_caches.h"
#include "platform/twip_layout.h"
#include "platform/twips.h"
#include "platform/layout_scale.h"
#include "practice/practice.h"
#include "readout/password_dialog.h"

#include <QAction>
#include <QCloseEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace {

// Accepts a drag or drop only as a copy; a drag that offers no copy is refused.
bool acceptAsCopy(QDropEvent *event)
{
    if (!(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_messageBox(std::make_unique<MessageBox>())
    , m_beeper(std::make_unique<Beeper>())
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Amberlin"));
    setAccessibleName(tr("Amberlin 三角関数"));
    setWindowIcon(programIcon());
    // Before any control exists, so that every change of a description is heard with its text.
    DescriptionEvents::install();
    // First, so that it takes the angle back from the turning before anyone shows it.
    m_turning = new Turning(&m_lesson, this);
    m_commands = new Commands(&m_lesson, this);
    m_quitFlow = new QuitFlow(
        this, m_turning,
        [this](const QString &question, const QString &title) {
            return m_messageBox->askYesNo(this, question, title);
        },
        [this] {
            SavedChoices::save(m_lesson, stderr, m_practice->chosenSet(), m_worksheetFolder);
        });
    connect(m_quitFlow, &QuitFlow::ended, this, &MainWindow::ended);
    m_windowFont = gothicFont(GothicFace::Monospaced, 18, true);
    setFont(m_windowFont);
    {
        // Controls take the Gothic face from their making, so that no other face is loaded.
        const DefaultFontScope gothicWhileMade(m_windowFont);
        buildRooms();
    }
    GroupBoxStyle::applyTo(this);
    layOut();
    connectCommands();

    // Start-up, before the window is first shown. This first refresh draws with the origin
    // still at the corner; the area discards it when it shows, and its first paint draws the
    // sine picture afresh.
    m_valueFrame->maintainValues();
    m_drawingArea->maintainGraph();
    m_drawingArea->setScaleLeft(-m_drawingArea->scaleWidth() / 2);
    m_drawingArea->setScaleTop(-m_drawingArea->scaleHeight() / 2);
    m_quitButton->setFocus(Qt::OtherFocusReason);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildRooms()
{
    // The order of making is the order of stacking and the order a screen reader walks.
    m_guideModeGroup = new ChoiceGroup(m_commands->guideModes(), this);
    m_functionFrame = new ChoiceGroup(m_commands->functions(), this);
    m_drawingArea = new ConstructionView(&m_lesson, m_turning, this);
    m_valueFrame = new ReadoutPanel(&m_lesson, this);
    m_narrator = new Narrator(&m_lesson, m_turning, m_drawingArea, this);
    m_angleFrame = new AnglePanel(&m_lesson, m_turning, this);
    m_graphButton = new QPushButton(this);
    m_quitButton = new QPushButton(this);
    m_playButton = new QPushButton(this);
    m_labelsButton = new QPushButton(this);
    m_arrangeButton = new QPushButton(this);
    m_hintLabel = new QLabel(this);
    m_functionNameLabel = new QLabel(this);
    m_practiceButton = new QPushButton(this);
    m_figureAidsButton = new QPushButton(this);
    m_worksheetButton = new QPushButton(this);
    auto *aids = new QMenu(m_figureAidsButton);
    aids->setObjectName(QStringLiteral("figureAidsMenu"));
    // A menu takes the platform's menu font over the default: the Gothic face keeps the start
    // to the one font file the window draws with.
    aids->setFont(m_windowFont);
    for (const Commands::Id id :
         {Commands::Id::BoldLines, Commands::Id::Triangle, Commands::Id::Signs})
        aids->addAction(m_commands->action(id));
    m_figureAidsButton->setMenu(aids);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(false);
    // Buttons that stay down while on are read as buttons, pressed or not.
    ToggleButton::install(m_labelsButton);
    ToggleButton::install(m_practiceButton);
}

void MainWindow::connectCommands()
{
    using Id = Commands::Id;
    const auto on = [this](Id id, auto handler) {
        connect(m_commands->action(id), &QAction::triggered, this, handler);
    };
    on(Id::Reset, [this] {
        m_angleFrame->reset();
        m_drawingArea->redrawGuideLines();
    });
    on(Id::ShowHide, [this] { m_valueFrame->toggleValues(); });
    on(Id::Graph, [this] { showGraph(); });
    m_outputDialogs = new OutputDialogs(this);
    (new FigureOutput(this, [this] { return picture(); }, m_messageBox, m_outputDialogs))
        ->bind(m_commands->action(Id::Copy), m_commands->action(Id::Save),
               m_commands->action(Id::Print));
    on(Id::Grow, [this] { WindowSizing::growByStep(*this, layoutScale()); });
    on(Id::Shrink, [this] { WindowSizing::shrinkByStep(*this, layoutScale()); });
    on(Id::ResetSize, [this] { WindowSizing::resizeToScale(*this, 1.0); });
    on(Id::FullScreen, [this] { WindowSizing::toggleFullScreen(*this); });
    on(Id::LeaveFullScreen, [this] { WindowSizing::leaveFullScreen(*this); });
    on(Id::Arrange, [this] { arrangeWindows(); });
    on(Id::Worksheet, [this] { showWorksheetDialog(); });
    on(Id::Quit, [this] { m_quitFlow->quit(); });
    m_play = new PlayCommand(m_turning, m_commands->action(Id::Play), m_playButton, this);
    connect(m_play, &PlayCommand::refused, this, &MainWindow::beep);
    makePractice();
    m_commands->addTo(this, m_drawingArea);

    // The buttons were bound to their commands as they were laid out (layOut).

    // Choosing the function in force draws its picture afresh all the same.
    connect(m_functionFrame, &ChoiceGroup::chosenAgain, m_drawingArea,
            &ConstructionView::drawAfresh);
    connect(&m_lesson, &Lesson::functionChanged, this, &MainWindow::showFunctionName);
    connect(m_angleFrame, &AnglePanel::angleBoxKeyPressed, m_drawingArea,
            &ConstructionView::redrawGuideLines);
    connect(m_drawingArea, &ConstructionView::refused, this, &MainWindow::beep);
    connect(m_angleFrame, &AnglePanel::refused, this, &MainWindow::beep);
    connect(m_valueFrame, &ReadoutPanel::refused, this, &MainWindow::beep);
    connect(m_drawingArea, &ConstructionView::refused, m_narrator, &Narrator::refuse);
    connect(m_angleFrame, &AnglePanel::refused, m_narrator, &Narrator::refuse);
    connect(m_valueFrame, &ReadoutPanel::refused, m_narrator, &Narrator::refusePassword);
}

void MainWindow::onScaleChanged(double scale)
{
    SizeCaches::scaleChanged(m_layout->scale(), scale);
    // The area knows its scale before it is resized: the resize draws the picture afresh,
    // once, at the new size.
    m_drawingArea->setLayoutScale(scale);
    setFont(LayoutScale::scaled(m_windowFont, scale));
    m_messageBox->setLayoutScale(scale);
    m_valueFrame->setLayoutScale(scale);
}

WorksheetDialog *MainWindow::worksheetDialog()
{
    if (!m_worksheetDialog) {
        m_worksheetDialog = new WorksheetDialog(this);
        m_worksheetDialog->setFolder(m_worksheetFolder);
        connect(m_worksheetDialog, &WorksheetDialog::folderChanged, this,
                [this](const QString &folder) { m_worksheetFolder = folder; });
        m_worksheetDialog->allowKey(FunctionValue::mayBeShown(m_lesson));
        connect(&m_lesson, &Lesson::valuesVisibleChanged, m_worksheetDialog,
                [this] { m_worksheetDialog->allowKey(FunctionValue::mayBeShown(m_lesson)); });
    }
    return m_worksheetDialog;
}

void MainWindow::setWorksheetFolder(const QString &folder)
{
    m_worksheetFolder = folder;
    if (m_worksheetDialog)
        m_worksheetDialog->setFolder(folder);
}

void MainWindow::showWorksheetDialog()
{
    WorksheetDialog *dialog = worksheetDialog();
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

double MainWindow::layoutScale() const
{
    return m_layout->scale();
}

void MainWindow::showFunctionName()
{
    m_functionNameLabel->setText(facts(m_lesson.function()).trCaption());
    m_functionNameLabel->adjustSize();
}

const GuideLines &MainWindow::guideLines() const
{
    return m_drawingArea->guideLines();
}

bool MainWindow::armTaken() const
{
    return m_drawingArea->armTaken();
}

QPushButton *MainWindow::guideModeButton(GuideMode mode) const
{
    return m_guideModeGroup->button(int(mode));
}

PasswordDialog *MainWindow::passwordDialog()
{
    return m_valueFrame->passwordDialog();
}

bool MainWindow::turning() const
{
    return m_turning->isTurning();
}

Figure MainWindow::picture() const
{
    Figure figure = Figure::of(*m_drawingArea, m_lesson.function(), m_lesson.angle());
    figure.setLabels(ConstructionView::labelReadings(m_lesson));
    figure.setAids(ConstructionView::figureAids(m_lesson));
    return figure;
}

void MainWindow::restorePlacement()
{
    WindowSizing::restorePlacement(*this);
}

void MainWindow::setMessageBox(std::unique_ptr<MessageBox> box)
{
    m_messageBox = std::move(box);
    m_messageBox->setLayoutScale(layoutScale());
}

void MainWindow::setBeeper(std::unique_ptr<Beeper> beeper)
{
    m_beeper = std::move(beeper);
}

void MainWindow::beep()
{
    m_beeper->beep();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Every control outside the drawing area: the pointer entering it takes the guide lines
    // away, and so does a drop on the frames that take drops.
    switch (event->type()) {
    case QEvent::Enter:
        m_drawingArea->hideGuideLines();
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // What is dropped is not used: a drop only takes the guide lines away. It is taken as
        // a copy whatever the drag proposes, so that the program it came from never deletes
        // its text as it would after a move.
        acceptAsCopy(static_cast<QDropEvent *>(event));
        return true;
    case QEvent::Drop:
        if (acceptAsCopy(static_cast<QDropEvent *>(event)))
            m_drawingArea->hideGuideLines();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_drawingArea->hideGuideLines();
    QWidget::mouseMoveEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The control that has the keyboard at start shows it, without a Tab first. Showing the
    // window forgets the flag, so it is set here.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        m_commands->action(Commands::Id::LeaveFullScreen)->setEnabled(isFullScreen());
    QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Closing the window through its frame ends the whole program, as Yes in the quit box
    // does; the password dialog must not keep it alive.
    event->accept();
    m_quitFlow->end();
}
