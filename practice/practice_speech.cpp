/*
 * Passes the question's angle straight to SpokenText for its spoken form.
 */
#include "practice_speech.h"

#include "trig/spoken_text.h"

namespace PracticeSpeech {

QString degrees(qint16 angle)
{
    return SpokenText::degrees(angle);
}

} // namespace PracticeSpeech
