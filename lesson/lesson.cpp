/*
 * Holds the lesson's shared state: the angle, the function, the guide mode and the display
 * switches. It emits a signal only when a value actually changes. An open practice question locks
 * the angle against setAngle and the function against setFunction, and takes the values from view;
 * only openQuestion moves the angle then, through moveTo. Exact forms are shown only when chosen
 * and the angle has them, so each change that could flip that compares before and after and
 * signals only on a flip.
 */
#include "lesson.h"

#include "trig/exact_value.h"

Lesson::Lesson(QObject *parent)
    : QObject(parent)
{
}

bool Lesson::setAngle(int degrees)
{
    // Refused while a question is open, since the question's angle is set by openQuestion alone.
    if (!isAngle(degrees) || m_questionOpen)
        return false;
    moveTo(qint16(degrees));
    return true;
}

bool Lesson::exactValuesShown() const
{
    return m_exactChosen && ExactValue::forms(m_angle);
}

void Lesson::moveTo(qint16 degrees)
{
    if (degrees == m_angle)
        return;
    // Whoever hears of the new angle already finds the forms it has: exact where it has them
    // and they were chosen, decimals elsewhere; their own signal follows a change.
    const bool wasExact = exactValuesShown();
    m_angle = degrees;
    emit angleChanged(m_angle);
    if (exactValuesShown() != wasExact)
        emit exactValuesShownChanged(exactValuesShown());
}

bool Lesson::turnBy(int degrees)
{
    return setAngle(int(m_angle) + degrees);
}

bool Lesson::setFunction(Function function)
{
    // While a question is open the function cannot change, but asking for the current one still
    // counts as success.
    if (m_questionOpen)
        return function == m_function;
    if (function == m_function)
        return true;
    m_function = function;
    emit functionChanged(function);
    return true;
}

void Lesson::setGuideMode(GuideMode mode)
{
    if (mode == m_guideMode)
        return;
    m_guideMode = mode;
    emit guideModeChanged(mode);
}

void Lesson::setValuesShown(bool shown)
{
    if (shown == m_valuesShown)
        return;
    const bool wasVisible = valuesVisible();
    // Read before m_exactChosen is cleared: turning the values off also forgets the exact choice,
    // so turning them on again starts with decimals.
    const bool exactEnded = !shown && exactValuesShown();
    if (!shown)
        m_exactChosen = false;
    m_valuesShown = shown;
    emit valuesShownChanged(shown);
    if (exactEnded)
        emit exactValuesShownChanged(false);
    if (valuesVisible() != wasVisible)
        emit valuesVisibleChanged(valuesVisible());
}

bool Lesson::setExactValuesShown(bool shown)
{
    // Exact forms can be chosen only while values are visible and at an angle that has them;
    // choosing decimals always succeeds.
    if (shown && (!valuesVisible() || !ExactValue::forms(m_angle)))
        return false;
    const bool was = exactValuesShown();
    m_exactChosen = shown;
    if (exactValuesShown() != was)
        emit exactValuesShownChanged(shown);
    return true;
}

void Lesson::setLabelsShown(bool shown)
{
    if (shown == m_labelsShown)
        return;
    m_labelsShown = shown;
    emit labelsShownChanged(shown);
}

void Lesson::setBoldLines(bool bold)
{
    if (bold == m_boldLines)
        return;
    m_boldLines = bold;
    emit boldLinesChanged(bold);
}

void Lesson::setTriangleShown(bool shown)
{
    if (shown == m_triangleShown)
        return;
    m_triangleShown = shown;
    emit triangleShownChanged(shown);
}

void Lesson::setSignsShown(bool shown)
{
    if (shown == m_signsShown)
        return;
    m_signsShown = shown;
    emit signsShownChanged(shown);
}

bool Lesson::openQuestion(int degrees)
{
    if (!isAngle(degrees))
        return false;
    if (!m_questionOpen) {
        // The hold first, so that every view has taken the values away before it draws the
        // question's angle.
        const bool wasVisible = valuesVisible();
        const bool exactEnded = exactValuesShown();
        m_exactChosen = false;
        m_questionOpen = true;
        emit questionOpenChanged(true);
        if (exactEnded)
            emit exactValuesShownChanged(false);
        if (wasVisible)
            emit valuesVisibleChanged(false);
    }
    moveTo(qint16(degrees));
    return true;
}

void Lesson::closeQuestion()
{
    if (!m_questionOpen)
        return;
    m_questionOpen = false;
    emit questionOpenChanged(false);
    // The exact choice cleared on opening stays cleared, so values that come back are shown as
    // decimals.
    if (valuesVisible())
        emit valuesVisibleChanged(true);
}
