#pragma once

#include "checks.h"
#include "layout.h"
#include "screenshot.h"
#include "waits.h"
#include "x_session.h"

#include <QObject>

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

protected:
    // Places, in the main window's pixels unless said otherwise (the drawing area's is
    // Layout's areaRect).
    QPoint onScreen(QPoint windowPixel) const { return m_window.topLeft() + windowPixel; }
    QPoint onScreen(QRect windowRect) const { return onScreen(windowRect.center()); }
    QPoint areaOnScreen(QPoint areaPixel) const;

    // Input: a click at the middle of a control's place in the window, the pointer to a pixel
    // of the drawing area, an angle typed into the angle box, a function chosen by its button.
    void click(QRect windowRect, int button = 1);
    void moveToArea(QPoint areaPixel);
    void typeAngle(int angle);
    void choose(Screenshot::Function function);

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

    // Starts the program again, with the settings it kept, once it has ended: its main window
    // is then the one the journey drives.
    bool startAgain(QString *error);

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

// The captions of the program's windows, by which the journeys find them.
inline const QString kMainCaption = QStringLiteral("Amberlin");
inline const QString kPasswordCaption = QStringLiteral("パスワードの入力");
inline const QString kQuitCaption = QStringLiteral("終了の確認");

// The journeys by name. Each journey is a file of its own, journeys/NAME.cpp, that registers
// its class under NAME with E2E_JOURNEY; tests/e2e/CMakeLists.txt lists the names.
using JourneyMaker = std::unique_ptr<Journey> (*)(const Journey::Options &options);
// Files the maker under the name, as the program starts; E2E_JOURNEY calls it.
bool registerJourney(const QString &name, JourneyMaker make);
// The journey of that name, none when there is no such journey.
std::unique_ptr<Journey> makeJourney(const Journey::Options &options);

#define E2E_JOURNEY(name, JourneyClass)                                                          \
    [[maybe_unused]] static const bool e2eJourneyRegistered = registerJourney(                   \
        QStringLiteral(name), [](const Journey::Options &options) -> std::unique_ptr<Journey> { \
            return std::make_unique<JourneyClass>(options);                                     \
        })
