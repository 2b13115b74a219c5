#pragma once

#include "function.h"

#include <QString>
#include <QStringView>

#include <optional>

// Everything a function is called, and its value, in one place: the buttons, the readout,
// the drawing area's and the graph window's descriptions, the exports and the command line
// all read it here.
struct FunctionFacts {
    Function function;
    // The word on the command line and in file names: sin, cos, tan.
    const char *option;
    // The function of θ as the readout writes it: sinθ.
    const char *symbol;
    // The caption of its button: Sin.
    const char *buttonCaption;
    // The texts below are translated: their Japanese is the source.
    const char *name;             // 正弦
    const char *caption;          // sin(正弦), above the drawing area
    const char *buttonName;       // what a screen reader hears of the button
    const char *captionName;      // … of the caption before the value
    const char *constructionName; // 正弦の作図
    const char *valueName;        // 正弦 sinθ の値
    const char *spokenName;       // サイン, said before its value
    double (*value)(double radians);

    // The translated forms of the texts above.
    QString trName() const;
    QString trCaption() const;
    QString trButtonName() const;
    QString trCaptionName() const;
    QString trConstructionName() const;
    QString trValueName() const;
    QString trSpokenName() const;
};

const FunctionFacts &facts(Function function);
// The function a command-line word names, if any.
std::optional<Function> functionNamed(QStringView option);
