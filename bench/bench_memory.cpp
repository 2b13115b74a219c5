// Memory after what a user does against memory at start, each read from /proc in a child of
// its own: the benchmark starts itself again as a child that shows the main window, reads its
// VmRSS once the first picture is painted, plays a sequence, brings the window back to its
// first size with every other window closed, waits a second, and reads VmRSS again. A program
// that gives back what the sequence took ends near where it began. The sequences:
//  - run: a long random one (angles, functions, guide lines, the pointer over the area, the
//    window grown to many sizes and back, the graph window opened, resized and closed, the
//    save dialog opened and cancelled);
//  - dialogs: twice over, full screen and back, the graph window opened, the save and the
//    print dialogs opened and closed with Escape, the graph window closed, on a screen of
//    1920 x 1080; fullscreen: the same without the graph window and the dialogs;
//  - pastes: ten pastes of 1 MiB of text into the angle box, each refused, the clipboard
//    emptied after each as another program's would be once it ends.
// Beside VmRSS and its private part, each sequence's growth in pages of files is split into the
// libraries it loaded, more pages of those mapped at start, and font files.

#include "bench_support.h"

#include "app/commands.h"
#include "app/main_window.h"
#include "lesson/lesson.h"
#include "panel/angle_box.h"
#include "platform/drawing_surface.h"
#include "plot/graph_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <QHash>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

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

// The resident kB of each file mapped into the process, from /proc/self/smaps.
QHash<QByteArray, long> residentFiles()
{
    QHash<QByteArray, long> files;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return files;
    QByteArray file;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (!line.isEmpty() && std::isxdigit(static_cast<unsigned char>(line.front()))
            && line.contains('-')) {
            // "start-end perms offset device inode path": a path starts with '/'.
            const qsizetype path = line.indexOf(" /");
            file = path < 0 ? QByteArray() : line.mid(path + 1);
        } else if (!file.isEmpty() && line.startsWith("Rss:")) {
            files[file] += line.mid(4).trimmed().split(' ').first().toLong();
        }
    }
    return files;
}

// Where the resident pages of files grew between two readings, in kB: files mapped only
// since the first (the libraries and plugins a sequence loaded: Qt never unloads a plugin it
// loaded itself), font files, and more pages of the other files mapped at both.
struct FileGrowth {
    long loaded = 0;
    long fonts = 0;
    long grown = 0;
};
FileGrowth fileGrowth(const QHash<QByteArray, long> &before, const QHash<QByteArray, long> &after)
{
    FileGrowth growth;
    for (auto file = after.cbegin(); file != after.cend(); ++file) {
        const long more = file.value() - before.value(file.key(), 0);
        if (file.key().contains("/fonts/"))
            growth.fonts += more;
        else if (!before.contains(file.key()))
            growth.loaded += more;
        else
            growth.grown += more;
    }
    return growth;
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

// Full screen and back, then, with the dialogs, the graph window opened, the save and print
// dialogs opened and closed with Escape and the graph window closed: twice.
bool playSizesAndDialogs(ShownWindow &shown, bool withDialogs)
{
    MainWindow &window = shown.window();
    Commands *commands = window.commands();
    const auto escape = [&](const char *name) {
        settle();
        auto *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String(name)) {
            std::fprintf(stderr, "the dialog %s did not open\n", name);
            return false;
        }
        QTest::keyClick(dialog, Qt::Key_Escape);
        settle();
        return true;
    };
    for (int round = 0; round < 2; ++round) {
        commands->action(Commands::Id::FullScreen)->trigger();
        QTest::qWait(300);
        commands->action(Commands::Id::LeaveFullScreen)->trigger();
        QTest::qWait(300);
        if (!withDialogs)
            continue;
        window.showGraph();
        settle();
        commands->action(Commands::Id::Save)->trigger();
        if (!escape("savePictureDialog"))
            return false;
        commands->action(Commands::Id::Print)->trigger();
        if (!escape("printDialog"))
            return false;
        window.graphWindow()->close();
        settle();
    }
    return true;
}

