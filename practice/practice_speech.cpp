#include "practice_speech.h"

#include "trig/spoken_text.h"

namespace PracticeSpeech {

QString degrees(qint16 angle)
{
    return SpokenText::degrees(angle);
}

QString value(const QString &form)
{
    return SpokenText::value(form);
}

} // namespace PracticeSpeech
