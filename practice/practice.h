#pragma once

#include "lesson/function.h"
#include "practice/practice_round.h"
#include "practice/practice_settings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <iterator>
#include <memory>
#include <optional>

class AnswerSheet;
class Lesson;
class QAction;
class QWidget;
class ReadoutPanel;

// 練習: a round of ten questions. Each sets the lesson's angle and asks for its sine, cosine and
// tangent in the answer boxes over the readout; Enter checks what is typed, a wrong answer may
// be tried once more, 「答え」 gives up. A right value shows only while the values are shown or
// when the teacher's settings allow it. While a question is open, the controls that would
// change it are disabled and say why; at the end the score is told and a new round offered,
// the missed angles first. What a screen reader hears is carried by the focused box's
// description.
class Practice : public QObject
{
    Q_OBJECT

public:
    struct Parts {
        Lesson *lesson = nullptr;
        ReadoutPanel *readout = nullptr;
        // Stays usable, but its arm cannot be taken and its keys do not turn the angle.
        QWidget *drawingArea = nullptr;
        // Disabled while a question is open.
        QList<QWidget *> controls;
        QList<QAction *> actions;
    };
    // Asks a yes-or-no question modally: the end of a round.
    using Ask = std::function<bool(const QString &question, const QString &title)>;

    // The state of one answer.
    enum class State {
        Open,     // not yet right, tries left
        Right,    // ○
        Revealed, // × and the right value in the box
        Withheld, // × and nothing more while the values are locked
    };

    Practice(const Parts &parts, Ask ask, QObject *parent = nullptr);
    ~Practice() override;

    bool practising() const { return m_round.has_value(); }
    bool questionOpen() const;
    const PracticeRound *round() const { return m_round ? &*m_round : nullptr; }
    State state(Function function) const { return m_answers[int(function)].state; }
    AnswerSheet *sheet() const { return m_sheet; }

    // The random source of the next rounds; a fresh seed otherwise.
    void setSeed(quint32 seed);

    void setPractising(bool on);
    // Enter: checks every box that holds text; once all are settled, the next question.
    void check();
    // 「答え」: gives up the open answers; once all are settled, 「次へ」.
    void giveUp();

signals:
    // Practice ended by itself (the offer of a new round declined).
    void ended();
    // Something typed could not be read, or a control tried to change the question.
    void refused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Answer {
        State state = State::Open;
        int wrongTries = 0;
    };

    void startRound(const QList<qint16> &first);
    void ask();
    void next();
    void settle(Function function, bool right);
    // After answers were checked or given up: the controls freed once all are settled, the
    // keyboard to the first open box unless it is to stay, and the news told.
    void conclude(QStringList news, bool stayInPlace);
    // A missed answer's right value in its box while the values are shown or the teacher
    // allows it, and out of it otherwise; showAnswers also tells the change.
    void revealOrWithhold();
    void showAnswers();
    QString areaDescription() const;
    // The same, and why the angle cannot change, while a question is open.
    QString lockedAreaDescription() const;
    void lockQuestionControls(bool locked);
    void onAngleChanged();
    void describeSheet(const QString &news);
    QString question(Function function) const;
    QString stateText(Function function) const;
    // A function and what became of its answer, for the news of an Enter or 「答え」.
    QString answerNews(Function function) const;
    bool allSettled() const;
    void focusFirstOpen();

    Parts m_parts;
    Ask m_ask;
    AnswerSheet *m_sheet;
    PracticeSettings m_settings;
    PracticeSettings::Values m_values;
    std::unique_ptr<QRandomGenerator> m_random;
    std::optional<PracticeRound> m_round;
    Answer m_answers[std::size(kFunctions)];
    bool m_locked = false;
    // What the controls said and whether the actions were enabled before a question.
    QList<QString> m_savedDescriptions;
    QList<bool> m_savedEnabled;
};
