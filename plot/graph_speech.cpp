#include "graph_speech.h"

#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "plot/curve_overlap.h"
#include "plot/graph_geometry.h"
#include "plot/wave_text.h"
#include "trig/spoken_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <numbers>

namespace GraphSpeech {

namespace {

// Radians as the marks write them ("π/3", "2π", "0.5"), read aloud.
QString spokenRadians(double degrees)
{
    return SpokenText::value(WaveText::radians(degrees * std::numbers::pi / 180.0));
}

// The angle bθ + c: 「2シータ プラス 3分のパイ」.
QString argument(const Wave &wave)
{
    const QString theta = SpokenText::value(WaveText::thetaTerm(wave));
    if (wave.c == 0)
        return theta;
    const QString c = SpokenText::value(WaveText::radians(std::abs(wave.c)));
    return wave.c > 0
        //: Spoken: the angle inside a graph's function, bθ (%1) plus c (%2).
        ? QCoreApplication::translate("GraphSpeech", "%1 プラス %2", "inside the function")
              .arg(theta, c)
        //: Spoken: the angle inside a graph's function, bθ (%1) minus c (%2).
        : QCoreApplication::translate("GraphSpeech", "%1 マイナス %2", "inside the function")
              .arg(theta, c);
}

// A coefficient before a function, sign apart: nothing for 1, 「ルート3」 for √3.
QString spokenSize(const CombinedWave::Coefficient &coefficient)
{
    CombinedWave::Coefficient size = coefficient;
    size.value = std::abs(size.value);
    if (size.exact && coefficient.value < 0)
        size.exact = size.exact->negated();
    if (size.value == 1)
        return QString();
    return SpokenText::value(CombinedWave::valueText(size));
}

// One term, 「ルート3 コサイン シータ」.
QString spokenTerm(const CombinedWave::Coefficient &coefficient, Function function)
{
    const QString size = spokenSize(coefficient);
    //: Spoken: a function of theta (%1, "サイン"), in the combined formula.
    const QString applied =
        QCoreApplication::translate("GraphSpeech", "%1 シータ", "function of theta")
            .arg(facts(function).trSpokenName());
    return size.isEmpty() ? applied
                          : QCoreApplication::translate("GraphSpeech", "%1 %2",
                                                        "coefficient and function")
                                .arg(size, applied);
}

} // namespace

QString combined(const CombinedWave &wave)
{
    QString sum;
    for (const auto &[coefficient, function] :
         {std::pair{wave.p(), Function::Sine}, std::pair{wave.q(), Function::Cosine}}) {
        if (coefficient.value == 0)
            continue;
        const QString term = spokenTerm(coefficient, function);
        if (sum.isEmpty()) {
            sum = coefficient.value < 0 ? SpokenText::negated(term) : term;
        } else {
            sum = coefficient.value < 0
                //: Spoken: a term (%2) taken away from the terms before it (%1).
                ? QCoreApplication::translate("GraphSpeech", "%1 マイナス %2", "between terms")
                      .arg(sum, term)
                //: Spoken: a term (%2) added to the terms before it (%1).
                : QCoreApplication::translate("GraphSpeech", "%1 プラス %2", "between terms")
                      .arg(sum, term);
        }
    }
    const std::optional<ExactNumber> exactR = wave.exactR();
    const CombinedWave::Coefficient r =
        exactR ? CombinedWave::exactly(*exactR) : CombinedWave::Coefficient{wave.r(), {}};
    const QString rSize = spokenSize(r);
    const std::optional<int> degrees = wave.exactAlphaDegrees();
    const QString sine = facts(Function::Sine).trSpokenName();
    QString composed;
    if (degrees && *degrees == 0) {
        composed = QCoreApplication::translate("GraphSpeech", "%1 シータ", "function of theta")
                       .arg(sine);
    } else {
        //: Spoken: the angle alpha, in the combined formula.
        QString angle = QCoreApplication::translate("GraphSpeech", "アルファ");
        if (degrees)
            angle = spokenRadians(std::abs(*degrees));
        composed = degrees && *degrees < 0
            //: Spoken: sine (%1) of theta minus an angle (%2).
            ? QCoreApplication::translate("GraphSpeech", "%1 カッコ シータ マイナス %2 カッコトジ")
                  .arg(sine, angle)
            //: Spoken: sine (%1) of theta plus an angle (%2).
            : QCoreApplication::translate("GraphSpeech", "%1 カッコ シータ プラス %2 カッコトジ")
                  .arg(sine, angle);
    }
    if (!rSize.isEmpty()) {
        composed = QCoreApplication::translate("GraphSpeech", "%1 %2", "coefficient and function")
                       .arg(rSize, composed);
    }
    //: Spoken: the combined formula, y equals the sum (%1) equals the single sine (%2).
    QString text = QCoreApplication::translate("GraphSpeech", "y イコール %1 イコール %2")
                       .arg(sum, composed);
    const QString rWords = SpokenText::value(CombinedWave::valueText(r));
    text += exactR
        //: Spoken: the radius r (%1) of the combined formula.
        ? QCoreApplication::translate("GraphSpeech", "、アール イコール %1").arg(rWords)
        //: Spoken: the radius r (%1, a decimal) of the combined formula.
        : QCoreApplication::translate("GraphSpeech", "、アール 約 %1").arg(rWords);
    if (degrees) {
        //: Spoken: the angle alpha (%1) of the combined formula.
        text += QCoreApplication::translate("GraphSpeech", "、アルファ イコール %1")
                    .arg(spokenRadians(*degrees));
    } else {
        const std::optional<ExactNumber> cosine = wave.exactCos();
        const std::optional<ExactNumber> sineValue = wave.exactSin();
        const QString cosWords = SpokenText::value(
            cosine ? cosine->text() : WaveText::number(wave.p().value / wave.r()));
        const QString sinWords = SpokenText::value(
            sineValue ? sineValue->text() : WaveText::number(wave.q().value / wave.r()));
        //: Spoken: an angle alpha with no exact form, named by its cosine (%1) and sine (%2),
        //: then about how many degrees it is (%3).
        text += QCoreApplication::translate(
                    "GraphSpeech",
                    "、アルファ は コサイン アルファ イコール %1、サイン アルファ イコール %2 "
                    "を満たす角、約 %3度")
                    .arg(cosWords, sinWords,
                         QString::number(std::round(wave.alphaDegrees() * 10) / 10));
    }
    return text;
}

QString formula(Function function, const Wave &wave)
{
    const QString name = facts(function).trSpokenName();
    // The same brackets as the written formula: only a plain multiple of θ goes without.
    const QString written = WaveText::argument(wave);
    const bool bare = wave.c == 0 && wave.b > 0 && !written.contains(QLatin1Char('/'));
    QString applied = bare
        //: Spoken: a function (%1, "sine") of a plain multiple of theta
        //: (%2, "2 theta"), in a graph's formula.
        ? QCoreApplication::translate("GraphSpeech", "%1 %2", "function of a multiple of theta")
              .arg(name, argument(wave))
        //: Spoken: a function (%1) of an angle in brackets (%2); the brackets
        //: are said, or the words make plain where the angle ends.
        : QCoreApplication::translate("GraphSpeech", "%1 カッコ %2 カッコトジ")
              .arg(name, argument(wave));
    const double size = std::abs(wave.a);
    if (size != 1) {
        //: Spoken: the coefficient a (%1, "2") before the function (%2), in a graph's formula.
        applied = QCoreApplication::translate("GraphSpeech", "%1 %2", "coefficient and function")
                      .arg(SpokenText::value(WaveText::number(size)), applied);
    }
    if (wave.a < 0)
        applied = SpokenText::negated(applied);
    if (wave.d > 0) {
        //: Spoken: the term d (%2) added after the function (%1), in a graph's formula.
        applied = QCoreApplication::translate("GraphSpeech", "%1 プラス %2", "after the function")
                      .arg(applied, SpokenText::value(WaveText::number(wave.d)));
    } else if (wave.d < 0) {
        //: Spoken: the term d (%2) taken away after the function (%1), in a graph's formula.
        applied = QCoreApplication::translate("GraphSpeech", "%1 マイナス %2", "after the function")
                      .arg(applied, SpokenText::value(WaveText::number(-wave.d)));
    }
    //: Spoken: a graph's formula, y equals (%1).
    return QCoreApplication::translate("GraphSpeech", "y イコール %1").arg(applied);
}

QString wave(Function function, const GraphOptions &options)
{
    QStringList parts;
    const Wave &moved = options.wave;
    if (!moved.isPlain()) {
        parts << formula(function, moved);
        //: Spoken: the length of one period of the drawn wave, in radians in words.
        parts << QCoreApplication::translate("GraphSpeech", "周期 %1")
                     .arg(spokenRadians(moved.periodDegrees(function)));
        if (function != Function::Tangent) {
            //: Spoken: how far the drawn wave reaches above its midline, in words.
            parts << QCoreApplication::translate("GraphSpeech", "振幅 %1")
                         .arg(SpokenText::value(WaveText::number(moved.amplitude())));
        }
        if (moved.c != 0) {
            //: Spoken: how far the drawn wave has moved along the theta axis, in radians.
            parts << QCoreApplication::translate("GraphSpeech", "シータ方向に %1")
                         .arg(spokenRadians(moved.shiftDegrees()));
        }
    }
    QStringList beside;
    for (const Function other : kFunctions) {
        if (other != function && options.alongside.contains(other))
            beside << facts(other).trName();
    }
    if (!beside.isEmpty()) {
        const QString functions =
            beside.join(QCoreApplication::translate("GraphSpeech", "、", "between functions"));
        if (options.unshifted && !moved.isPlain()) {
            //: Spoken: the functions (%1) drawn beside the chosen one, plain, not moved with
            //: its formula.
            parts << QCoreApplication::translate("GraphSpeech", "%1 を動かさずに重ねる")
                         .arg(functions);
        } else {
            //: Spoken: the functions (%1) whose graphs are drawn beside the chosen one.
            parts << QCoreApplication::translate("GraphSpeech", "%1 を重ねる").arg(functions);
        }
    }
    if (!options.kept.isEmpty()) {
        QStringList kept;
        for (const KeptCurve &curve : options.kept)
            kept << formula(curve.function, curve.wave);
        //: Spoken: the curves kept on the graph, by their formulas (%1).
        parts << QCoreApplication::translate("GraphSpeech", "残した曲線 %1")
                     .arg(kept.join(
                         QCoreApplication::translate("GraphSpeech", "、", "between functions")));
    }
    if (const auto under = CurveOverlap::lyingUnder(function, options)) {
        //: Spoken: the drawn curve's formula (%1) lies exactly on another drawn curve's (%2).
        parts << QCoreApplication::translate("GraphSpeech", "%1 は %2 と重なる")
                     .arg(formula(function, moved), formula(under->function, under->wave));
    }
    return parts.join(QCoreApplication::translate("GraphSpeech", "、", "between parts"));
}

QString describe(Function function, qint16 angle, bool valueShown, const GraphOptions &options)
{
    if (options.combining) {
        //: Spoken: the graph window in its combining mode, then the formula and r and α (%1).
        return QCoreApplication::translate("GraphSpeech", "三角関数の合成、%1")
            .arg(combined(options.combined));
    }
    const QString drawn = wave(function, options);
    //: Spoken: the graph's function (%1, "正弦"), then the angle in degrees (%2) and radians (%3).
    QString text = QCoreApplication::translate("GraphSpeech", "%1のグラフ、角度 %2、%3")
                       .arg(facts(function).trName(), SpokenText::degrees(angle),
                           SpokenText::radians(angle));
    if (!drawn.isEmpty()) {
        //: Spoken: the graph's function (%1), what is drawn (%2: the formula and its marks,
        //: the functions beside it), then the angle in degrees (%3) and radians (%4).
        text = QCoreApplication::translate("GraphSpeech", "%1のグラフ、%2、角度 %3、%4")
                   .arg(facts(function).trName(), drawn, SpokenText::degrees(angle),
                       SpokenText::radians(angle));
    }
    const GraphGeometry::Span span
        = GraphGeometry::traceSpan(angle, GraphGeometry::thetaRange(angle));
    if (!span.isEmpty()) {
        // The trace runs from 0° towards the angle; it is said in that sense.
        int from = int(std::lround(span.lo));
        int to = int(std::lround(span.hi));
        if (angle < 0)
            std::swap(from, to);
        //: Appended to the window's description: the span of angles the point has traced.
        text += QCoreApplication::translate("GraphSpeech", "、%1から %2までをたどる")
                    .arg(SpokenText::degrees(from), SpokenText::degrees(to));
    }
    if (valueShown) {
        // The plain wave's y is the function's value, said with the function's name.
        const QString name = options.wave.isPlain()
            ? facts(function).trSpokenName()
            //: Said before the value of y, the height of the moved wave's point.
            : QCoreApplication::translate("GraphSpeech", "ワイ");
        //: Appended to the window's description: the function's name or y (%1), then its
        //: value in words (%2).
        text += QCoreApplication::translate("GraphSpeech", "、%1 %2")
                    .arg(name, options.wave.y(function, angle).spoken());
    }
    return text;
}

} // namespace GraphSpeech
