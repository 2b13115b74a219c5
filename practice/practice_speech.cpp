#include "practice_speech.h"

#include "trig/value_format.h"

#include <QCoreApplication>

namespace PracticeSpeech {

QString degrees(qint16 angle)
{
    return QCoreApplication::translate("PracticeSpeech", "%1度").arg(angle);
}

QString value(const QString &form)
{
    if (form == kUndefinedValue)
        return QCoreApplication::translate("PracticeSpeech", "なし（定義されない）");
    return form;
}

} // namespace PracticeSpeech
