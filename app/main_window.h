#pragma once

#include "cursor/guide_lines.h"
#include "graph/tangent.h"
#include "graph/unit_circle.h"
#include "readout/password_lock.h"

#include <QWidget>

#include <memory>

class Beeper;
class DrawingSurface;
class GetPassword;
class MessageBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The program's only main window: it owns the whole state, lays out the controls, and
// refreshes the readout and the picture after every change of angle or function.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    static constexpr qint16 kSine = 0;
    static constexpr qint16 kCosine = 1;
    static constexpr qint16 kTangent = 2;

    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    qint16 angle() const { return m_angle; }
    void setAngle(qint16 angle) { m_angle = angle; }
    qint16 SinCosFlag() const { return m_sinCosFlag; }
    void setSinCosFlag(qint16 flag) { m_sinCosFlag = flag; }
    qint16 CursorMode() const { return m_cursorMode; }
    bool ValuesShown() const { return m_valuesShown; }

    void MaintainDisplay();
    void maintainValues();
    void maintainGraph();
    void MaintainCursor(float X, float Y, bool disp, bool change);

    DrawingSurface *Graph() const { return m_graph; }
    // Made when first needed, so that start-up does not build it.
    GetPassword *passwordDialog();
    const GuideLines &guideLines() const { return m_guideLines; }

    // Seams for the confirmation box and the beep.
    void setMessageBox(std::unique_ptr<MessageBox> box);
    void setBeeper(std::unique_ptr<Beeper> beeper);

signals:
    // The user confirmed quitting: every window is hidden and the program is to end now.
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void layOut();
    void nameControls();
    void describeForAccessibility();
    void End();

    void onAngleKeyDown(int key);
    void stepAngle(int delta);
    void showAngle();
    void onScrollChange(int value);
    void onReset();
    void chooseFunction(qint16 flag, const QString &caption);
    void onGraphMouseMove(float X, float Y);
    void onGraphMouseDown(Qt::MouseButton button, float X, float Y);
    void onShowHide();
    void onPasswordEntered(const QString &typed);
    void onQuit();

    qint16 m_angle = 0;
    qint16 m_sinCosFlag = kSine;
    qint16 m_cursorMode = GuideLines::kNormal;
    bool m_valuesShown = false;

    UnitCircle m_unitCircle;
    Tangent m_tangent;
    GuideLines m_guideLines;
    PasswordLock m_lock;
    std::unique_ptr<MessageBox> m_messageBox;
    std::unique_ptr<Beeper> m_beeper;

    DrawingSurface *m_graph = nullptr;
    QGroupBox *m_frame1 = nullptr;
    QGroupBox *m_frame2 = nullptr;
    QGroupBox *m_frame3 = nullptr;
    QGroupBox *m_frame4 = nullptr;
    QPushButton *m_command2[GuideLines::kModeCount] = {};
    QPushButton *m_sinButton = nullptr;
    QPushButton *m_cosButton = nullptr;
    QPushButton *m_tanButton = nullptr;
    QLabel *m_label3[3] = {};
    QLabel *m_sinLabel = nullptr;
    QLabel *m_cosLabel = nullptr;
    QLabel *m_tanLabel = nullptr;
    QPushButton *m_command1 = nullptr;
    QLabel *m_label4 = nullptr;
    QLineEdit *m_angleTextBox = nullptr;
    QLabel *m_label1 = nullptr;
    QScrollBar *m_vScroll1 = nullptr;
    QPushButton *m_resetButton = nullptr;
    QPushButton *m_quitButton = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label = nullptr;
    GetPassword *m_getPassword = nullptr;
};
