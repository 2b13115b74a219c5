// Runs the program as a Wayland client of weston, nested in an X server of the test's own:
//
//   amberlin_wayland --program PATH [--screenshots DIR] [Qt Test options]
//
// The X server and the compositor are started before the test's own connection to the X
// server, which it uses for screenshots, and stopped after it is closed.

#include "compositor.h"
#include "wayland_journey.h"
#include "x_session.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char *argv[])
{
    QString program;
    QString screenshots = QStringLiteral("wayland-screenshots");
    std::vector<char *> testArguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--program") == 0)
            program = QString::fromLocal8Bit(argv[++i]);
        else if (hasValue && std::strcmp(argv[i], "--screenshots") == 0)
            screenshots = QString::fromLocal8Bit(argv[++i]);
        else
            testArguments.push_back(argv[i]);
    }
    if (program.isEmpty()) {
        std::fprintf(stderr, "usage: %s --program PATH [Qt Test options]\n", argv[0]);
        return 2;
    }

    QTemporaryDir runtime;
    if (!runtime.isValid()) {
        std::fprintf(stderr, "cannot make a runtime folder\n");
        return 2;
    }
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    VirtualScreen screen;
    QString error;
    if (!screen.start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    // The output is the main window's first size: the compositor's shell gives a resizable
    // window the whole output, and there the window shows its first layout. The X pointer
    // reaches the compositor over its output only, which the tests never leave.
    Compositor compositor;
    if (!compositor.start(screen.display(), QSize(590, 485), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    qputenv("DISPLAY", screen.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI"})
        qunsetenv(name);

    int status = 0;
    {
        int appArgc = 1;
        QGuiApplication app(appArgc, argv);
        WaylandJourney journey(program, compositor, screenshots);
        status = QTest::qExec(&journey, int(testArguments.size()), testArguments.data());
    }
    compositor.stop();
    screen.stop();
    return status;
}
