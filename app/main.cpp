#include "command_line.h"
#include "main_window.h"
#include "saved_choices.h"
#include "platform/display_check.h"
#include "platform/language.h"
#include "platform/qt_translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (CommandLine::showsNoWindow(argc, argv))
        return CommandLine::run(argc, argv);
    if (!DisplayCheck::checkDisplay())
        return 1;
    DisplayCheck::watchPlatformStart();
    QApplication app(argc, argv);
    DisplayCheck::endPlatformWatch();
    QtTranslations::install(&app, Languages::ofSystem());
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Lets the desktop match the window to its launcher entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.amberlin.Amberlin"));
    MainWindow window;
    window.restorePlacement();
    SavedChoices::restore(*window.lesson());
    QObject::connect(&window, &MainWindow::ended, &app, [] { QCoreApplication::exit(0); });
    window.show();
    return app.exec();
}
