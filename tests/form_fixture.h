#pragma once

#include "app/main_window.h"
#include "graph/tangent.h"
#include "graph/unit_circle.h"
#include "platform/beeper.h"
#include "platform/drawing_surface.h"
#include "platform/message_box.h"
#include "readout/get_password.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

// The confirmation box, answered by the test.
class AnsweringBox : public MessageBox
{
public:
    int answer = kNo;
    int calls = 0;
    QString prompt;
    QString title;
    int style = 0;

    int MsgBox(QWidget *, const QString &prompt_, const QString &title_, int style_) override
    {
        ++calls;
        prompt = prompt_;
        title = title_;
        style = style_;
        return answer;
    }
};

class CountingBeeper : public Beeper
{
public:
    int beeps = 0;
    void Beep() override { ++beeps; }
};

// The main window, shown on the offscreen screen, with its box and beep answered here.
struct FormFixture {
    Form1 form;
    AnsweringBox *box = nullptr;
    CountingBeeper *beeper = nullptr;

    FormFixture()
    {
        auto answering = std::make_unique<AnsweringBox>();
        box = answering.get();
        form.setMessageBox(std::move(answering));
        auto counting = std::make_unique<CountingBeeper>();
        beeper = counting.get();
        form.setBeeper(std::move(counting));
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the main window was not exposed");
        // The pointer starts over the window's background, so that the first move of a test
        // is a move even where the last test left the pointer.
        QTest::mouseMove(&form, QPoint(form.width() - 2, form.height() - 2));
    }

    template<typename T = QWidget>
    T *child(const char *name) const
    {
        T *found = form.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control named %s", name);
        return found;
    }

    DrawingSurface *graph() const { return form.Graph(); }
    QLineEdit *angleBox() const { return child<QLineEdit>("AngleTextBox"); }
    QLabel *label(const char *name) const { return child<QLabel>(name); }
    void click(const char *name) const { QTest::mouseClick(child(name), Qt::LeftButton); }

    // Enters text in the angle box as a user does: select all, type, Enter. Characters
    // beyond ASCII arrive as the input method commits them.
    void enterAngle(const QString &text) const
    {
        QTest::keyClick(angleBox(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(angleBox(), c.toLatin1());
            } else {
                QInputMethodEvent commit;
                commit.setCommitString(QString(c));
                QApplication::sendEvent(angleBox(), &commit);
            }
        }
        QTest::keyClick(angleBox(), Qt::Key_Return);
    }

    // Unlocks the values through the password dialog.
    void unlock()
    {
        click("Command1");
        GetPassword *dialog = form.passwordDialog();
        QTest::keyClicks(dialog->passwdText(), QStringLiteral("3.162"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
    }

    // The device pixel of the drawing area under a point given in twips.
    QPoint graphPoint(float x, float y) const
    {
        const QPoint device = graph()->devicePixel(x, y);
        return QPoint(qRound(device.x() / graph()->devicePixelRatioF()),
                      qRound(device.y() / graph()->devicePixelRatioF()));
    }
};

// Draws a picture afresh on a blank area of the same size and scale: what the drawing area
// must show when no guide lines are on it.
inline void drawClean(DrawingSurface &graph, qint16 flag, qint16 angle)
{
    graph.Cls();
    UnitCircle unitCircle;
    Tangent tangent;
    switch (flag) {
    case Form1::kSine: unitCircle.DrawSin(graph, angle); break;
    case Form1::kCosine: unitCircle.DrawCos(graph, angle); break;
    case Form1::kTangent: tangent.DrawTan(graph, angle); break;
    default: break;
    }
}

// A blank area set up like the form's.
inline void likeForm(DrawingSurface &graph, const DrawingSurface &like)
{
    graph.setFont(like.font());
    graph.resize(like.size());
    graph.setScaleLeft(like.ScaleLeft());
    graph.setScaleTop(like.ScaleTop());
}

inline QImage cleanPicture(const Form1 &form)
{
    DrawingSurface graph;
    likeForm(graph, *form.Graph());
    drawClean(graph, form.SinCosFlag(), form.angle());
    return graph.image();
}

// The clean picture of a form, drawn again only when its angle or function changed: for
// tests that compare after every one of many events.
class CleanPictures
{
public:
    explicit CleanPictures(const Form1 &form) { likeForm(m_graph, *form.Graph()); }

    const QImage &of(const Form1 &form)
    {
        if (!m_drawn || form.SinCosFlag() != m_flag || form.angle() != m_angle) {
            m_flag = form.SinCosFlag();
            m_angle = form.angle();
            drawClean(m_graph, m_flag, m_angle);
            m_drawn = true;
        }
        return m_graph.image();
    }

private:
    DrawingSurface m_graph;
    bool m_drawn = false;
    qint16 m_flag = 0;
    qint16 m_angle = 0;
};