// Ten pastes of 1 MiB of text, each refused: the box keeps its first characters, which read as
// no angle. The clipboard is emptied after each, as when the program that owned it ends.
bool playPastes(ShownWindow &shown)
{
    auto *box = shown.child<QLineEdit>("angleBox");
    if (!box)
        return false;
    for (int paste = 0; paste < 10; ++paste) {
        QGuiApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('x')));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Return);
        QGuiApplication::clipboard()->clear();
        settle();
    }
    return true;
}

struct Scenario {
    const char *name;
    const char *benchmark;
    const char *measured; // what the figures compare
    const char *privateMeasured;
    bool largeScreen;     // full screen on a screen of 1920 x 1080
};

const Scenario kScenarios[] = {
    {"run", "memory/after_random_run", "VmRSS after a long random run vs at start",
     "RssAnon after a long random run vs at start", false},
    {"dialogs", "memory/after_dialogs",
     "VmRSS after full screen, graph window, save and print dialogs, twice, vs at start",
     "RssAnon after full screen, graph window, save and print dialogs, twice, vs at start", true},
    {"fullscreen", "memory/after_full_screen",
     "VmRSS after full screen and back, twice, vs at start",
     "RssAnon after full screen and back, twice, vs at start", true},
    {"pastes", "memory/after_pastes", "VmRSS after ten refused 1 MiB pastes vs at start",
     "RssAnon after ten refused 1 MiB pastes vs at start", false},
};

// A screen as large as a classroom's projector gives, for full screen to grow the window to.
QString largeScreenPlatform(const QTemporaryDir &folder)
{
    QFile config(folder.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly))
        return QStringLiteral("offscreen");
    config.write(R"({"screens": [{"name": "large", "x": 0, "y": 0,)"
                 R"( "width": 1920, "height": 1080}]})");
    return QStringLiteral("offscreen:configfile=") + config.fileName();
}

void runMemoryScenario(benchmark::State &state, const Scenario &scenario)
{
    for (auto _ : state) {
        QProcess child;
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (scenario.largeScreen)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), largeScreenPlatform(folder));
        child.setProcessEnvironment(environment);
        QString argument = QString::fromLatin1(kMemoryChildArgument)
                           + QString::fromLatin1(scenario.name);
        if (std::strcmp(scenario.name, "run") == 0)
            argument += QLatin1Char(':') + QString::number(g_memoryEvents);
        child.start(QStringLiteral("/proc/self/exe"), {argument});
        if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit
            || child.exitCode() != 0) {
            reportBroken(state, QStringLiteral("the memory child failed: ")
                                    + QString::fromLocal8Bit(child.readAllStandardError()));
            return;
        }
        long startKb = 0, endKb = 0, peakKb = 0, startAnonKb = 0, endAnonKb = 0;
        FileGrowth files;
        if (std::sscanf(child.readAllStandardOutput().constData(),
                        "start_kb=%ld end_kb=%ld hwm_kb=%ld start_anon_kb=%ld end_anon_kb=%ld "
                        "loaded_kb=%ld fonts_kb=%ld grown_kb=%ld",
                        &startKb, &endKb, &peakKb, &startAnonKb, &endAnonKb, &files.loaded,
                        &files.fonts, &files.grown)
            != 8) {
            reportBroken(state, QStringLiteral("the memory child printed no figures"));
            return;
        }
        state.counters["start_kb"] = double(startKb);
        state.counters["end_kb"] = double(endKb);
        state.counters["peak_kb"] = double(peakKb);
        state.counters["x_end"] = double(endKb) / double(startKb);
        const std::string name = scenario.name;
        record({"memory_after_" + name, scenario.measured, endKb / 1024.0, startKb / 1024.0,
                "MB", 0});
        // The private part: what the program itself allocated, without the pages of libraries
        // and font files that the sequence brought in and that stay shared with other programs.
        record({"private_after_" + name, scenario.privateMeasured, endAnonKb / 1024.0,
                startAnonKb / 1024.0, "MB", 0});
        record({"memory_peak_of_" + name, "VmHWM during the sequence vs VmRSS at start",
                peakKb / 1024.0, startKb / 1024.0, "MB", 0});
        // Where the rest of the growth lies: pages of files, shared with other programs and
        // given back by the kernel when it needs them, which the program cannot let go of
        // while it runs without unmapping what is still in use.
        record({"loaded_by_" + name,
                "resident pages of libraries and plugins mapped since the start vs VmRSS at start",
                files.loaded / 1024.0, startKb / 1024.0, "MB", 0});
        record({"more_library_pages_after_" + name,
                "growth of resident pages of files mapped at start vs VmRSS at start",
                files.grown / 1024.0, startKb / 1024.0, "MB", 0});
        record({"font_pages_after_" + name, "growth of resident pages of font files vs VmRSS at start",
                files.fonts / 1024.0, startKb / 1024.0, "MB", 0});
    }
}

} // namespace

