// The graph window's repaint after one step of the angle, or of the b slider by its arrow
// key (the wave changes, so the whole figure is drawn again), beside a bare repaint of an
// empty window of the same size measured in the same run.
//
// Each iteration turns the lesson's angle by one degree (up and down in turn, so every step
// draws the same amount), delivers the repaint it left pending and stops the clock; then the
// empty window is repainted and timed. Interleaving them lets load from other processes fall
// on both alike.

#include "bench_support.h"

#include "lesson/lesson.h"
#include "plot/graph_window.h"
#include "plot/parameter_row.h"
#include "plot/parameter_slider.h"
#include "plot/wave_panel.h"

#include <QCoreApplication>
#include <QTest>

#include <numbers>

namespace Bench {

namespace {

// A step may cost at most this many repaints of the empty window.
constexpr double kGraphTarget = 3.0;
// A slider's step draws the whole figure again, its backdrop too: the curve must still keep
// up with a pointer dragged at a screen's frame rate.
constexpr double kSliderTarget = 30.0;

enum class Step { Angle, Slider };

double seconds(std::int64_t ns)
{
    return double(ns) * 1e-9;
}

void deliverPendingRepaint()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void runGraphStep(benchmark::State &state, const char *name, const char *what,
                  Function function, qint16 angle, bool valuesShown, bool labelsShown,
                  const GraphOptions &options, Step by)
{
    Lesson lesson;
    lesson.setFunction(function);
    lesson.setAngle(angle);
    lesson.setValuesShown(valuesShown);
    lesson.setLabelsShown(labelsShown);
    GraphWindow graph(&lesson);
    graph.wavePanel()->setOptions(options);
    QWidget empty;
    empty.resize(graph.size());
    graph.show();
    empty.show();
    if (!QTest::qWaitForWindowExposed(&graph) || !QTest::qWaitForWindowExposed(&empty)) {
        reportBroken(state, QStringLiteral("the graph window or the empty one was not shown"));
        return;
    }
    PaintCounter paints(&graph);
    deliverPendingRepaint();
    std::int64_t i = 0;
    QSlider *slider = graph.wavePanel()->row(Wave::Parameter::B)->slider();
    const auto step = [&] {
        if (by == Step::Angle)
            lesson.turnBy(i % 2 == 0 ? 1 : -1);
        else
            QTest::keyClick(slider, i % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
    };
    // A few untimed rounds so that caches and glyphs are settled.
    for (; i < 4; ++i) {
        step();
        deliverPendingRepaint();
        empty.repaint();
    }

    std::int64_t graphNs = 0;
    std::int64_t emptyNs = 0;
    std::int64_t count = 0;
    QString wrong;
    for (auto _ : state) {
        const int before = paints.count();
        const std::int64_t t0 = nowNs();
        step();
        deliverPendingRepaint();
        const std::int64_t t1 = nowNs();
        state.SetIterationTime(seconds(t1 - t0));
        if (wrong.isEmpty() && paints.count() == before)
            wrong = by == Step::Angle
                        ? QStringLiteral("a step of the angle did not repaint the graph window")
                        : QStringLiteral("a step of the slider did not repaint the graph window");
        const std::int64_t t2 = nowNs();
        empty.repaint();
        const std::int64_t t3 = nowNs();
        graphNs += t1 - t0;
        emptyNs += t3 - t2;
        ++i;
        ++count;
    }
    if (!wrong.isEmpty()) {
        reportBroken(state, wrong);
        return;
    }
    if (count == 0)
        return;
    const double graphUs = graphNs / 1e3 / count;
    const double emptyUs = emptyNs / 1e3 / count;
    state.counters["empty_repaint_us"] = emptyUs;
    state.counters["x_empty_repaint"] = graphUs / emptyUs;
    record({name, what, graphUs, emptyUs, "us",
            by == Step::Angle ? kGraphTarget : kSliderTarget});
}

} // namespace

void registerGraphBenchmarks()
{
    struct Case {
        const char *name;
        const char *what;
        Function function;
        qint16 angle;
        // The reading above the figure shows the value as well as θ, both changing each step.
        bool valuesShown = false;
        bool labelsShown = false;
        GraphOptions options;
        Step by = Step::Angle;
    };
    // y = 2 sin(2θ − π/3) + 1 with the cosine beside it; y = tan(θ/2 + π/4) − 1.
    const GraphOptions wave{{2, 2, -std::numbers::pi / 3, 1}, {Function::Cosine}};
    const GraphOptions tangentWave{{1, 0.5, std::numbers::pi / 4, -1}, {}};
    const Case cases[] = {
        {"graph_step_sin30", "angle step, graph window, sin 30 deg", Function::Sine, 30},
        {"graph_step_tan60", "angle step, graph window, tan 60 deg", Function::Tangent, 60},
        {"graph_step_cos700", "angle step, graph window, cos 700 deg", Function::Cosine, 700},
        {"graph_step_sin30_values", "angle step, graph window, sin 30 deg, values shown",
         Function::Sine, 30, true},
        {"graph_step_cos120_values", "angle step, graph window, cos 120 deg, values shown",
         Function::Cosine, 120, true},
        {"graph_step_sin30_labels", "angle step, graph window, sin 30 deg, labels on",
         Function::Sine, 30, false, true},
        {"graph_step_wave_sin30", "angle step, graph window, 2sin(2θ-π/3)+1 and cos, 30 deg",
         Function::Sine, 30, false, false, wave},
        {"graph_step_wave_tan60", "angle step, graph window, tan(θ/2+π/4)-1, 60 deg",
         Function::Tangent, 60, false, false, tangentWave},
        {"graph_slider_b_wave", "b slider step, graph window, 2sin(bθ-π/3)+1 and cos, 30 deg",
         Function::Sine, 30, false, false, wave, Step::Slider},
    };
    for (const Case &c : cases) {
        benchmark::RegisterBenchmark(c.name,
                                     [c](benchmark::State &s) {
                                         runGraphStep(s, c.name, c.what, c.function, c.angle,
                                                      c.valuesShown, c.labelsShown, c.options,
                                                      c.by);
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace Bench
