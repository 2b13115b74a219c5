#pragma once

#include "function.h"
#include "guide_mode.h"

#include <QObject>

#include <limits>

// What the class is looking at: the angle, the function, the guide lines' shape, whether
// the values are shown (and in their exact forms) and whether the figure carries its labels. Every window renders from it and changes it only through it; each
// setter emits its signal only when the value really changes.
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
    // and at a multiple of 15 degrees. Any change of the angle ends it.
    bool exactValuesShown() const { return m_exactValuesShown; }
    // The textbook's marks on the figure: O, 1, P, the angle's arc and the rest.
    bool labelsShown() const { return m_labelsShown; }

    // Both refuse, changing nothing, an angle outside the range.
    bool setAngle(int degrees);
    bool turnBy(int degrees);
    void setFunction(Function function);
    void setGuideMode(GuideMode mode);
    void setValuesShown(bool shown);
    // Refused, changing nothing, where there are no exact forms to show.
    bool setExactValuesShown(bool shown);
    void setLabelsShown(bool shown);

signals:
    void angleChanged(qint16 angle);
    void functionChanged(Function function);
    void guideModeChanged(GuideMode mode);
    void valuesShownChanged(bool shown);
    void exactValuesShownChanged(bool shown);
    void labelsShownChanged(bool shown);

private:
    qint16 m_angle = 0;
    Function m_function = Function::Sine;
    GuideMode m_guideMode = GuideMode::None;
    bool m_valuesShown = false;
    bool m_exactValuesShown = false;
    bool m_labelsShown = false;
};