void setMemoryEvents(int events)
{
    g_memoryEvents = std::max(1, events);
}

int runMemoryChild(const std::string &scenario)
{
    int argc = 1;
    char name[] = "amberlin_bench";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    long startKb = 0;
    long startAnonKb = 0;
    QHash<QByteArray, long> startFiles;
    {
        ShownWindow shown;
        if (!shown.error().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(shown.error()));
            return 2;
        }
        // What the box keeps of a paste, typed and refused once first: the pastes are measured
        // from there, so that the figure is what the pasting itself left behind, not the box's
        // text drawn in smaller sizes.
        if (scenario == "pastes") {
            shown.enterAngle(QString(AngleBox::kMaxLength, QLatin1Char('x')));
            QTest::qWait(300);
        }
        settle();
        startFiles = residentFiles();
        startKb = statusKb("VmRSS");
        startAnonKb = statusKb("RssAnon");
        bool played = true;
        if (scenario == "dialogs") {
            played = playSizesAndDialogs(shown, true);
        } else if (scenario == "fullscreen") {
            played = playSizesAndDialogs(shown, false);
        } else if (scenario == "pastes") {
            played = playPastes(shown);
        } else if (scenario.rfind("run:", 0) == 0) {
            QRandomGenerator random(20261213u);
            const int events = std::max(1, std::atoi(scenario.c_str() + 4));
            for (int i = 0; i < events; ++i)
                randomEvent(shown, random);
        } else {
            std::fprintf(stderr, "no memory sequence named '%s'\n", scenario.c_str());
            return 2;
        }
        if (!played || !shown.error().isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(shown.error()));
            return 3;
        }
        // Back as it began: the first size, the graph window closed (if the sequence made it:
        // graphWindow() would make it).
        shown.window().commands()->action(Commands::Id::ResetSize)->trigger();
        if (auto *graph = shown.window().findChild<GraphWindow *>())
            graph->close();
        settle();
        // A moment later, as a user would look at the window again.
        QTest::qWait(1000);
        const FileGrowth files = fileGrowth(startFiles, residentFiles());
        std::printf("start_kb=%ld end_kb=%ld hwm_kb=%ld start_anon_kb=%ld end_anon_kb=%ld "
                    "loaded_kb=%ld fonts_kb=%ld grown_kb=%ld\n",
                    startKb, statusKb("VmRSS"), statusKb("VmHWM"), startAnonKb,
                    statusKb("RssAnon"), files.loaded, files.fonts, files.grown);
        std::fflush(stdout);
    }
    return 0;
}

void registerMemoryBenchmarks()
{
    for (const Scenario &scenario : kScenarios) {
        benchmark::RegisterBenchmark(
            scenario.benchmark,
            [&scenario](benchmark::State &state) { runMemoryScenario(state, scenario); })
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}

} // namespace Bench
