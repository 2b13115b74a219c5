#pragma once

#include <QObject>
#include <QString>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class MainWindow;
class QWidget;

namespace Bench {

using Clock = std::chrono::steady_clock;

inline std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               Clock::now().time_since_epoch())
        .count();
}

// Counts the paint events one widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *watched);
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_count = 0;
};

// The main window, shown and painted once, with its drawing area found by name.
class ShownWindow
{
public:
    ShownWindow();
    ~ShownWindow();

    // Empty when the window came up as expected, else what went wrong.
    const QString &error() const { return m_error; }

    MainWindow &window() { return *m_window; }
    QWidget *graph() const { return m_graph; }
    int graphPaints() const { return m_paints->count(); }

    template<typename T>
    T *child(const char *name)
    {
        return findNamed<T>(name);
    }

    // Delivers the repaint that the last change left pending, as the event loop would on its
    // next turn: the dirty areas are painted into the backing store and flushed.
    void deliverPendingRepaint();
    // One copy of the whole canvas to the screen: the drawing area repainted in full.
    void repaintWholeGraph();
    // The bare copy alone: the canvas image drawn into the window's backing store.
    void drawCanvasIntoBackingStore();

    // Clicks a button found by name; false when there is none.
    bool click(const char *name);
    // Types text into the angle box, replacing what it holds, and presses Enter.
    bool enterAngle(const QString &text);

    void fail(const QString &why);

private:
    template<typename T>
    T *findNamed(const char *name);

    std::unique_ptr<MainWindow> m_window;
    QWidget *m_graph = nullptr;
    std::unique_ptr<PaintCounter> m_paints;
    QString m_error;
};

// Results kept for the summary printed after the run. A later run of the same case replaces
// an earlier one, so the summary shows the run that Google Benchmark reports.
struct Ratio {
    std::string name;
    std::string what;      // what is compared with what
    double measured = 0;   // mean of the case, in the unit below
    double reference = 0;  // mean of its reference
    std::string unit;
    double target = 0;     // the largest acceptable ratio; 0 for a figure without a target
    double bareCopy = 0;   // for events: the bare drawImage of the canvas, a stricter yardstick
};
void record(const Ratio &ratio);
// Marks the run as broken: the case could not be driven. The process then ends non-zero.
void reportBroken(benchmark::State &state, const QString &why);
bool anyBroken();
void printSummary();

// Start-up children: the benchmark runs itself again with one of these arguments.
inline constexpr char kChildArgument[] = "--startup-child=";
int runStartupChild(const std::string &kind);
void setStartupRuns(int runs);
// The memory child: the main window through a sequence, "run:EVENTS" (a random run of so many
// events), "dialogs" or "pastes".
inline constexpr char kMemoryChildArgument[] = "--memory-child=";
int runMemoryChild(const std::string &scenario);
void setMemoryEvents(int events);

// With --paint_log, which widgets each event case repainted, and how often, goes to stderr.
void setPaintLog(bool on);
bool paintLog();

void registerEventBenchmarks();
void registerGraphBenchmarks();
void registerStartupBenchmarks();
void registerMemoryBenchmarks();

} // namespace Bench
