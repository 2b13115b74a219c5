// Memory after a long random run against memory at start, each read from /proc in a child of
// its own: the benchmark starts itself again as a child that shows the main window, reads its
// VmRSS once the first picture is painted, plays a long random sequence of what a user does
// (angles, functions, guide lines, the pointer over the area, the window grown to many sizes
// and back, the graph window opened, resized and closed, the save dialog opened and
// cancelled), brings the window back to its first size with the graph window closed, waits a
// second, and reads VmRSS again. A program that gives back what the grown window took ends near where it
// began.

#include "bench_support.h"

#include "app/commands.h"
#include "app/main_window.h"
#include "lesson/lesson.h"
#include "platform/drawing_surface.h"
#include "plot/graph_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <cstdio>

namespace Bench {

namespace {

int g_memoryEvents = 3000;

long statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Lets every pending event, repaint and deferred deletion happen.
void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void randomEvent(ShownWindow &shown, QRandomGenerator &random)
{
    MainWindow &window = shown.window();
    QWidget *area = shown.graph();
    static const char *const buttons[] = {"sineButton", "cosineButton", "tangentButton",
                                          "resetButton", "guideNoneButton", "guideCrossButton",
                                          "guideVerticalButton", "guideHorizontalButton",
                                          "showHideButton"};
    switch (random.bounded(12)) {
    case 0:
    case 1:
        QTest::keyClick(shown.child<QLineEdit>("angleBox"),
                        random.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
        break;
    case 2:
        shown.enterAngle(QString::number(random.bounded(-720, 721)));
        break;
    case 3:
        shown.click(buttons[random.bounded(int(std::size(buttons)))]);
        break;
    case 4:
    case 5:
        QTest::mouseMove(area, QPoint(random.bounded(area->width()), random.bounded(area->height())));
        break;
    case 6:
    case 7: {
        // The window grown or shrunk to a size between its first and four times that.
        const double scale = 1 + random.bounded(3.0);
        window.resize(QSize(int(590 * scale), int(485 * scale)));
        break;
    }
    case 8:
        window.commands()->action(Commands::Id::ResetSize)->trigger();
        break;
    case 9: {
        GraphWindow *graph = window.graphWindow();
        if (graph->isVisible() && random.bounded(2)) {
            graph->close();
        } else {
            window.showGraph();
            graph->resize(900 + random.bounded(1600), 485 + random.bounded(1000));
        }
        break;
    }
    case 10:
        window.commands()->action(Commands::Id::Save)->trigger();
        settle();
        if (auto *dialog = window.findChild<QDialog *>(QStringLiteral("savePictureDialog")))
            dialog->reject();
        break;
    default:
        window.lesson()->setAngle(qint16(random.bounded(-360, 361)));
        break;
    }
    settle();
}

void runMemoryRun(benchmark::State &state)
{
    for (auto _ : state) {
        QProcess child;
        child.start(QStringLiteral("/proc/self/exe"),
                    {QString::fromLatin1(kMemoryChildArgument) + QString::number(g_memoryEvents)});
        if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0) {
            reportBroken(state, QStringLiteral("the memory child failed: ")
                                    + QString::fromLocal8Bit(child.readAllStandardError()));
            return;
        }
        long startKb = 0, endKb = 0, peakKb = 0, startAnonKb = 0, endAnonKb = 0;
        if (std::sscanf(child.readAllStandardOutput().constData(),
                        "start_kb=%ld end_kb=%ld hwm_kb=%ld start_anon_kb=%ld end_anon_kb=%ld",
                        &startKb, &endKb, &peakKb, &startAnonKb, &endAnonKb)
            != 5) {
            reportBroken(state, QStringLiteral("the memory child printed no figures"));
            return;
        }
        state.counters["start_kb"] = double(startKb);
        state.counters["end_kb"] = double(endKb);
        state.counters["peak_kb"] = double(peakKb);
        state.counters["x_end"] = double(endKb) / double(startKb);
        record({"memory_after_run",
                "VmRSS after a long random run vs at start", endKb / 1024.0,
                startKb / 1024.0, "MB", 0});
        // The private part: what the program itself allocated, without the pages of libraries
        // and font files that the run brought in and that stay shared with other programs.
        record({"private_after_run", "RssAnon after a long random run vs at start",
                endAnonKb / 1024.0, startAnonKb / 1024.0, "MB", 0});
        record({"memory_peak_of_run", "VmHWM during the run vs VmRSS at start",
                peakKb / 1024.0, startKb / 1024.0, "MB", 0});
    }
}

} // namespace

void setMemoryEvents(int events)
{
    g_memoryEvents = std::max(1, events);
}

int runMemoryChild(int events)
{
    int argc = 1;
    char name[] = "amberlin_bench";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    long startKb = 0;
    long startAnonKb = 0;
    {
        ShownWindow shown;
        if (!shown.error().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(shown.error()));
            return 2;
        }
        settle();
        startKb = statusKb("VmRSS");
        startAnonKb = statusKb("RssAnon");
        QRandomGenerator random(20261213u);
        for (int i = 0; i < events; ++i)
            randomEvent(shown, random);
        // Back as it began: the first size, the graph window closed.
        shown.window().commands()->action(Commands::Id::ResetSize)->trigger();
        if (GraphWindow *graph = shown.window().graphWindow())
            graph->close();
        settle();
        // A moment later, as a user would look at the window again.
        QTest::qWait(1000);
        std::printf("start_kb=%ld end_kb=%ld hwm_kb=%ld start_anon_kb=%ld end_anon_kb=%ld\n",
                    startKb, statusKb("VmRSS"), statusKb("VmHWM"), startAnonKb,
                    statusKb("RssAnon"));
        std::fflush(stdout);
    }
    return 0;
}

void registerMemoryBenchmarks()
{
    benchmark::RegisterBenchmark("memory/after_random_run", runMemoryRun)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
}

} // namespace Bench
