#pragma once

#include "lesson/function.h"
#include "plot/wave.h"

// A curve kept on the graph with 「残す」: the function and the wave it was drawn with, drawn on
// as a thin trace in its own colour while the wave changes.
struct KeptCurve {
    // As many as the figure has colours and its legend has room for.
    static constexpr int kMax = 4;

    Function function = Function::Sine;
    Wave wave;

    friend bool operator==(const KeptCurve &, const KeptCurve &) = default;
};
