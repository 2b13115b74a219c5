#pragma once

#include "cursor/guide_lines.h"
#include "graph/constructions.h"
#include "hand/arm_drag.h"
#include "lesson/lesson.h"
#include "readout/password_lock.h"

#include <QPointer>
#include <QWidget>

#include <QFont>

#include <memory>
#include <optional>
#include <vector>

class Beeper;
class DrawingSurface;
class GraphWindow;
class PasswordDialog;
class MessageBox;
class Picture;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QShortcut;
class Turning;

// The program's main window: it lays out the controls, turns the user's input into changes of
// the lesson, and follows the lesson by refreshing the readout and the picture.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Lesson *lesson() { return &m_lesson; }
    const Lesson *lesson() const { return &m_lesson; }

    // The readout, then the picture, then what a screen reader hears of it.
    void maintainDisplay();
    void maintainValues();
    void maintainGraph();

    DrawingSurface *drawingArea() const { return m_drawingArea; }
    // The picture of the drawing area as it stands, without the guide lines.
    Picture picture() const;
    // Ctrl+C: the picture onto the clipboard at twice the device's resolution.
    void copyPicture();
    // Ctrl+S: the picture into a PNG or SVG file chosen in a file dialog.
    void savePicture();
    // The graph window's figure at its size (the size it opens at, before it is made); with
    // that window focused, Ctrl+C and Ctrl+S copy and save it as above.
    Picture graphPicture() const;
    QPushButton *functionButton(Function function) const;
    QPushButton *guideModeButton(GuideMode mode) const;
    QLabel *valueLabel(Function function) const;
    // Made when first needed, so that start-up does not build it.
    PasswordDialog *passwordDialog();
    GraphWindow *graphWindow();
    // Opens the graph window beside this one, or brings it forward.
    void showGraph();
    const GuideLines &guideLines() const { return m_guideLines; }
    // The angle turning by itself, started and stopped by the play button or Space.
    bool turning() const;
    // The arm is held by the pointer or a finger.
    bool armTaken() const { return m_drag.has_value(); }

    // The window grows by a quarter of its first size, shrinks by one, or goes back to it.
    void growByStep();
    void shrinkByStep();
    void resetSize();
    // Logical pixels of the screen to one of the layout: how much the contents have grown.
    double layoutScale() const { return m_layoutScale; }

    // The window's size, place and screen are kept from one run to the next.
    void savePlacement() const;
    void restorePlacement();

    // Seams for the confirmation box and the beep.
    void setMessageBox(std::unique_ptr<MessageBox> box);
    void setBeeper(std::unique_ptr<Beeper> beeper);

signals:
    // The user confirmed quitting: every window is hidden and the program is to end now.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    qreal pictureScale() const;
    void copyToClipboard(const Picture &shown, qreal scale);
    void saveToFile(const Picture &shown, qreal scale, QWidget *shownOn);
    void buildControls();
    void layOut();
    void connectControls();
    void describeForAccessibility();
    QString pictureDescription() const;
    QString plainDescription(const QWidget *widget) const;
    QString valuesDescription() const;
    QRect focusFrameRect() const;
    void addSizeKeys();
    void scaleLayout();
    void resizeToScale(double scale);
    void toggleFullScreen();
    void leaveFullScreen();
    void end();

    void hideGuideLines();
    void redrawGuideLines();

    void onAngleKeyDown(int key);
    void onAngleChanged();
    void turnBy(int degrees);
    void showAngle();
    void onScrollChange(int value);
    void onReset();
    void chooseFunction(Function function);
    void showFunction();
    void onDrawingAreaMouseMove(Qt::MouseButtons buttons, float x, float y);
    void onDrawingAreaMouseDown(Qt::MouseButton button, float x, float y);
    void onDrawingAreaMouseUp(Qt::MouseButton button, float x, float y);
    // A press at this point of the drawing area, in twips, takes the arm.
    bool armAt(float x, float y) const;
    void showPointer(Qt::CursorShape shape);
    // An open hand over the arm, the crosshair elsewhere.
    void showPointerAt(float x, float y);
    void dragArmTo(float x, float y);
    void cancelDrag();
    void onPlay();
    void startTurning();
    void stopTurning();
    void showTurning(bool turning);
    void followGuideLines();
    void onValueClicked();
    void showRadians();
    // The drawing area's keys; true when the key was one of them.
    bool onDrawingAreaKeyDown(const QKeyEvent &event);
    void showGuideMode();
    void onShowHide();
    void onPasswordEntered(const QString &typed);
    void onQuit();

    Lesson m_lesson;
    Constructions m_constructions;
    GuideLines m_guideLines;
    PasswordLock m_lock;
    std::unique_ptr<MessageBox> m_messageBox;
    std::unique_ptr<Beeper> m_beeper;
    // Set while a typed angle is taken, so that the box keeps the text as typed.
    bool m_keepTypedAngle = false;
    // The values show their exact forms (√3/2) instead of decimals; a change of angle ends it.
    bool m_exactValues = false;
    // The arm in hand, from a press on it until the release.
    std::optional<ArmDrag> m_drag;
    // Set while the turning itself changes the angle, which must not stop it.
    // Runs only while turning: at rest no timer is registered.
    Turning *m_turning = nullptr;
    // The function whose button was just checked, until the click that checked it arrives.
    std::optional<Function> m_functionJustChecked;
    // The control whose description carries the values while they are shown.
    QPointer<QWidget> m_valuesAnnouncedOn;

    DrawingSurface *m_drawingArea = nullptr;
    QGroupBox *m_angleFrame = nullptr;
    QGroupBox *m_valueFrame = nullptr;
    QGroupBox *m_functionFrame = nullptr;
    QGroupBox *m_guideModeGroup = nullptr;
    QPushButton *m_guideModeButtons[std::size(kGuideModes)] = {};
    QPushButton *m_functionButtons[std::size(kFunctions)] = {};
    QLabel *m_valueCaptions[std::size(kFunctions)] = {};
    QLabel *m_valueLabels[std::size(kFunctions)] = {};
    QPushButton *m_showHideButton = nullptr;
    QLabel *m_thetaLabel = nullptr;
    QLineEdit *m_angleBox = nullptr;
    QLabel *m_degreeSign = nullptr;
    QLabel *m_radianLabel = nullptr;
    QScrollBar *m_angleScrollBar = nullptr;
    QPushButton *m_resetButton = nullptr;
    QPushButton *m_graphButton = nullptr;
    QPushButton *m_quitButton = nullptr;
    QPushButton *m_playButton = nullptr;
    QLabel *m_hintLabel = nullptr;
    QLabel *m_functionNameLabel = nullptr;
    PasswordDialog *m_passwordDialog = nullptr;
    GraphWindow *m_graphWindow = nullptr;

    // Each control's place at scale 1, in twips within its parent, and its font at scale 1.
    struct Placement {
        QWidget *widget;
        QRect twips;
        QFont font;
    };
    std::vector<Placement> m_placements;
    QFont m_windowFont;
    double m_layoutScale = 1.0;
    QPoint m_layoutOffset;
    QShortcut *m_leaveFullScreenKey = nullptr;
};
