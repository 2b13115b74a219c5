#include "curve_overlap.h"

#include "plot/graph_picture.h"
#include "plot/wave_text.h"

#include <cmath>
#include <numbers>

namespace {

// Parameters are typed or stepped by π/12: two that agree this closely are the same number.
constexpr double kSame = 1e-9;

// The curve as a·sin(bθ + c) + d, or a·tan(bθ + c) + d, with a and b positive for the sine,
// b positive for the tangent, and c within one period.
struct Canonical {
    bool tangent = false;
    double a = 1;
    double b = 1;
    double c = 0;
    double d = 0;
};

Canonical canonical(const KeptCurve &curve)
{
    const double pi = std::numbers::pi;
    Canonical form{curve.function == Function::Tangent, curve.wave.a, curve.wave.b,
                   curve.wave.c, curve.wave.d};
    if (curve.function == Function::Cosine)
        form.c += pi / 2;
    if (form.b < 0) {
        // sin(−x) = −sin x and tan(−x) = −tan x.
        form.a = -form.a;
        form.b = -form.b;
        form.c = -form.c;
    }
    if (!form.tangent && form.a < 0) {
        form.a = -form.a;
        form.c += pi;
    }
    const double period = form.tangent ? pi : 2 * pi;
    form.c = std::fmod(form.c, period);
    if (form.c < 0)
        form.c += period;
    return form;
}

bool close(double x, double y)
{
    return std::abs(x - y) <= kSame;
}

} // namespace

bool CurveOverlap::same(const KeptCurve &first, const KeptCurve &second)
{
    const Canonical p = canonical(first);
    const Canonical q = canonical(second);
    if (p.tangent != q.tangent || !close(p.a, q.a) || !close(p.b, q.b) || !close(p.d, q.d))
        return false;
    const double period = p.tangent ? std::numbers::pi : 2 * std::numbers::pi;
    const double apart = std::abs(p.c - q.c);
    return apart <= kSame || period - apart <= kSame;
}

QList<KeptCurve> CurveOverlap::othersDrawn(Function function, const GraphOptions &options)
{
    QList<KeptCurve> drawn;
    if (!options.wave.isPlain())
        drawn.append({function, Wave{}});
    for (Function other : kFunctions) {
        if (other != function && options.alongside.contains(other))
            drawn.append({other, options.unshifted ? Wave{} : options.wave});
    }
    drawn += options.kept;
    return drawn;
}

std::optional<KeptCurve> CurveOverlap::lyingUnder(Function function, const GraphOptions &options)
{
    const KeptCurve shown{function, options.wave};
    for (const KeptCurve &other : othersDrawn(function, options)) {
        // The same curve written the same way says nothing new. (Written only when found:
        // the figure's layout asks this at every step of the angle.)
        if (same(shown, other)
            && WaveText::formula(other.function, other.wave)
                   != WaveText::formula(function, options.wave)) {
            return other;
        }
    }
    return std::nullopt;
}

QString CurveOverlap::note(Function function, const GraphOptions &options)
{
    const std::optional<KeptCurve> under = lyingUnder(function, options);
    if (!under)
        return QString();
    //: Written on the graph when the drawn curve (%1) lies exactly on another drawn one (%2).
    return tr("%1 は %2 と重なる")
        .arg(WaveText::formula(function, options.wave),
             WaveText::formula(under->function, under->wave));
}
