/*
 * Starts the program: a command that shows no window runs and returns first; otherwise the display
 * is checked, the application is built with its translations, leftover words are judged, and the
 * main window is made, given its saved placement and choices, and shown before the event loop
 * runs.
 */
#include "command_line.h"
#include "main_window.h"
#include "saved_choices.h"
#include "window_sizing.h"
#include "practice/practice.h"
#include "platform/display_check.h"
#include "platform/language.h"
#include "platform/qt_translations.h"
#include "platform/size_caches.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    SizeCaches::returnLargeBlocks();
    if (CommandLine::showsNoWindow(argc, argv))
        return CommandLine::run(argc, argv);
    const Language language = CommandLine::windowLanguage(argc, argv);
    // Fails with status 1 before any QApplication is made.
    if (!DisplayCheck::checkDisplay(language))
        return 1;
    DisplayCheck::watchPlatformStart(language);
    QApplication app(argc, argv);
    DisplayCheck::endPlatformWatch();
    QtTranslations::install(&app, language);
    // Qt has taken its own options out of the words; whatever is left must be the program's.
    if (const int status = CommandLine::judgeWindowWords(argc, argv))
        return status;
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Lets the desktop match the window to its launcher entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.amberlin.Amberlin"));
    MainWindow window;
    window.restorePlacement();
    SavedChoices::restore(*window.lesson());
    // The practice's angle set is applied only when one was saved.
    if (const std::optional<AngleSet> angles = SavedChoices::angleSet())
        window.practice()->setChosenSet(*angles);
    window.setWorksheetFolder(SavedChoices::worksheetFolder());
    // The window's ended signal leaves the event loop with status 0.
    QObject::connect(&window, &MainWindow::ended, &app, [] { QCoreApplication::exit(0); });
    WindowSizing::showFirst(window);
    return app.exec();
}
