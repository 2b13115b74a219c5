/*
 * Sets up the main window for a test with its confirmation box and beeper replaced by recorders
 * the test can read, and drives the window's controls with simulated keys and clicks. The
 * constructor keeps raw pointers to both recorders before passing ownership to the window, so the
 * pointers stay valid for as long as the window lives.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QInputMethodEvent>

#include <memory>

bool AnsweringBox::askYesNo(QWidget *, const QString &question_, const QString &title_)
{
    ++calls;
    question = question_;
    title = title_;
    return answer;
}

WindowFixture::WindowFixture()
{
    auto answering = std::make_unique<AnsweringBox>();
    box = answering.get();
    window.setMessageBox(std::move(answering));
    auto counting = std::make_unique<CountingBeeper>();
    beeper = counting.get();
    window.setBeeper(std::move(counting));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the main window was not exposed");
    // The pointer starts over the window's background, so that the first move of a test is a
    // move even where the last test left the pointer.
    QTest::mouseMove(&window, QPoint(window.width() - 2, window.height() - 2));
}

void WindowFixture::enterAngle(const QString &text) const
{
    QTest::keyClick(angleBox(), Qt::Key_A, Qt::ControlModifier);
    for (const QChar c : text) {
        // Characters below 0x80 are sent as key clicks through toLatin1. Any other character has
        // no key to simulate, so it is committed as an input method event, the way a composed
        // character arrives.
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

void WindowFixture::unlock()
{
    click("showHideButton");
    PasswordDialog *dialog = window.passwordDialog();
    QTest::keyClicks(dialog->passwordBox(), QStringLiteral("3.162"));
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("okButton")),
                      Qt::LeftButton);
}

QPoint WindowFixture::graphPoint(float x, float y) const
{
    // devicePixel gives device pixels, and QTest's mouse events take logical ones. Dividing by the
    // device pixel ratio and rounding converts between them: at ratio 2, device (301, 200) becomes
    // (151, 100), with 150.5 rounded up.
    const QPoint device = graph()->devicePixel(x, y);
    return QPoint(qRound(device.x() / graph()->devicePixelRatioF()),
                  qRound(device.y() / graph()->devicePixelRatioF()));
}
