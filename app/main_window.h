#pragma once

#include "canvas/construction_view.h"
#include "lesson/lesson.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <memory>

class AnglePanel;
class Beeper;
class ChoiceGroup;
class Commands;
class GraphWindow;
class GuideLines;
class MessageBox;
class OutputDialogs;
class Narrator;
class PasswordDialog;
class Figure;
class PlayCommand;
class Practice;
class QLabel;
class QPushButton;
class QuitFlow;
class ReadoutPanel;
class Turning;
class TwipLayout;
class WorksheetDialog;

// The program's main window. It composes the rooms — the drawing area, the angle frame, the
// readout, the two groups of choices and the buttons — lays them out in twips, and gives the
// commands their keys and buttons. The rooms follow the lesson by its signals.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Lesson *lesson() { return &m_lesson; }
    const Lesson *lesson() const { return &m_lesson; }
    Commands *commands() const { return m_commands; }
    Practice *practice() const { return m_practice; }

    ConstructionView *drawingArea() const { return m_drawingArea; }
    const GuideLines &guideLines() const;
    // The arm is held by the pointer or a finger.
    bool armTaken() const;
    QPushButton *guideModeButton(GuideMode mode) const;
    // Made when first needed, so that start-up does not build it.
    PasswordDialog *passwordDialog();
    // The graph window and its figure live in app/main_window_graph.cpp.
    GraphWindow *graphWindow();
    // Opens the graph window beside this one, or brings it forward.
    void showGraph();
    // 「プリント作成」, made when first opened and kept, with its choices, for the next time.
    WorksheetDialog *worksheetDialog();
    void showWorksheetDialog();
    // The folder its 「保存」 last saved in, kept between runs (SavedChoices).
    void setWorksheetFolder(const QString &folder);
    // 「並べる」: this window and the graph window side by side, filling the screen.
    void arrangeWindows();
    // The angle turning by itself, started and stopped by 回転 or Space.
    bool turning() const;

    // The picture of the drawing area as it stands, without the guide lines.
    Figure picture() const;
    // The graph window's figure at its size (the size it opens at, before it is made).
    Figure graphPicture() const;

    // Logical pixels of the screen to one of the layout: how much the contents have grown.
    double layoutScale() const;
    void restorePlacement();

    // Seams for the confirmation box and the beep.
    void setMessageBox(std::unique_ptr<MessageBox> box);
    void setBeeper(std::unique_ptr<Beeper> beeper);

signals:
    // The user confirmed quitting: every window is hidden and the program is to end now.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildRooms();
    void layOut();
    void connectCommands();
    // 練習 and its button, in app/main_window_practice.cpp.
    void makePractice();
    void endPractice();
    void onScaleChanged(double scale);
    void showFunctionName();
    void beep();

    Lesson m_lesson;
    std::unique_ptr<MessageBox> m_messageBox;
    std::unique_ptr<Beeper> m_beeper;
    // Runs only while turning: at rest no timer is registered.
    Turning *m_turning = nullptr;
    Commands *m_commands = nullptr;
    PlayCommand *m_play = nullptr;
    // The save and print dialogs of both windows, one at a time.
    OutputDialogs *m_outputDialogs = nullptr;
    QuitFlow *m_quitFlow = nullptr;
    TwipLayout *m_layout = nullptr;
    QFont m_windowFont;

    ChoiceGroup *m_guideModeGroup = nullptr;
    ChoiceGroup *m_functionFrame = nullptr;
    ConstructionView *m_drawingArea = nullptr;
    ReadoutPanel *m_valueFrame = nullptr;
    Narrator *m_narrator = nullptr;
    AnglePanel *m_angleFrame = nullptr;
    QPushButton *m_graphButton = nullptr;
    QPushButton *m_quitButton = nullptr;
    QPushButton *m_playButton = nullptr;
    QPushButton *m_labelsButton = nullptr;
    QPushButton *m_arrangeButton = nullptr;
    QLabel *m_hintLabel = nullptr;
    QLabel *m_functionNameLabel = nullptr;
    QPushButton *m_practiceButton = nullptr;
    WorksheetDialog *m_worksheetDialog = nullptr;
    QPushButton *m_worksheetButton = nullptr;
    QString m_worksheetFolder;
    // 「図」: its menu holds 太線, 三角形 and 符号.
    QPushButton *m_figureAidsButton = nullptr;
    Practice *m_practice = nullptr;
    QPointer<QWidget> m_focusBeforePractice;
    GraphWindow *m_graphWindow = nullptr;
};
