// Start-up to the first painted picture, and the memory the program holds then, each beside
// a bare window of the same size.
//
// Two measures of start-up:
//  - process: the benchmark starts itself again as a child that builds either the main
//    window or a bare QWidget of 590 x 485 px, shows it and waits for its first paint. The
//    time runs from just before the child is spawned to the moment the child saw the paint
//    (both read the same monotonic clock). The child then reads its VmRSS, VmHWM and RssAnon
//    from /proc. Both kinds of child are the same executable, so loading it costs them alike and
//    the difference is what the window itself costs. A third child shows the bare window
//    with one Japanese label, for how much of the difference any window with such text pays.
//    A fourth shows the least window of the program's kind: the same fixed size, a label in
//    each of the two Gothic faces, and a white area with a line, painted from an image as the
//    drawing area is. It is the yardstick of what the program loads beyond what it must.
//    A fifth child is the main window in English, the program's translation and Qt's English
//    catalogue installed as main() installs them for an English desktop, beside the Japanese
//    one.
//  - in process: within this process, construct, show and wait for the first paint; the
//    libraries, fonts and style are already loaded, so this isolates the window's own work.

#include "bench_support.h"

#include "app/main_window.h"
#include "platform/gothic_font.h"
#include "platform/qt_translations.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QDeadlineTimer>
#include <QTest>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace Bench {

namespace {

constexpr int kBareWidth = 590;
constexpr int kBareHeight = 485;
constexpr double kStartupTarget = 1.15;
constexpr double kMemoryTarget = 1.15;
// Beside the least window of the program's kind: what the program loads beyond what it must.
constexpr double kLeastMemoryTarget = 1.08;

int g_startupRuns = 10;

// The white area of the least window: an image with one line, copied to the screen on paint.
class WhiteArea : public QWidget
{
public:
    explicit WhiteArea(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(385, 441);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_image.size() != size()) {
            m_image = QImage(size(), QImage::Format_RGB32);
            m_image.fill(Qt::white);
            QPainter line(&m_image);
            line.drawLine(0, height() / 2, width() - 1, height() / 2);
        }
        QPainter(this).drawImage(0, 0, m_image);
    }

private:
    QImage m_image;
};

// The widget whose first paint counts: the drawing area of the main window, or the bare
// window itself.
struct Window {
    std::unique_ptr<QWidget> top;
    QWidget *painted = nullptr;
};

Window makeWindow(const std::string &kind)
{
    Window w;
    if (kind == "form") {
        auto form = std::make_unique<MainWindow>();
        w.painted = form->findChild<QWidget *>(QStringLiteral("drawingArea"));
        w.top = std::move(form);
    } else if (kind == "bare") {
        w.top = std::make_unique<QWidget>();
        w.top->setFixedSize(kBareWidth, kBareHeight);
        w.painted = w.top.get();
    } else if (kind == "label") {
        // The bare window with one line of Japanese text: the least any window of this
        // program loads (a CJK font, shaping and glyph rasterising).
        w.top = std::make_unique<QWidget>();
        w.top->setFixedSize(kBareWidth, kBareHeight);
        auto *label = new QLabel(QStringLiteral("角度 θ="), w.top.get());
        label->setFont(gothicFont(GothicFace::Monospaced, 9));
        label->move(10, 10);
        w.painted = label;
    } else if (kind == "least") {
        w.top = std::make_unique<QWidget>();
        w.top->setFixedSize(kBareWidth, kBareHeight);
        auto *monospaced = new QLabel(QStringLiteral("角度"), w.top.get());
        monospaced->setFont(gothicFont(GothicFace::Monospaced, 9));
        monospaced->move(400, 10);
        auto *proportional = new QLabel(QStringLiteral("sinθ ="), w.top.get());
        proportional->setFont(gothicFont(GothicFace::Proportional, 9));
        proportional->move(400, 40);
        auto *area = new WhiteArea(w.top.get());
        area->move(8, 8);
        w.painted = area;
    }
    return w;
}

// Shows the window and returns once its picture has been painted; false on a time-out.
bool showUntilPainted(Window &w)
{
    PaintCounter paints(w.painted);
    w.top->show();
    const QDeadlineTimer deadline(10000);
    while (paints.count() == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return paints.count() > 0;
}

long statusKb(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    }
    return -1;
}

// The resident kB of the libraries that print and write PDF and SVG (Qt SVG, Qt Print Support
// and the program's output module), which the program loads only when first used: none at
// start.
long outputLibrariesKb()
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool counting = false;
    long kb = 0;
    while (std::getline(smaps, line)) {
        // A mapping's first line starts with its address range; its fields follow.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0]))
            && line.find('-') != std::string::npos && line.find(':') > line.find(' ')) {
            counting = line.find("libQt6Svg") != std::string::npos
                       || line.find("libQt6PrintSupport") != std::string::npos
                       || line.find("libamberlin_output") != std::string::npos;
        } else if (counting && line.rfind("Rss:", 0) == 0) {
            kb += std::stol(line.substr(4));
        }
    }
    return kb;
}

