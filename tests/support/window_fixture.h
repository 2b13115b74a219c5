#pragma once

#include "app/main_window.h"
#include "platform/beeper.h"
#include "platform/drawing_surface.h"
#include "platform/message_box.h"
#include "readout/password_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

// The confirmation box, answered by the test.
class AnsweringBox : public MessageBox
{
public:
    bool answer = false;
    int calls = 0;
    QString question;
    QString title;

    bool askYesNo(QWidget *parent, const QString &question, const QString &title) override;
};

class CountingBeeper : public Beeper
{
public:
    int beeps = 0;
    void beep() override { ++beeps; }
};

// The main window, shown on the offscreen screen, with its box and beep answered here.
class WindowFixture
{
public:
    MainWindow window;
    AnsweringBox *box = nullptr;
    CountingBeeper *beeper = nullptr;

    WindowFixture();

    Lesson &lesson() { return *window.lesson(); }

    template<typename T = QWidget>
    T *child(const char *name) const
    {
        T *found = window.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }

    DrawingSurface *graph() const { return window.drawingArea(); }
    QLineEdit *angleBox() const { return child<QLineEdit>("angleBox"); }
    QLabel *label(const char *name) const { return child<QLabel>(name); }
    void click(const char *name) const { QTest::mouseClick(child(name), Qt::LeftButton); }

    // Enters text in the angle box as a user does: select all, type, Enter. Characters
    // beyond ASCII arrive as the input method commits them.
    void enterAngle(const QString &text) const;
    // Unlocks the values through the password dialog.
    void unlock();
    // The logical pixel of the drawing area under a point given in twips.
    QPoint graphPoint(float x, float y) const;
};
