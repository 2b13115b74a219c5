#pragma once

#include "practice/angle_set.h"

#include <QList>
#include <QRandomGenerator>

// One round of practice: ten angles drawn from a set without repeats, the angles missed in the
// round before coming first, and the score. Plain arithmetic: the random source is given.
class PracticeRound
{
public:
    static constexpr int kQuestions = 10;

    // The angles of `first` (those missed last time) open the round, in their order and
    // without repeats, then the rest is drawn from the set by the random source.
    PracticeRound(AngleSet set, QRandomGenerator &random, const QList<qint16> &first = {});

    AngleSet set() const { return m_set; }
    const QList<qint16> &angles() const { return m_angles; }
    int size() const { return int(m_angles.size()); }
    // The question being asked, from 0; size() once the round is over.
    int current() const { return m_current; }
    qint16 angle() const { return m_angles.at(m_current); }
    bool finished() const { return m_current >= size(); }

    // The current question was answered, right or not, and the next one is asked.
    void answer(bool right);

    // The questions answered right so far.
    int rightCount() const { return m_current - int(m_missed.size()); }
    // The angles answered wrong so far, in the order they were asked.
    const QList<qint16> &missed() const { return m_missed; }

private:
    AngleSet m_set;
    QList<qint16> m_angles;
    QList<qint16> m_missed;
    int m_current = 0;
};
