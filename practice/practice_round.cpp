/*
 * Builds a round's questions, the previous round's misses first and then random draws from the
 * set, and steps through them, keeping each wrongly answered angle so a later round can open with
 * it.
 */
#include "practice_round.h"

PracticeRound::PracticeRound(AngleSet set, QRandomGenerator &random, const QList<qint16> &first)
    : m_set(set)
{
    for (const qint16 angle : first) {
        if (m_angles.size() < kQuestions && !m_angles.contains(angle))
            m_angles.append(angle);
    }
    QList<qint16> pool = AngleSets::angles(set);
    pool.removeIf([this](qint16 angle) { return m_angles.contains(angle); });
    // A partial Fisher–Yates shuffle: each drawn angle leaves the pool.
    while (m_angles.size() < kQuestions && !pool.isEmpty()) {
        const qsizetype at = qsizetype(random.bounded(quint32(pool.size())));
        m_angles.append(pool.at(at));
        // Swapping with the last item before removing it drops the drawn angle in constant time:
        // from [a, b, c] with at = 0, a is asked and the pool becomes [c, b].
        pool.swapItemsAt(at, pool.size() - 1);
        pool.removeLast();
    }
}

void PracticeRound::answer(bool right)
{
    // Once past the last question, an answer changes nothing, so rightCount() stays between 0 and
    // size().
    if (finished())
        return;
    if (!right)
        m_missed.append(angle());
    ++m_current;
}
