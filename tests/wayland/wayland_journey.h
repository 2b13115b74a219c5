#pragma once

#include "compositor.h"
#include "screenshot.h"
#include "waits.h"
#include "x_session.h"

#include <QObject>

// The program on Wayland: started as a client of a nested compositor, driven with real input
// on the X server the compositor sits in, and read from screenshots of that server. It shows,
// takes typed angles and draws and erases guide lines as it does on X11.
class WaylandJourney : public QObject
{
    Q_OBJECT

public:
    WaylandJourney(const QString &program, const Compositor &compositor,
                   const QString &screenshots);

private slots:
    void initTestCase();
    void startUp();
    void typedAngle();
    void guideLines();
    void cleanup();
    void cleanupTestCase();

private:
    // The program's window on the screen, found by its grey background: the compositor
    // decides where it goes, and no X window of the program's own tells.
    QRect findWindow() const;
    QPoint onScreen(QPoint windowPixel) const { return m_window.topLeft() + windowPixel; }
    QPoint areaOnScreen(QPoint areaPixel) const;
    QString waitFor(QRect region, const Check &check, int milliseconds = 5000) const;
    QString settled(QRect region, const Check &check) const;
    QImage grab(QRect region) const;

    QString m_programPath;
    const Compositor &m_compositor;
    QString m_screenshots;
    Program m_program;
    Desktop m_desktop;
    QRect m_window;
};
