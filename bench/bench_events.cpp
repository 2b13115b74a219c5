// The cost of one user event on the main window, repaint included, beside the cost of one
// copy of the whole canvas to the screen measured in the same run.
//
// Each iteration sends one real event, then delivers the repaint it left pending (the
// dirty areas are painted into the backing store and flushed) and stops the clock. The
// reference is then timed in the same iteration: the whole drawing area repainted (its
// full canvas copied into the backing store and flushed), and the bare drawImage of the
// canvas into the backing store. Interleaving them lets load from other processes fall on
// both alike.

#include "bench_support.h"

#include "app/main_window.h"
#include "cursor/guide_lines.h"
#include "platform/drawing_surface.h"
#include "platform/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <numbers>

namespace Bench {

namespace {

// An event may cost at most this many full-canvas copies.
constexpr double kEventTarget = 2.0;
// A step of the arm dragged by the pointer may cost at most this many steps of the up arrow.
constexpr double kDragStepTarget = 1.2;

struct EventCase {
    const char *name;
    const char *what;
    // Brings the window into the state the case starts from; false when it cannot.
    std::function<bool(ShownWindow &)> setUp;
    // Sends the i-th event of the case.
    std::function<void(ShownWindow &, std::int64_t i)> send;
    // Checks what the i-th event did; empty when it did what it should.
    std::function<QString(ShownWindow &, std::int64_t i)> check;
    // Undoes the i-th event outside the timed part, when the case needs a steady state.
    std::function<void(ShownWindow &, std::int64_t i)> undo;
};

QPoint pathPoint(const QWidget *graph, std::int64_t i)
{
    // A diagonal sweep a few pixels a step, wrapping inside the area.
    const int w = std::max(1, graph->width() - 80);
    const int h = std::max(1, graph->height() - 80);
    return QPoint(40 + int((i * 3) % w), 40 + int((i * 2) % h));
}

void moveMouse(ShownWindow &f, std::int64_t i)
{
    QWidget *graph = f.graph();
    const QPoint at = pathPoint(graph, i);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(graph->mapToGlobal(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(graph, &move);
}

bool pictureAt(ShownWindow &f, const char *function, const char *angle, const char *mode)
{
    return f.click(mode) && f.click(function) && f.enterAngle(QLatin1String(angle));
}

QString expectState(ShownWindow &f, Function flag, qint16 angle, GuideMode mode)
{
    if (f.window().lesson()->function() != flag || f.window().lesson()->angle() != angle
        || f.window().lesson()->guideMode() != mode) {
        return QStringLiteral("state is function %1, angle %2, mode %3; expected %4, %5, %6")
            .arg(int(f.window().lesson()->function()))
            .arg(f.window().lesson()->angle())
            .arg(int(f.window().lesson()->guideMode()))
            .arg(int(flag))
            .arg(angle)
            .arg(int(mode));
    }
    return {};
}

EventCase mouseMoveCase(const char *name, const char *what, const char *function,
                        Function flag, const char *angleText, qint16 angle, const char *modeButton,
                        GuideMode mode)
{
    return {
        name,
        what,
        [=](ShownWindow &f) {
            if (!pictureAt(f, function, angleText, modeButton))
                return false;
            if (const QString wrong = expectState(f, flag, angle, mode); !wrong.isEmpty()) {
                f.fail(wrong);
                return false;
            }
            return true;
        },
        moveMouse,
        [=](ShownWindow &f, std::int64_t) -> QString {
            // In the cross mode the lines must stand where the pointer is.
            if (mode == GuideMode::Cross && !f.window().guideLines().cursorShown())
                return QStringLiteral("the guide lines are not shown after a move");
            return {};
        },
        nullptr,
    };
}

QLineEdit *angleBox(ShownWindow &f)
{
    return f.child<QLineEdit>("angleBox");
}

EventCase upArrowCase(const char *name, const char *what, const char *function, Function flag,
                      const char *angleText, qint16 angle)
{
    return {
        name,
        what,
        [=](ShownWindow &f) {
            if (!pictureAt(f, function, angleText, "guideNoneButton") || !angleBox(f))
                return false;
            angleBox(f)->setFocus(Qt::OtherFocusReason);
            return expectState(f, flag, angle, GuideMode::None).isEmpty();
        },
        [](ShownWindow &f, std::int64_t) { QTest::keyClick(angleBox(f), Qt::Key_Up); },
        [=](ShownWindow &f, std::int64_t) {
            return expectState(f, flag, qint16(angle + 1), GuideMode::None);
        },
        // Back down again, untimed, so every timed step is the same step.
        [](ShownWindow &f, std::int64_t) {
            QTest::keyClick(angleBox(f), Qt::Key_Down);
            f.deliverPendingRepaint();
        },
    };
}

// The same case with the figure's labels on: each step erases the marks and draws them again
// with the arm, as a lesson with 「ラベル」 on does.
EventCase withLabels(EventCase c, const char *name, const char *what)
{
    c.name = name;
    c.what = what;
    c.setUp = [setUp = c.setUp](ShownWindow &f) { return f.click("labelsButton") && setUp(f); };
    return c;
}

EventCase scrollCase(const char *name, const char *what, const char *function, Function flag,
                     const char *angleText, qint16 angle)
{
    return {
        name,
        what,
        [=](ShownWindow &f) {
            auto *bar = f.window().findChild<QScrollBar *>(QStringLiteral("angleScrollBar"));
            if (!bar) {
                f.fail(QStringLiteral("no scroll bar named angleScrollBar"));
                return false;
            }
            if (!pictureAt(f, function, angleText, "guideNoneButton"))
                return false;
            // The thumb stands where the angle is, as after a scroll to it.
            bar->setValue(-angle);
            f.deliverPendingRepaint();
            bar->setFocus(Qt::OtherFocusReason);
            return expectState(f, flag, angle, GuideMode::None).isEmpty();
        },
        // One step each way in turn: both are scroll changes, and the angle stays put.
        [](ShownWindow &f, std::int64_t i) {
            auto *bar = f.window().findChild<QScrollBar *>(QStringLiteral("angleScrollBar"));
            QTest::keyClick(bar, i % 2 == 0 ? Qt::Key_Down : Qt::Key_Up);
        },
        [=](ShownWindow &f, std::int64_t i) -> QString {
            const qint16 now = f.window().lesson()->angle();
            const bool away = now != angle && std::abs(now - angle) == 1;
            const bool back = now == angle;
            if (i % 2 == 0 ? !away : !back)
                return QStringLiteral("a scroll step left the angle at %1").arg(now);
            return {};
        },
        nullptr,
    };
}

EventCase functionSwitchCase()
{
    static const char *const buttons[] = {"cosineButton", "tangentButton", "sineButton"};
    static const Function flags[] = {Function::Cosine, Function::Tangent, Function::Sine};
    return {
        "switch_function_30",
        "Sin -> Cos -> Tan in turn at 30 deg",
        [](ShownWindow &f) {
            return pictureAt(f, "sineButton", "30", "guideNoneButton")
                && expectState(f, Function::Sine, 30, GuideMode::None).isEmpty();
        },
        [](ShownWindow &f, std::int64_t i) { f.click(buttons[i % 3]); },
        [](ShownWindow &f, std::int64_t i) {
            return expectState(f, flags[i % 3], 30, GuideMode::None);
        },
        nullptr,
    };
}

std::vector<EventCase> &eventCases()
{
    static std::vector<EventCase> cases = {
        mouseMoveCase("move_cross_tan89", "mouse move, cross lines, tan at 89 deg",
                      "tangentButton", Function::Tangent, "89", 89, "guideCrossButton",
                      GuideMode::Cross),
        mouseMoveCase("move_normal_tan89", "mouse move, mode 0, tan at 89 deg", "tangentButton",
                      Function::Tangent, "89", 89, "guideNoneButton", GuideMode::None),
        mouseMoveCase("move_cross_sin30", "mouse move, cross lines, sin at 30 deg",
                      "sineButton", Function::Sine, "30", 30, "guideCrossButton", GuideMode::Cross),
        upArrowCase("up_arrow_sin30", "up arrow in the angle box, sin 30 deg", "sineButton",
                    Function::Sine, "30", 30),
        upArrowCase("up_arrow_tan89", "up arrow in the angle box, tan 89 deg", "tangentButton",
                    Function::Tangent, "89", 89),
        withLabels(upArrowCase("", "", "sineButton", Function::Sine, "30", 30),
                   "up_arrow_sin30_labels", "up arrow in the angle box, sin 30 deg, labels on"),
        withLabels(upArrowCase("", "", "tangentButton", Function::Tangent, "89", 89),
                   "up_arrow_tan89_labels", "up arrow in the angle box, tan 89 deg, labels on"),
        scrollCase("scroll_sin30", "scroll bar step, sin 30 deg", "sineButton", Function::Sine,
                   "30", 30),
        scrollCase("scroll_tan89", "scroll bar step, tan 89 deg", "tangentButton",
                   Function::Tangent, "89", 89),
        functionSwitchCase(),
    };
    return cases;
}

// Which widgets the events of a case repaint, for --paint_log: name (or class), the number of
// paint events, and the pixels of their bounding rectangles.
class PaintLogger : public QObject
{
public:
    bool recording = false;

    PaintLogger() { qApp->installEventFilter(this); }

    void print(const char *caseName, std::int64_t events) const
    {
        if (events == 0)
            return;
        std::fprintf(stderr, "paints per event, %s:\n", caseName);
        for (const auto &[name, entry] : m_entries) {
            std::fprintf(stderr, "  %-24s %6.2f paints %9.0f px\n", name.c_str(),
                         double(entry.first) / double(events),
                         double(entry.second) / double(events));
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (recording && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QString name = watched->objectName();
            if (name.isEmpty())
                name = QString::fromLatin1(watched->metaObject()->className());
            const QRect r = static_cast<QPaintEvent *>(event)->rect();
            auto &entry = m_entries[name.toStdString()];
            ++entry.first;
            entry.second += qint64(r.width()) * r.height();
        }
        return false;
    }

private:
    std::map<std::string, std::pair<qint64, qint64>> m_entries;
};

double seconds(std::int64_t ns)
{
    return double(ns) * 1e-9;
}

// The pointer, in the drawing area's logical pixels, in a direction counter-clockwise from
// the x axis at a distance in twips from the origin.
QPointF toward(const QWidget *graph, double degrees, double twips)
{
    const auto *surface = static_cast<const DrawingSurface *>(graph);
    const double a = degrees * std::numbers::pi / 180;
    return QPointF((twips * std::cos(a) - surface->scaleLeft()) / Twips::kPerPixel,
                   (-twips * std::sin(a) - surface->scaleTop()) / Twips::kPerPixel);
}

void sendMouse(QWidget *graph, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, graph->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(graph, &event);
}

// The tangent picture at 30 degrees with cross guide lines through the pointer, 2800 twips
// out at 30 degrees, and the arm held, taken 600 twips out.
constexpr double kDragFrom = 30;
constexpr double kPointerTwips = 2800;

bool dragSetUp(ShownWindow &f)
{
    if (!pictureAt(f, "tangentButton", "30", "guideCrossButton"))
        return false;
    QWidget *graph = f.graph();
    const QPointF onArm = toward(graph, kDragFrom, 600);
    sendMouse(graph, QEvent::MouseMove, onArm, Qt::NoButton, Qt::NoButton);
    sendMouse(graph, QEvent::MouseButtonPress, onArm, Qt::LeftButton, Qt::LeftButton);
    sendMouse(graph, QEvent::MouseMove, toward(graph, kDragFrom, kPointerTwips), Qt::NoButton,
              Qt::LeftButton);
    f.deliverPendingRepaint();
    if (!f.window().armTaken()) {
        f.fail(QStringLiteral("a press on the tangent arm did not take it"));
        return false;
    }
    if (const QString wrong = expectState(f, Function::Tangent, 30, GuideMode::Cross);
        !wrong.isEmpty()) {
        f.fail(wrong);
        return false;
    }
    return true;
}

// One degree of the held arm, pointer and guide lines moving with it, beside one up-arrow
// step in the same window and the same state (the arrow draws the lines again where the
// pointer left them). Each step is undone untimed, so every timed step is the same one; the
// two alternate so that load from elsewhere falls on both alike.
void runDragBesideArrow(benchmark::State &state)
{
    ShownWindow f;
    if (f.error().isEmpty() && !dragSetUp(f) && f.error().isEmpty())
        f.fail(QStringLiteral("the starting state could not be reached"));
    if (!f.error().isEmpty()) {
        reportBroken(state, f.error());
        return;
    }
    QWidget *graph = f.graph();
    QLineEdit *box = angleBox(f);
    const QPointF from = toward(graph, kDragFrom, kPointerTwips);
    const QPointF to = toward(graph, kDragFrom + 1, kPointerTwips);
    auto dragTo = [&](QPointF at) {
        sendMouse(graph, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        f.deliverPendingRepaint();
    };
    auto arrow = [&](Qt::Key key) {
        QTest::keyClick(box, key);
        f.deliverPendingRepaint();
    };
    for (int i = 0; i < 4; ++i) {
        dragTo(to);
        dragTo(from);
        arrow(Qt::Key_Up);
        arrow(Qt::Key_Down);
    }

    std::int64_t dragNs = 0;
    std::int64_t arrowNs = 0;
    std::int64_t count = 0;
    QString wrong;
    for (auto _ : state) {
        const int paints = f.graphPaints();
        const std::int64_t t0 = nowNs();
        dragTo(to);
        const std::int64_t t1 = nowNs();
        if (wrong.isEmpty()) {
            wrong = expectState(f, Function::Tangent, 31, GuideMode::Cross);
            if (wrong.isEmpty() && f.graphPaints() == paints)
                wrong = QStringLiteral("the drag step did not repaint the drawing area");
        }
        dragTo(from);

        const std::int64_t t2 = nowNs();
        arrow(Qt::Key_Up);
        const std::int64_t t3 = nowNs();
        if (wrong.isEmpty())
            wrong = expectState(f, Function::Tangent, 31, GuideMode::Cross);
        arrow(Qt::Key_Down);

        state.SetIterationTime(seconds(t1 - t0));
        dragNs += t1 - t0;
        arrowNs += t3 - t2;
        ++count;
    }
    sendMouse(graph, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
    if (!wrong.isEmpty()) {
        reportBroken(state, wrong);
        return;
    }
    if (count == 0)
        return;
    const double dragUs = dragNs / 1e3 / count;
    const double arrowUs = arrowNs / 1e3 / count;
    state.counters["up_arrow_us"] = arrowUs;
    state.counters["x_up_arrow"] = dragUs / arrowUs;
    record({"drag_step_tan30", "drag step vs up arrow, tan 30 deg, cross lines", dragUs,
            arrowUs, "us", kDragStepTarget});
}

void runEventCase(benchmark::State &state, const EventCase &c)
{
    ShownWindow f;
    if (f.error().isEmpty() && !c.setUp(f) && f.error().isEmpty())
        f.fail(QStringLiteral("the starting state could not be reached"));
    if (!f.error().isEmpty()) {
        reportBroken(state, f.error());
        return;
    }
    f.deliverPendingRepaint();
    // A few untimed rounds so that caches, glyphs and the pointer's shape are settled.
    std::int64_t i = 0;
    for (; i < 4; ++i) {
        c.send(f, i);
        f.deliverPendingRepaint();
        if (c.undo)
            c.undo(f, i);
    }

    std::unique_ptr<PaintLogger> logger;
    if (paintLog())
        logger = std::make_unique<PaintLogger>();

    std::int64_t eventNs = 0;
    std::int64_t repaintNs = 0;
    std::int64_t copyNs = 0;
    std::int64_t count = 0;
    QString wrong;
    for (auto _ : state) {
        const int paintsBefore = f.graphPaints();
        if (logger)
            logger->recording = true;
        const std::int64_t t0 = nowNs();
        c.send(f, i);
        f.deliverPendingRepaint();
        const std::int64_t t1 = nowNs();
        if (logger)
            logger->recording = false;
        state.SetIterationTime(seconds(t1 - t0));
        eventNs += t1 - t0;

        if (wrong.isEmpty()) {
            wrong = c.check(f, i);
            if (wrong.isEmpty() && f.graphPaints() == paintsBefore)
                wrong = QStringLiteral("the event did not repaint the drawing area");
        }
        if (c.undo)
            c.undo(f, i);

        const std::int64_t t2 = nowNs();
        f.repaintWholeGraph();
        const std::int64_t t3 = nowNs();
        f.drawCanvasIntoBackingStore();
        const std::int64_t t4 = nowNs();
        repaintNs += t3 - t2;
        copyNs += t4 - t3;
        ++i;
        ++count;
    }
    if (!wrong.isEmpty()) {
        reportBroken(state, wrong);
        return;
    }
    if (count == 0)
        return;
    if (logger)
        logger->print(c.name, count);
    const double eventUs = eventNs / 1e3 / count;
    const double repaintUs = repaintNs / 1e3 / count;
    const double copyUs = copyNs / 1e3 / count;
    state.counters["full_repaint_us"] = repaintUs;
    state.counters["bare_copy_us"] = copyUs;
    state.counters["x_full_repaint"] = eventUs / repaintUs;
    state.counters["x_bare_copy"] = eventUs / copyUs;
    record({c.name, c.what, eventUs, repaintUs, "us", kEventTarget, copyUs});
}

// The two references on their own, for the record.
void runReference(benchmark::State &state, bool fullRepaint)
{
    ShownWindow f;
    if (!f.error().isEmpty()) {
        reportBroken(state, f.error());
        return;
    }
    for (auto _ : state) {
        const std::int64_t t0 = nowNs();
        if (fullRepaint)
            f.repaintWholeGraph();
        else
            f.drawCanvasIntoBackingStore();
        state.SetIterationTime(seconds(nowNs() - t0));
    }
}

// One control repainted on its own beside the full canvas copy: what a control that an event
// changes adds to that event's repaint whatever the drawing code does.
void runControlRepaint(benchmark::State &state, const char *name)
{
    ShownWindow f;
    QWidget *control = f.error().isEmpty() ? f.child<QWidget>(name) : nullptr;
    if (!f.error().isEmpty()) {
        reportBroken(state, f.error());
        return;
    }
    std::int64_t controlNs = 0;
    std::int64_t repaintNs = 0;
    std::int64_t count = 0;
    for (auto _ : state) {
        const std::int64_t t0 = nowNs();
        control->repaint();
        const std::int64_t t1 = nowNs();
        f.repaintWholeGraph();
        const std::int64_t t2 = nowNs();
        state.SetIterationTime(seconds(t1 - t0));
        controlNs += t1 - t0;
        repaintNs += t2 - t1;
        ++count;
    }
    if (count == 0)
        return;
    const double controlUs = controlNs / 1e3 / count;
    const double repaintUs = repaintNs / 1e3 / count;
    state.counters["full_repaint_us"] = repaintUs;
    state.counters["x_full_repaint"] = controlUs / repaintUs;
    record({std::string("repaint ") + name, std::string(name) + " repainted on its own",
            controlUs, repaintUs, "us", 0});
}

} // namespace

void registerEventBenchmarks()
{
    benchmark::RegisterBenchmark("reference/full_repaint_of_graph",
                                 [](benchmark::State &s) { runReference(s, true); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("reference/bare_canvas_copy",
                                 [](benchmark::State &s) { runReference(s, false); })
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    for (const char *name : {"angleBox", "angleScrollBar", "sineButton"}) {
        benchmark::RegisterBenchmark((std::string("control_repaint/") + name).c_str(),
                                     [name](benchmark::State &s) { runControlRepaint(s, name); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("event/drag_step_tan30", runDragBesideArrow)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    for (const EventCase &c : eventCases()) {
        benchmark::RegisterBenchmark((std::string("event/") + c.name).c_str(),
                                     [&c](benchmark::State &s) { runEventCase(s, c); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace Bench
