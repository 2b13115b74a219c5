#pragma once

#include "function.h"
#include "guide_mode.h"

#include <QObject>

#include <limits>

// What the class is looking at: the angle, the function, the guide lines' shape, whether
// the values are shown (and in their exact forms), whether the figure carries its labels, and
// its aids for the back of the room (heavier lines, the triangle, the signs). Every window renders from it and changes it only through it; each
// setter emits its signal only when the value really changes.
//
// A practice question holds the lesson: while it is open the angle and the function refuse
// every change, and no view shows or speaks the values (valuesVisible()), whatever the lock.
class Lesson : public QObject
{
    Q_OBJECT

public:
    // An angle is a signed 16-bit number of whole degrees, never reduced to one turn.
    static constexpr int kMinAngle = std::numeric_limits<qint16>::min();
    static constexpr int kMaxAngle = std::numeric_limits<qint16>::max();

    explicit Lesson(QObject *parent = nullptr);

    static constexpr bool isAngle(long long degrees)
    {
        return degrees >= kMinAngle && degrees <= kMaxAngle;
    }

    qint16 angle() const { return m_angle; }
    Function function() const { return m_function; }
    GuideMode guideMode() const { return m_guideMode; }
    bool valuesShown() const { return m_valuesShown; }
    // The values in their exact forms (√3/2) rather than decimals: only while they are shown
    // and at a multiple of 15 degrees. The choice outlasts a change of angle: at an angle
    // without exact forms the decimals show, and the exact forms come back at the next angle
    // that has them. Hiding the values or a practice question ends it.
    bool exactValuesShown() const;
    // 「太線」, 「三角形」 and 「符号」: what the figures carry besides the construction.
    bool boldLines() const { return m_boldLines; }
    bool triangleShown() const { return m_triangleShown; }
    bool signsShown() const { return m_signsShown; }
    // The textbook's marks on the figure: O, 1, P, the angle's arc and the rest.
    bool labelsShown() const { return m_labelsShown; }
    // A practice question is open: the angle and the function are held.
    bool questionOpen() const { return m_questionOpen; }
    // The one rule of what a view may show or speak of the values: they are shown and no
    // question is open.
    bool valuesVisible() const { return m_valuesShown && !m_questionOpen; }

    // Both refuse, changing nothing, an angle outside the range, and any angle while a
    // question is open.
    bool setAngle(int degrees);
    bool turnBy(int degrees);
    // Refused, changing nothing, while a question is open.
    bool setFunction(Function function);
    void setGuideMode(GuideMode mode);
    void setValuesShown(bool shown);
    // Refused, changing nothing, where there are no exact forms to show, or while a
    // question is open.
    bool setExactValuesShown(bool shown);
    void setLabelsShown(bool shown);
    void setBoldLines(bool bold);
    void setTriangleShown(bool shown);
    void setSignsShown(bool shown);

    // Opens a question at the angle: the values leave every view before the angle moves to
    // it. Refused, changing nothing, outside the range of an angle.
    bool openQuestion(int degrees);
    // The question was checked: the angle and the function are free, and the values show
    // again if they are shown.
    void closeQuestion();

signals:
    void angleChanged(qint16 angle);
    void functionChanged(Function function);
    void guideModeChanged(GuideMode mode);
    void valuesShownChanged(bool shown);
    void exactValuesShownChanged(bool shown);
    void labelsShownChanged(bool shown);
    void boldLinesChanged(bool bold);
    void triangleShownChanged(bool shown);
    void signsShownChanged(bool shown);
    void questionOpenChanged(bool open);
    void valuesVisibleChanged(bool visible);

private:
    void moveTo(qint16 degrees);

    qint16 m_angle = 0;
    Function m_function = Function::Sine;
    GuideMode m_guideMode = GuideMode::None;
    bool m_valuesShown = false;
    // The exact forms chosen, shown wherever the angle has them.
    bool m_exactChosen = false;
    bool m_labelsShown = false;
    bool m_boldLines = false;
    bool m_triangleShown = false;
    bool m_signsShown = false;
    bool m_questionOpen = false;
};
