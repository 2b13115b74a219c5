#pragma once

#include <QFont>

// Makes a font the application's default while it lives, and gives the default back after.
// A line edit lays its empty text out in the application's default font as it is made, before
// it takes the font of its window; with the desktop's face there, making one loads that face's
// file, which the window never shows. Made around the making of the controls.
class DefaultFontScope
{
public:
    explicit DefaultFontScope(const QFont &font);
    ~DefaultFontScope();
    DefaultFontScope(const DefaultFontScope &) = delete;
    DefaultFontScope &operator=(const DefaultFontScope &) = delete;

private:
    QFont m_desktop;
};
