#pragma once

#include "layout.h"
#include "picture.h"
#include "x_session.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

// What every journey through the program needs: the program started on the tests' own X
// server, its window found by caption, clicks at the controls' places, and screenshots read
// until they show what the geometry predicts.
class Journey : public QObject
{
    Q_OBJECT

public:
    struct Options {
        QString program;     // the program's executable
        QString screenshots; // where screenshots of failed checks go
        QString name;        // the journey's name, for those screenshots
    };

    explicit Journey(const Options &options);

    // A check of a screenshot: its problems, none when it passes.
    using Check = std::function<QStringList(const QImage &)>;

protected:
    // Places, in the main window's pixels unless said otherwise.
    static QRect areaRect();
    QPoint onScreen(QPoint windowPixel) const { return m_window.topLeft() + windowPixel; }
    QPoint onScreen(QRect windowRect) const { return onScreen(windowRect.center()); }
    QPoint areaOnScreen(QPoint areaPixel) const;

    // Input.
    void click(QRect windowRect, int button = 1);
    void moveToArea(QPoint areaPixel);
    void typeAngle(int angle);
    void choose(Picture::Function function);

    // Reading. The region is in the window's pixels. waitFor reads screenshots until the check
    // passes or the time is up; settled reads one once the region has stopped changing, for
    // checks that something did not appear. Both give the problems, empty when it passed.
    QString waitFor(QRect region, const Check &check, int milliseconds = 5000);
    QString settled(QRect region, const Check &check);
    QImage grab(QRect region) const;

    // Windows of the program by caption, visible or not; waits up to the given time for the
    // window to appear (wanted) or to go (not wanted).
    std::optional<TopLevel> findWindow(const QString &caption) const;
    bool waitForWindow(const QString &caption, bool wanted, int milliseconds = 5000) const;
    // Waits a moment for a window to take the keyboard after a click or on showing, so that
    // keys typed next reach it. Only a wait: what the keys do is checked afterwards.
    void awaitFocus(const QString &windowId) const;

    Program m_program;
    Desktop m_desktop;
    QRect m_window;     // the main window on the screen
    QString m_windowId; // and its X window

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

private:
    Options m_options;
};

// The journeys by name: angle, functions, guide_lines, readout_quit, graph, keyboard, resize.
std::unique_ptr<Journey> makeJourney(const Journey::Options &options);

// Reports the problems of a check as the failure's message.
#define E2E_EXPECT(problems)                                                                     \
    do {                                                                                         \
        const QString e2eProblems = (problems);                                                  \
        QVERIFY2(e2eProblems.isEmpty(), qPrintable(e2eProblems));                                \
    } while (false)
