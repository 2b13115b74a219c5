#pragma once

#include "lesson/function.h"
#include "practice/angle_set.h"
#include "practice/practice_round.h"
#include "practice/practice_settings.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <iterator>
#include <memory>
#include <optional>

class AnswerSheet;
class Lesson;
class ReadoutPanel;

// 練習: rounds of questions over the readout. A round starts with the choice of its angles
// (remembered; shown but not offered when the teacher's system settings fix it). Each question
// opens a question on the lesson at its angle, which holds the angle and the function and keeps
// the values out of every view, and asks for the sine, cosine and tangent in the answer boxes;
// Enter checks what is typed, a wrong answer may be tried once more, 「答え」 gives up. Once all
// three are settled the question is closed: the right values show where the lock (or the
// teacher's showAnswers) allows. The frame's title says where the round is (「3 / 10」); at the
// end the score is shown, and 「もう一度」 starts a round with the missed angles first. What a
// screen reader hears is carried by the focused control's description.
class Practice : public QObject
{
    Q_OBJECT

public:
    // The state of one answer.
    enum class State {
        Open,     // not yet right, tries left
        Right,    // ○
        Revealed, // × and the right value in the box
        Withheld, // × and nothing more while the values are locked
    };

    // The lesson and the readout outlive the practice.
    Practice(Lesson *lesson, ReadoutPanel *readout, QObject *parent = nullptr);
    Practice(Lesson *lesson, ReadoutPanel *readout, PracticeSettings settings,
             QObject *parent = nullptr);
    ~Practice() override;

    bool practising() const { return m_practising; }
    // A round is being asked: past the choice of its angles, before its score.
    bool inRound() const { return m_round && !m_round->finished(); }
    const PracticeRound *round() const { return m_round ? &*m_round : nullptr; }
    State state(Function function) const { return m_answers[int(function)].state; }
    AnswerSheet *sheet() const { return m_sheet; }

    // The random source of the next rounds; a fresh seed otherwise.
    void setSeed(quint32 seed);
    // The set the choice shows first, as the user last chose it; nothing until the user
    // chooses one.
    void setChosenSet(AngleSet set);
    std::optional<AngleSet> chosenSet() const { return m_chosen; }

    void setPractising(bool on);
    // Enter: on the choice, starts the round; on a question, checks every box that holds
    // text and, once all are settled, asks the next question; on the score, starts again.
    void check();
    // The page's button: 「始める」, 「答え」 (gives up the open answers), 「次へ」, 「もう一度」.
    void giveUp();

    // What a screen reader hears of a function's answer box during a round: where the round
    // is, the angle and the question in words, and what became of the answer; nothing
    // outside a round.
    QString description(Function function) const;
    // Sentences read aloud, joined by one full stop each.
    static QString sentences(const QStringList &parts);
    // The help for an answer that cannot be read, as shown, or in words as it is read aloud.
    static QString unreadableHelp(bool spoken);

signals:
    // Something typed could not be read, or Enter came with nothing typed.
    void refused();
    // The user chose another set of angles on screen.
    void setChosen(AngleSet set);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Answer {
        State state = State::Open;
        int wrongTries = 0;
    };

    void showChoice();
    // The set the choice stands at, when the settings do not fix one.
    AngleSet current() const;
    void startRound(QList<qint16> first);
    void ask();
    void next();
    void showScore();
    void settle(Function function, bool right);
    // After answers were checked or given up: the question closed once all are settled, the
    // keyboard to the first open box unless it is to stay, and the news told.
    void conclude(QStringList news, bool stayInPlace);
    // A missed answer's right value in its box once the question is closed, while the values
    // are shown or the teacher allows it, and out of it otherwise.
    void revealOrWithhold();
    void onValuesChanged();
    void describeSheet(const QString &news);
    void describeButton(const QString &description);
    // 「10問中 3問目」, as the question says where the round is.
    QString where() const;
    QString question(Function function) const;
    QString stateText(Function function) const;
    // A function and what became of its answer, for the news of an Enter or 「答え」.
    QString answerNews(Function function) const;
    bool allSettled() const;
    void focusFirstOpen();

    Lesson *m_lesson;
    ReadoutPanel *m_readout;
    AnswerSheet *m_sheet;
    PracticeSettings m_settings;
    PracticeSettings::Values m_values;
    std::unique_ptr<QRandomGenerator> m_random;
    std::optional<PracticeRound> m_round;
    Answer m_answers[std::size(kFunctions)];
    bool m_practising = false;
    std::optional<AngleSet> m_chosen;
};
