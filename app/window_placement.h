#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// Where the main window was when it was last closed, kept in the user's settings, and whether
// it still fits on the screens there are now.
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
    static std::optional<WindowPlacement> load();
    void save() const;

    // The saved geometry, when its screen is still there, it lies within that screen's
    // available area and it is no smaller than the minimum; otherwise nothing, and the window
    // opens at its first size and place.
    std::optional<QRect> fittingGeometry(const QList<Screen> &screens, QSize minimum) const;
};
