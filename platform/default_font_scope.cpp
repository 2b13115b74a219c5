/*
 * Swaps the application's default font for the scope's lifetime and restores the saved desktop
 * font when destroyed.
 */
#include "default_font_scope.h"

#include <QGuiApplication>

DefaultFontScope::DefaultFontScope(const QFont &font)
    : m_desktop(QGuiApplication::font())
{
    QGuiApplication::setFont(font);
}

DefaultFontScope::~DefaultFontScope()
{
    QGuiApplication::setFont(m_desktop);
}
