#include "graph_speech.h"

#include "lesson/function_table.h"
#include "plot/graph_geometry.h"
#include "trig/angle_math.h"
#include "trig/exact_value.h"
#include "trig/spoken_text.h"
#include "trig/value_format.h"

#include <QCoreApplication>

#include <cmath>

namespace GraphSpeech {

namespace {

constexpr const char *kSymbols[] = {
    QT_TRANSLATE_NOOP("GraphSpeech", "サイン"),
    QT_TRANSLATE_NOOP("GraphSpeech", "コサイン"),
    QT_TRANSLATE_NOOP("GraphSpeech", "タンジェント"),
};

} // namespace

QString symbol(Function function)
{
    return QCoreApplication::translate("GraphSpeech", kSymbols[int(function)]);
}

QString value(Function function, qint16 angle)
{
    if (function == Function::Tangent && AngleMath::isUpright(angle))
        return SpokenText::value(kUndefinedValue);
    if (const std::optional<ExactValue::Forms> exact = ExactValue::forms(angle)) {
        switch (function) {
        case Function::Sine: return SpokenText::value(exact->sine);
        case Function::Cosine: return SpokenText::value(exact->cosine);
        case Function::Tangent: return SpokenText::value(exact->tangent);
        }
    }
    return SpokenText::value(formatValue(facts(function).value(AngleMath::radians(angle))));
}

QString describe(Function function, qint16 angle, bool valueShown)
{
    QString text = QCoreApplication::translate("GraphSpeech", "%1のグラフ、角度 %2、%3")
                       .arg(facts(function).trName(), SpokenText::degrees(angle),
                            SpokenText::radians(angle));
    const GraphGeometry::Span span =
        GraphGeometry::traceSpan(angle, GraphGeometry::thetaRange(angle));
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
        //: Appended to the window's description: the function's name (%1), then its value
        //: in words (%2).
        text += QCoreApplication::translate("GraphSpeech", "、%1 %2")
                    .arg(symbol(function), value(function, angle));
    }
    return text;
}

} // namespace GraphSpeech