struct ChildResult {
    std::int64_t startupNs = 0;
    long rssKb = 0;
    long hwmKb = 0;
    long anonKb = 0;
    long outputKb = 0;
    std::string error;
};

ChildResult runChild(const std::string &kind)
{
    ChildResult result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        result.error = "pipe failed";
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    std::string self = "/proc/self/exe";
    std::string argument = std::string(kChildArgument) + kind;
    char *argv[] = {self.data(), argument.data(), nullptr};

    const std::int64_t spawnedAt = nowNs();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawnError != 0) {
        close(pipeFds[0]);
        result.error = std::string("spawn failed: ") + std::strerror(spawnError);
        return result;
    }

    std::string output;
    char buffer[512];
    for (;;) {
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n > 0)
            output.append(buffer, size_t(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    long long paintedNs = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(output.c_str(),
                       "painted_ns=%lld rss_kb=%ld hwm_kb=%ld anon_kb=%ld output_kb=%ld",
                       &paintedNs, &result.rssKb, &result.hwmKb, &result.anonKb,
                       &result.outputKb)
               != 5) {
        result.error = "start-up child '" + kind + "' failed, status " + std::to_string(status)
            + ", output: " + output;
        return result;
    }
    result.startupNs = paintedNs - spawnedAt;
    return result;
}

void runProcessStartup(benchmark::State &state)
{
    std::int64_t formNs = 0;
    std::int64_t bareNs = 0;
    long formRss = 0, bareRss = 0, formHwm = 0, bareHwm = 0, formAnon = 0, bareAnon = 0;
    std::int64_t labelNs = 0, leastNs = 0, englishNs = 0;
    long labelRss = 0, leastRss = 0, leastAnon = 0, englishRss = 0, formOutput = 0;
    std::int64_t count = 0;
    for (auto _ : state) {
        // Alternate which goes first, so that neither always finds the caches warmer.
        ChildResult form, bare, label, least, english;
        if (count % 2 == 0) {
            form = runChild("form");
            english = runChild("english");
            least = runChild("least");
            bare = runChild("bare");
            label = runChild("label");
        } else {
            label = runChild("label");
            bare = runChild("bare");
            least = runChild("least");
            english = runChild("english");
            form = runChild("form");
        }
        for (const ChildResult *r : {&form, &bare, &label, &least, &english}) {
            if (!r->error.empty()) {
                reportBroken(state, QString::fromStdString(r->error));
                return;
            }
        }
        state.SetIterationTime(form.startupNs * 1e-9);
        formNs += form.startupNs;
        bareNs += bare.startupNs;
        formRss += form.rssKb;
        bareRss += bare.rssKb;
        formHwm += form.hwmKb;
        bareHwm += bare.hwmKb;
        formAnon += form.anonKb;
        bareAnon += bare.anonKb;
        formOutput += form.outputKb;
        labelNs += label.startupNs;
        labelRss += label.rssKb;
        leastNs += least.startupNs;
        leastRss += least.rssKb;
        leastAnon += least.anonKb;
        englishNs += english.startupNs;
        englishRss += english.rssKb;
        ++count;
    }
    if (count == 0)
        return;
    const double n = double(count);
    state.counters["bare_ms"] = bareNs / 1e6 / n;
    state.counters["x_startup"] = double(formNs) / double(bareNs);
    state.counters["rss_kb"] = formRss / n;
    state.counters["bare_rss_kb"] = bareRss / n;
    state.counters["x_rss"] = double(formRss) / double(bareRss);
    state.counters["hwm_kb"] = formHwm / n;
    state.counters["bare_hwm_kb"] = bareHwm / n;
    state.counters["x_hwm"] = double(formHwm) / double(bareHwm);
    state.counters["anon_kb"] = formAnon / n;
    state.counters["bare_anon_kb"] = bareAnon / n;
    record({"startup_process", "spawn to first paint vs bare 590x485 window", formNs / 1e6 / n,
            bareNs / 1e6 / n, "ms", kStartupTarget});
    record({"memory_rss", "VmRSS after first paint vs bare window", formRss / 1024.0 / n,
            bareRss / 1024.0 / n, "MB", kMemoryTarget});
    record({"memory_peak", "VmHWM after first paint vs bare window", formHwm / 1024.0 / n,
            bareHwm / 1024.0 / n, "MB", kMemoryTarget});
    // The private part of VmRSS: what is left once the shared, file-backed pages of libraries
    // and font files are set aside.
    record({"memory_private", "RssAnon after first paint vs bare window", formAnon / 1024.0 / n,
            bareAnon / 1024.0 / n, "MB", 0});
    // The same window with one Japanese label, against the bare one: how much of the gap
    // any window showing Japanese text has to pay.
    record({"startup_label_window", "bare window + one Japanese label vs bare window",
            labelNs / 1e6 / n, bareNs / 1e6 / n, "ms", 0});
    record({"memory_label_window", "VmRSS, bare window + one label vs bare window",
            labelRss / 1024.0 / n, bareRss / 1024.0 / n, "MB", 0});
    // Against the least window of the program's kind: what the program loads beyond it.
    record({"startup_vs_least", "spawn to first paint vs least window", formNs / 1e6 / n,
            leastNs / 1e6 / n, "ms", 0});
    record({"memory_vs_least", "VmRSS after first paint vs least window", formRss / 1024.0 / n,
            leastRss / 1024.0 / n, "MB", kLeastMemoryTarget});
    // Print, PDF and SVG are loaded when first used: nothing of them is resident at start.
    record({"output_libraries_at_start",
            "resident Qt SVG, Qt Print Support and output module at start vs VmRSS",
            formOutput / 1024.0 / n, formRss / 1024.0 / n, "MB", 0});
    // The same window in English: what the translation costs at start.
    record({"startup_english", "spawn to first paint, in English vs in Japanese",
            englishNs / 1e6 / n, formNs / 1e6 / n, "ms", 0});
    record({"memory_english", "VmRSS after first paint, in English vs in Japanese",
            englishRss / 1024.0 / n, formRss / 1024.0 / n, "MB", 0});
    record({"private_vs_least", "RssAnon after first paint vs least window",
            formAnon / 1024.0 / n, leastAnon / 1024.0 / n, "MB", 0});
}

