// Runs one journey through the real program on an X server of its own:
//
//   amberlin_e2e --program PATH --journey NAME [--screenshots DIR] [Qt Test options]
//
// The server is started before the test's own connection to it, and stopped after that
// connection is closed; the program and the server die with this process in any case.

#include "journey.h"
#include "x_session.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char *argv[])
{
    Journey::Options options;
    options.screenshots = QStringLiteral("e2e-screenshots");
    std::vector<char *> testArguments{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (hasValue && std::strcmp(argv[i], "--program") == 0)
            options.program = QString::fromLocal8Bit(argv[++i]);
        else if (hasValue && std::strcmp(argv[i], "--journey") == 0)
            options.name = QString::fromLocal8Bit(argv[++i]);
        else if (hasValue && std::strcmp(argv[i], "--screenshots") == 0)
            options.screenshots = QString::fromLocal8Bit(argv[++i]);
        else
            testArguments.push_back(argv[i]);
    }
    if (options.program.isEmpty() || options.name.isEmpty()) {
        std::fprintf(stderr, "usage: %s --program PATH --journey NAME [Qt Test options]\n",
                     argv[0]);
        return 2;
    }

    // This process talks to the server too, for the screenshots; it needs a runtime folder.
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
    qputenv("DISPLAY", screen.display().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    for (const char *name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_USE_PHYSICAL_DPI"})
        qunsetenv(name);

    int status = 0;
    {
        int appArgc = 1;
        QGuiApplication app(appArgc, argv);
        std::unique_ptr<Journey> journey = makeJourney(options);
        if (!journey) {
            std::fprintf(stderr, "no journey called %s\n", qPrintable(options.name));
            return 2;
        }
        status = QTest::qExec(journey.get(), int(testArguments.size()), testArguments.data());
    }
    screen.stop();
    return status;
}
