#include "function_table.h"

#include <QCoreApplication>

#include <cmath>

namespace {

double sine(double radians)
{
    return std::sin(radians);
}

double cosine(double radians)
{
    return std::cos(radians);
}

double tangent(double radians)
{
    return std::tan(radians);
}

// In the order of the enum.
const FunctionFacts kTable[] = {
    {Function::Sine, "sin", "sinθ", "Sin", QT_TRANSLATE_NOOP("Function", "正弦"),
     QT_TRANSLATE_NOOP("Function", "sin(正弦)"),
     //: What a screen reader hears of the function's button.
     QT_TRANSLATE_NOOP("Function", "Sin、正弦、サインの作図"),
     //: What a screen reader hears of the caption before the value.
     QT_TRANSLATE_NOOP("Function", "sinθ =、正弦"),
     QT_TRANSLATE_NOOP("Function", "正弦の作図"),
     //: What a screen reader hears of the value label; the value follows.
     QT_TRANSLATE_NOOP("Function", "正弦 sinθ の値"),
     //: What a screen reader says before the function's value.
     QT_TRANSLATE_NOOP("Function", "サイン"), sine},
    {Function::Cosine, "cos", "cosθ", "Cos", QT_TRANSLATE_NOOP("Function", "余弦"),
     QT_TRANSLATE_NOOP("Function", "cos(余弦)"),
     //: What a screen reader hears of the function's button.
     QT_TRANSLATE_NOOP("Function", "Cos、余弦、コサインの作図"),
     //: What a screen reader hears of the caption before the value.
     QT_TRANSLATE_NOOP("Function", "cosθ =、余弦"),
     QT_TRANSLATE_NOOP("Function", "余弦の作図"),
     //: What a screen reader hears of the value label; the value follows.
     QT_TRANSLATE_NOOP("Function", "余弦 cosθ の値"),
     //: What a screen reader says before the function's value.
     QT_TRANSLATE_NOOP("Function", "コサイン"), cosine},
    {Function::Tangent, "tan", "tanθ", "Tan", QT_TRANSLATE_NOOP("Function", "正接"),
     QT_TRANSLATE_NOOP("Function", "tan(正接)"),
     //: What a screen reader hears of the function's button.
     QT_TRANSLATE_NOOP("Function", "Tan、正接、タンジェントの作図"),
     //: What a screen reader hears of the caption before the value.
     QT_TRANSLATE_NOOP("Function", "tanθ =、正接"),
     QT_TRANSLATE_NOOP("Function", "正接の作図"),
     //: What a screen reader hears of the value label; the value follows.
     QT_TRANSLATE_NOOP("Function", "正接 tanθ の値"),
     //: What a screen reader says before the function's value.
     QT_TRANSLATE_NOOP("Function", "タンジェント"), tangent},
};

QString translated(const char *text)
{
    return QCoreApplication::translate("Function", text);
}

} // namespace

QString FunctionFacts::trName() const { return translated(name); }
QString FunctionFacts::trCaption() const { return translated(caption); }
QString FunctionFacts::trButtonName() const { return translated(buttonName); }
QString FunctionFacts::trCaptionName() const { return translated(captionName); }
QString FunctionFacts::trConstructionName() const { return translated(constructionName); }
QString FunctionFacts::trValueName() const { return translated(valueName); }
QString FunctionFacts::trSpokenName() const { return translated(spokenName); }

const FunctionFacts &facts(Function function)
{
    return kTable[int(function)];
}

std::optional<Function> functionNamed(QStringView option)
{
    for (const FunctionFacts &row : kTable) {
        if (option == QLatin1String(row.option))
            return row.function;
    }
    return std::nullopt;
}