void runInProcessStartup(benchmark::State &state)
{
    // Once each untimed: the first window of a kind loads fonts, style data and icons.
    for (const char *kind : {"form", "bare"}) {
        Window w = makeWindow(kind);
        if (!showUntilPainted(w)) {
            reportBroken(state, QStringLiteral("the %1 window was never painted").arg(kind));
            return;
        }
    }
    std::int64_t formNs = 0;
    std::int64_t bareNs = 0;
    std::int64_t count = 0;
    for (auto _ : state) {
        std::int64_t took[2] = {};
        const char *kinds[2] = {"form", "bare"};
        for (int k = 0; k < 2; ++k) {
            const int which = count % 2 == 0 ? k : 1 - k;
            const std::int64_t t0 = nowNs();
            Window w = makeWindow(kinds[which]);
            const bool painted = showUntilPainted(w);
            took[which] = nowNs() - t0;
            if (!painted) {
                reportBroken(state,
                             QStringLiteral("the %1 window was never painted").arg(kinds[which]));
                return;
            }
            // Destroyed outside the timed part.
            w.top.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        state.SetIterationTime(took[0] * 1e-9);
        formNs += took[0];
        bareNs += took[1];
        ++count;
    }
    if (count == 0)
        return;
    state.counters["bare_ms"] = bareNs / 1e6 / double(count);
    state.counters["x_startup"] = double(formNs) / double(bareNs);
    record({"startup_in_process", "construct+show+first paint vs bare window",
            formNs / 1e6 / double(count), bareNs / 1e6 / double(count), "ms", kStartupTarget});
}

} // namespace

void setStartupRuns(int runs)
{
    g_startupRuns = std::max(1, runs);
}

int runStartupChild(const std::string &kind)
{
    int argc = 1;
    char name[] = "amberlin_bench";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The program's own window comes with the translations main() installs for its language.
    if (kind == "form" || kind == "english")
        QtTranslations::install(&app, kind == "english" ? Language::English : Language::Japanese);
    Window w = makeWindow(kind == "english" ? "form" : kind);
    if (!w.top || !w.painted) {
        std::fprintf(stderr, "no window of kind '%s'\n", kind.c_str());
        return 2;
    }
    if (!showUntilPainted(w)) {
        std::fprintf(stderr, "the window was never painted\n");
        return 3;
    }
    const std::int64_t paintedNs = nowNs();
    std::printf("painted_ns=%lld rss_kb=%ld hwm_kb=%ld anon_kb=%ld output_kb=%ld\n",
                static_cast<long long>(paintedNs), statusKb("VmRSS"), statusKb("VmHWM"),
                statusKb("RssAnon"), outputLibrariesKb());
    std::fflush(stdout);
    return 0;
}

void registerStartupBenchmarks()
{
    benchmark::RegisterBenchmark("startup/process", runProcessStartup)
        ->UseManualTime()
        ->Iterations(g_startupRuns)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup/in_process", runInProcessStartup)
        ->UseManualTime()
        ->Iterations(std::max(3, g_startupRuns * 2))
        ->Unit(benchmark::kMillisecond);
}

} // namespace Bench
