/*
 * Turns pointer positions into the dragged arm's angle. moveTo ignores the pointer until it has
 * gone the start distance, then steps a 64-bit running turn with follow and clamps it to qint16
 * with limited.
 */
#include "arm_drag.h"

#include "platform/twips.h"
#include "trig/angle_math.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr int kFullTurn = 360;

} // namespace

ArmDrag::ArmDrag(qint16 pressAngle, QPointF pressTwips)
    : m_pressAngle(pressAngle)
    , m_press(pressTwips)
    , m_turn(pressAngle)
{
}

std::optional<qint16> ArmDrag::moveTo(QPointF twips, int startDistance, double layoutScale)
{
    if (!m_started) {
        const QPointF moved = (twips - m_press) / Twips::kPerPixel * layoutScale;
        if (moved.manhattanLength() < startDistance)
            return std::nullopt;
        m_started = true;
    }
    m_turn = follow(m_turn, twips);
    // Beyond a limit the pointer's whole turns are forgotten, so that the arm follows again
    // as soon as the pointer comes back past the limit's direction, however often it went
    // round beyond it.
    if (m_turn > std::numeric_limits<qint16>::max())
        m_turn = std::numeric_limits<qint16>::max()
               + (m_turn - std::numeric_limits<qint16>::max()) % kFullTurn;
    else if (m_turn < std::numeric_limits<qint16>::min())
        m_turn = std::numeric_limits<qint16>::min()
               - (std::numeric_limits<qint16>::min() - m_turn) % kFullTurn;
    return limited(m_turn);
}

int ArmDrag::direction(QPointF twips)
{
    // The y is negated because twips grow downward, so the angle counts counter-clockwise as seen
    // on screen.
    const double degrees = std::atan2(-twips.y(), twips.x()) * 180.0 / std::numbers::pi;
    const int whole = int(AngleMath::roundHalfEven(degrees));
    // C++ % keeps the dividend's sign, so -1 % 360 is -1; adding a full turn and taking % again
    // gives 359.
    return (whole % kFullTurn + kFullTurn) % kFullTurn;
}

qint64 ArmDrag::follow(qint64 previous, QPointF twips)
{
    const qint64 from = (previous % kFullTurn + kFullTurn) % kFullTurn;
    qint64 step = (direction(twips) - from + kFullTurn) % kFullTurn; // 0 to 359
    // From 350 toward 10 the step is (10 − 350 + 360) % 360 = 20, giving 370; from 10 toward 350
    // it is 340, more than half a turn, so −20. A step of exactly 180 stays positive.
    if (step > kFullTurn / 2)
        step -= kFullTurn;
    return previous + step;
}

qint16 ArmDrag::limited(qint64 degrees)
{
    return qint16(std::clamp<qint64>(degrees, std::numeric_limits<qint16>::min(),
                                     std::numeric_limits<qint16>::max()));
}
