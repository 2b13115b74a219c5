#pragma once

#include "lesson/function.h"
#include "lesson/function_value.h"

#include <QList>

#include <numbers>

// The parameters of y = a·f(bθ + c) + d, the function's graph moved, stretched and turned
// over as the textbook's 「いろいろな三角関数のグラフ」 does, and the arithmetic that places its
// parts. θ is in degrees, as on the graph's axis; c is in radians, as the formula writes it.
struct Wave {
    enum class Parameter { A, B, C, D };
    enum class Verdict { Accepted, Zero, OutOfRange };

    // A stretch of more than ten, or a shift of more than two turns, no longer fits a
    // figure a class can read; a period of more than ten turns neither.
    static constexpr double kMaxA = 10;
    static constexpr double kMinB = 0.1;
    static constexpr double kMaxB = 10;
    static constexpr double kMaxC = 4 * std::numbers::pi;
    static constexpr double kMaxD = 10;

    double a = 1;
    double b = 1;
    double c = 0;
    double d = 0;

    // Whether a value may stand for the parameter: a and b never 0, |a|, |d| ≤ 10,
    // 0.1 ≤ |b| ≤ 10, |c| ≤ 4π.
    static Verdict check(Parameter parameter, double value);

    double get(Parameter parameter) const;
    void set(Parameter parameter, double value);

    // y = f(θ): nothing moved.
    bool isPlain() const { return *this == Wave{}; }
    // Whether the circle's height is the graph's: a = 1 and d = 0.
    bool keepsHeight() const { return a == 1 && d == 0; }

    // The angle on the circle, in degrees, for θ in degrees: bθ + c.
    double circleDegrees(double theta) const;
    // a·f(bθ + c) + d.
    double value(Function function, double theta) const;
    // Whether f is defined at bθ + c: everywhere but the tangent's upright angles.
    bool isDefined(Function function, double theta) const;
    // The point's y at θ as the program shows and says it: a·f(bθ + c) + d, with its exact
    // form where the circle's angle and a and d allow one.
    FunctionValue y(Function function, double theta) const;

    // One period in degrees of θ: 360° / |b|, the tangent's 180° / |b|.
    double periodDegrees(Function function) const;
    // |a|: how far the curve reaches above and below its midline.
    double amplitude() const { return a < 0 ? -a : a; }
    // How far the start of a period moves along θ, in degrees: −c / b, the curve
    // a·f(b(θ + c/b)) + d being a·f(bθ) + d moved back by c/b.
    double shiftDegrees() const;
    // The tangent's asymptotes bθ + c = 90° + 180°k between two θ, left to right.
    QList<double> asymptotes(double from, double to) const;

    friend bool operator==(const Wave &, const Wave &) = default;
};
