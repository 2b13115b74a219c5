#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <cstdio>
#include <optional>

// Where the main window was when it was last closed, kept in a file of its own in the user's
// state folder (SettingsFiles::placementFile), and whether it still fits on the screens there
// are now. The file is read with the settings files' care: a FIFO, a folder or a huge file in
// its place is skipped with one line on the error stream, and the window opens at its first
// size and place.
class WindowPlacement
{
public:
    enum class State { Normal, Maximised, FullScreen };
    struct Screen {
        QString name;
        QRect available; // the screen less panels and docks
    };

    // The window's inner area when neither maximised nor full screen, in screen coordinates.
    QRect geometry;
    QString screen;
    State state = State::Normal;

    // Nothing when nothing was saved or what was saved is not a placement.
    static std::optional<WindowPlacement> load(std::FILE *errors = stderr);
    // Replaces the file whole, or tells on the error stream why it cannot and returns false.
    bool save(std::FILE *errors = stderr) const;

    // The saved geometry, when its screen is still there, it lies within that screen's
    // available area and it is no smaller than the minimum; otherwise nothing, and the window
    // opens at its first size and place.
    std::optional<QRect> fittingGeometry(const QList<Screen> &screens, QSize minimum) const;
};
