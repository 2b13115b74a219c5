#include "graph_speech.h"

#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "plot/graph_geometry.h"
#include "trig/spoken_text.h"

#include <QCoreApplication>

#include <cmath>

namespace GraphSpeech {

QString describe(Function function, qint16 angle, bool valueShown, const Wave &wave)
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
        // The plain wave's y is the function's value, said with the function's name.
        const QString name =
            wave.isPlain()
                ? facts(function).trSpokenName()
                //: Said before the value of y, the height of the moved wave's point.
                : QCoreApplication::translate("GraphSpeech", "ワイ");
        //: Appended to the window's description: the function's name or y (%1), then its
        //: value in words (%2).
        text += QCoreApplication::translate("GraphSpeech", "、%1 %2")
                    .arg(name, wave.y(function, angle).spoken());
    }
    return text;
}

} // namespace GraphSpeech
