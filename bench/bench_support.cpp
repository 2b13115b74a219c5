/*
 * Counts paint events, drives the shown main window, and gathers the ratios each case reports for
 * the summary printed after the run. ShownWindow builds the main window, shows it and waits for
 * its drawing area's first paint, counted by a PaintCounter. Failures are kept in the window's
 * error text rather than thrown, so callers check error() or null returns. Each record() call
 * stores one Ratio under its name and keeps first-seen order; printSummary then reads both.
 * reportBroken sets a flag that anyBroken reads at the end.
 */
#include "bench_support.h"

#include "app/main_window.h"
#include "platform/drawing_surface.h"

#include <QApplication>
#include <QBackingStore>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <map>

namespace Bench {

PaintCounter::PaintCounter(QWidget *watched)
{
    watched->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++m_count;
    // Returning false lets the paint reach the widget, so counting never changes what is drawn.
    return false;
}

template<typename T>
T *ShownWindow::findNamed(const char *name)
{
    // findChild searches all descendants by object name; on null the reason goes to fail() and the
    // caller must check the result.
    T *found = m_window->findChild<T *>(QLatin1String(name));
    if (!found)
        fail(QStringLiteral("no control named %1").arg(QLatin1String(name)));
    return found;
}

// The template body lives in this file, so only these three types can be looked up from other
// files.
template QWidget *ShownWindow::findNamed<QWidget>(const char *);
template QPushButton *ShownWindow::findNamed<QPushButton>(const char *);
template QLineEdit *ShownWindow::findNamed<QLineEdit>(const char *);

ShownWindow::ShownWindow()
    : m_window(std::make_unique<MainWindow>())
{
    m_graph = findNamed<QWidget>("drawingArea");
    // With no drawing area the window is neither shown nor waited for, and error() holds the
    // reason.
    if (!m_graph)
        return;
    m_paints = std::make_unique<PaintCounter>(m_graph);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get())) {
        fail(QStringLiteral("the window was never exposed"));
        return;
    }
    // Waits up to 5 s, handling events in 10 ms slices, until the drawing area's first paint.
    const QDeadlineTimer deadline(5000);
    while (m_paints->count() == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (m_paints->count() == 0)
        fail(QStringLiteral("the drawing area was never painted"));
    // One more turn handles what that paint posted, so a case starts from a settled window.
    QCoreApplication::processEvents();
}

ShownWindow::~ShownWindow() = default;

void ShownWindow::fail(const QString &why)
{
    // Only the first reason is kept: later failures it caused do not hide it.
    if (m_error.isEmpty())
        m_error = why;
}

void ShownWindow::deliverPendingRepaint()
{
    // Widgets post their update request to the window; sending it paints every dirty area
    // into the backing store and flushes it, exactly as the next turn of the event loop does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void ShownWindow::repaintWholeGraph()
{
    // repaint() paints at once, unlike update(), so the whole area is painted within this call.
    m_graph->repaint();
}

void ShownWindow::drawCanvasIntoBackingStore()
{
    QBackingStore *store = m_window->backingStore();
    const auto *surface = static_cast<const DrawingSurface *>(m_graph);
    QPainter painter(store->paintDevice());
    // The canvas is drawn at the area's offset within the window: an area at (8, 8) lands at (8,
    // 8) of the backing store.
    painter.drawImage(m_graph->mapTo(m_window.get(), QPoint(0, 0)), surface->image());
}

bool ShownWindow::click(const char *name)
{
    auto *button = findNamed<QPushButton>(name);
    if (!button)
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

bool ShownWindow::enterAngle(const QString &text)
{
    auto *box = findNamed<QLineEdit>("angleBox");
    if (!box)
        return false;
    box->setFocus(Qt::OtherFocusReason);
    // Select all, then Backspace, clears the box through the same key path a user takes; Return
    // then commits the new text.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    return true;
}

namespace {

std::map<std::string, Ratio> &results()
{
    static std::map<std::string, Ratio> table;
    return table;
}

std::vector<std::string> &order()
{
    static std::vector<std::string> names;
    return names;
}

bool &broken()
{
    static bool flag = false;
    return flag;
}

bool g_paintLog = false;

} // namespace

void setPaintLog(bool on)
{
    g_paintLog = on;
}

bool paintLog()
{
    return g_paintLog;
}

void record(const Ratio &ratio)
{
    // A repeated name keeps its first place in the summary but takes the new values.
    if (!results().count(ratio.name))
        order().push_back(ratio.name);
    results()[ratio.name] = ratio;
}

void reportBroken(benchmark::State &state, const QString &why)
{
    broken() = true;
    const std::string text = why.toStdString();
    std::fprintf(stderr, "broken case: %s\n", text.c_str());
    state.SkipWithError(text.c_str());
}

bool anyBroken()
{
    return broken();
}

void printSummary()
{
    if (order().empty())
        return;
    std::printf("\nReference of an event or a control: one full repaint of Graph, the whole canvas\n"
                "copied to the backing store and flushed; 'x bare' is the same event against the\n"
                "bare drawImage of the canvas into the backing store. Start-up and memory: a bare\n"
                "QWidget window of 590 x 485 px. Graph window: a bare repaint of an empty window of\n"
                "its size.\n");
    std::printf("%-22s %-44s %10s %10s %7s %7s %8s  %s\n", "case", "what", "measured",
                "reference", "ratio", "target", "x bare", "verdict");
    int missed = 0;
    int targets = 0;
    for (const std::string &name : order()) {
        const Ratio &r = results()[name];
        // For example, 12.0 ms against a reference of 10.0 ms gives 1.2, over a 1.15 target, so
        // the case is MISSED; with no reference the ratio is 0.
        const double ratio = r.reference > 0 ? r.measured / r.reference : 0;
        const std::string bare =
            r.bareCopy > 0 ? std::to_string(r.measured / r.bareCopy).substr(0, 6) : "-";
        // A target of 0 marks a figure shown for information, counted neither within nor missed.
        const bool info = r.target <= 0;
        const bool within = !info && r.reference > 0 && ratio <= r.target;
        if (!info) {
            ++targets;
            if (!within)
                ++missed;
        }
        const std::string target = info ? "-" : std::to_string(r.target).substr(0, 4);
        std::printf("%-22s %-44s %7.1f %-2s %7.1f %-2s %7.3f %7s %8s  %s\n", r.name.c_str(),
                    r.what.c_str(), r.measured, r.unit.c_str(), r.reference, r.unit.c_str(),
                    ratio, target.c_str(), bare.c_str(),
                    info ? "info" : (within ? "within" : "MISSED"));
    }
    std::printf("%d ratios with a target: %d within, %d missed\n", targets, targets - missed,
                missed);
    std::fflush(stdout);
}

} // namespace Bench
