#pragma once

#include "plot/kept_curve.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

struct GraphOptions;

// Whether two curves y = a·f(bθ + c) + d are one and the same, decided from their parameters
// alone: cos x is sin(x + π/2), −sin x is sin(x + π), f(−x) is ±f(x), and the angle counts
// only up to whole periods (2π, the tangent's π). So y = sin(θ + π/2) lies on y = cos θ, and
// y = −sin θ on y = sin(θ + π); no tangent lies on a sine or a cosine.
class CurveOverlap
{
    Q_DECLARE_TR_FUNCTIONS(CurveOverlap)

public:
    static bool same(const KeptCurve &first, const KeptCurve &second);

    // The other curves the figure draws, as drawn: the plain curve under a moved wave, the
    // functions side by side (moved with the wave, or plain when drawn unshifted) and the
    // kept curves.
    static QList<KeptCurve> othersDrawn(Function function, const GraphOptions &options);

    // The first of those that the drawn curve lies on and is written otherwise, if any.
    static std::optional<KeptCurve> lyingUnder(Function function, const GraphOptions &options);

    // What the figure writes of it: 「y = sin(θ + π/2) は y = cos θ と重なる」; empty when the
    // drawn curve lies on none.
    static QString note(Function function, const GraphOptions &options);
};
