#include "practice.h"

#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "lesson/lesson.h"
#include "panel/narrator.h"
#include "panel/readout_panel.h"
#include "hand/step_keys.h"
#include "practice/answer_check.h"
#include "practice/answer_sheet.h"
#include "practice/practice_speech.h"
#include "trig/answer_text.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

namespace {

// "sin θ", as the question says it.
QString functionWord(Function function)
{
    return QString::fromLatin1(facts(function).option) + QStringLiteral(" θ");
}

// A key that would turn the angle on the drawing area: a step key, or the key of a command
// held while the question is open (Home, Space).
bool turnsTheAngle(const QKeyEvent *event, const QList<QAction *> &held)
{
    if (StepKeys::degrees(event))
        return true;
    const QKeySequence pressed(
        QKeyCombination(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key())));
    for (const QAction *action : held) {
        if (action->shortcuts().contains(pressed))
            return true;
    }
    return false;
}

} // namespace

Practice::Practice(const Parts &parts, Ask ask, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
    , m_ask(std::move(ask))
    , m_sheet(new AnswerSheet(parts.readout))
    , m_random(std::make_unique<QRandomGenerator>(QRandomGenerator::global()->generate()))
{
    for (const Function function : kFunctions) {
        QLineEdit *box = m_sheet->box(function);
        //: The accessible name of the box where the student types the value of sin θ (%1).
        box->setAccessibleName(tr("%1 の答え").arg(functionWord(function)));
        box->installEventFilter(this);
    }
    connect(m_sheet->answerButton(), &QPushButton::clicked, this, &Practice::giveUp);
    m_parts.drawingArea->installEventFilter(this);
    connect(m_parts.lesson, &Lesson::angleChanged, this, &Practice::onAngleChanged);
    connect(m_parts.lesson, &Lesson::valuesShownChanged, this, &Practice::showAnswers);
}

Practice::~Practice() = default;

void Practice::setSeed(quint32 seed)
{
    m_random = std::make_unique<QRandomGenerator>(seed);
}

bool Practice::questionOpen() const
{
    return m_round && !m_round->finished() && !allSettled();
}

bool Practice::allSettled() const
{
    for (const Answer &answer : m_answers) {
        if (answer.state == State::Open)
            return false;
    }
    return true;
}

void Practice::setPractising(bool on)
{
    if (on == practising())
        return;
    if (on) {
        m_sheet->setShown(true);
        startRound({});
    } else {
        m_round.reset();
        lockQuestionControls(false);
        m_sheet->setShown(false);
    }
}

void Practice::startRound(const QList<qint16> &first)
{
    // Read afresh, so that a teacher's change holds from the next round.
    m_values = m_settings.read();
    m_round.emplace(m_values.angles, *m_random, first);
    ask();
}

void Practice::ask()
{
    for (Answer &answer : m_answers)
        answer = Answer();
    // The angle first: the controls are still free, and the question is not yet open to
    // another change.
    m_parts.lesson->setAngle(m_round->angle());
    for (const Function function : kFunctions) {
        QLineEdit *box = m_sheet->box(function);
        box->clear();
        box->setReadOnly(false);
        m_sheet->mark(function)->clear();
        m_sheet->mark(function)->setAccessibleName(QString());
    }
    //: The button that gives up and shows the right values.
    m_sheet->setButtonText(tr("答え"));
    //: Read aloud: the button's caption, then what it does.
    m_sheet->answerButton()->setAccessibleName(tr("答え、正しい値を見る"));
    lockQuestionControls(true);
    describeSheet(QString());
    m_sheet->box(Function::Sine)->setFocus(Qt::OtherFocusReason);
}

void Practice::check()
{
    if (!m_round)
        return;
    if (allSettled()) {
        next();
        return;
    }
    QStringList news;
    QLineEdit *unreadable = nullptr;
    for (const Function function : kFunctions) {
        Answer &answer = m_answers[int(function)];
        QLineEdit *box = m_sheet->box(function);
        if (answer.state != State::Open || box->text().trimmed().isEmpty())
            continue;
        const std::optional<AnswerText::Reading> reading = AnswerText::read(box->text());
        if (!reading) {
            if (!unreadable)
                unreadable = box;
            continue;
        }
        if (AnswerCheck::isRight(*reading, m_round->angle(), function, m_round->set())) {
            settle(function, true);
        } else if (++answer.wrongTries >= 2) {
            settle(function, false);
        } else {
            m_sheet->mark(function)->setText(QStringLiteral("×"));
            m_sheet->mark(function)->setAccessibleName(tr("不正解"));
            box->selectAll();
        }
        news << answerNews(function);
    }
    if (!unreadable && news.isEmpty()) {
        // Enter with every open box empty.
        emit refused();
        QWidget *focused = m_sheet->box(Function::Sine)->window()->focusWidget();
        if (focused)
            QToolTip::showText(focused->mapToGlobal(QPoint(0, focused->height())),
                               tr("答えを書いてから Enter を押してください。"), focused);
        news << tr("答えを書いてから Enter を押してください。");
    }
    if (unreadable) {
        // What was typed stays, to be corrected.
        emit refused();
        const QString message =
            tr("読めない答えです。√3/2、ルート3/2、-1/2、なし のように書いてください。");
        unreadable->setFocus(Qt::OtherFocusReason);
        QToolTip::showText(unreadable->mapToGlobal(QPoint(0, unreadable->height())), message,
                           unreadable);
        news.prepend(message);
    }
    conclude(news, unreadable != nullptr);
}

void Practice::conclude(QStringList news, bool stayInPlace)
{
    if (allSettled()) {
        lockQuestionControls(false);
        m_sheet->setButtonText(tr("次へ"));
        //: Read aloud: the button's caption, then what it does.
        m_sheet->answerButton()->setAccessibleName(tr("次へ、次の問題"));
        news << tr("Enter で次の問題へ進みます。");
    } else if (!stayInPlace) {
        focusFirstOpen();
    }
    //: Joins the sentences of the news read aloud after Enter or 「答え」.
    describeSheet(news.join(tr("。")));
}

void Practice::giveUp()
{
    if (!m_round)
        return;
    if (allSettled()) {
        next();
        return;
    }
    QStringList news;
    for (const Function function : kFunctions) {
        if (m_answers[int(function)].state == State::Open) {
            settle(function, false);
            news << answerNews(function);
        }
    }
    conclude(news, false);
}

void Practice::settle(Function function, bool right)
{
    m_answers[int(function)].state = right ? State::Right : State::Withheld;
    m_sheet->box(function)->setReadOnly(true);
    m_sheet->mark(function)->setText(right ? QStringLiteral("○") : QStringLiteral("×"));
    m_sheet->mark(function)->setAccessibleName(right ? tr("正解") : tr("不正解"));
    if (!right)
        m_sheet->box(function)->clear();
    revealOrWithhold();
}

void Practice::revealOrWithhold()
{
    // Only while the values are shown, or when the teacher lets answers show.
    const bool allowed = m_parts.lesson->valuesShown() || m_values.showAnswers;
    for (const Function function : kFunctions) {
        Answer &answer = m_answers[int(function)];
        QLineEdit *box = m_sheet->box(function);
        if (answer.state == State::Withheld && allowed) {
            answer.state = State::Revealed;
            box->setText(AnswerCheck::rightForm(m_round->angle(), function, m_round->set()));
            box->setCursorPosition(0);
        } else if (answer.state == State::Revealed && !allowed) {
            answer.state = State::Withheld;
            box->clear();
        }
    }
}

void Practice::showAnswers()
{
    if (!m_round || m_round->finished())
        return;
    revealOrWithhold();
    // Always, not only on a change: the readout takes the values' description off the focused
    // box when they are hidden, and the question goes back on it here.
    describeSheet(QString());
    // The readout describes the drawing area afresh when the values are shown or hidden.
    if (m_locked)
        m_parts.drawingArea->setAccessibleDescription(lockedAreaDescription());
}

void Practice::next()
{
    bool right = true;
    for (const Answer &answer : m_answers)
        right = right && answer.state == State::Right;
    m_round->answer(right);
    if (!m_round->finished()) {
        ask();
        return;
    }
    const PracticeRound finished = *m_round;
    QStringList missed;
    for (const qint16 angle : finished.missed()) {
        //: One of the angles missed in the round, listed in the score's box.
        missed << tr("%n度", nullptr, angle);
    }
    // Whole messages, so that a translation may put the numbers in its own order.
    const QString message =
        missed.isEmpty()
            //: The score: %1 questions, %2 of them answered right, every one of them.
            ? tr("%1問中 %2問正解\n全問正解です。\n\nもう一度練習しますか？")
                  .arg(finished.size())
                  .arg(finished.rightCount())
            //: The score: %1 questions, %2 of them answered right; %3 lists the missed angles.
            : tr("%1問中 %2問正解\nまちがえた角度：%3\n\n"
                 "まちがえた角度から、もう一度練習しますか？")
                  .arg(finished.size())
                  .arg(finished.rightCount())
                  //: Between the missed angles in the score's box.
                  .arg(missed.join(tr("、")));
    if (m_ask && m_ask(message, tr("練習の結果"))) {
        startRound(finished.missed());
    } else {
        setPractising(false);
        emit ended();
    }
}

void Practice::lockQuestionControls(bool locked)
{
    if (locked == m_locked)
        return;
    m_locked = locked;
    const QString note = tr("練習の問題に答えている間は使えません");
    if (locked) {
        m_savedDescriptions.clear();
        m_savedEnabled.clear();
        for (QWidget *control : std::as_const(m_parts.controls)) {
            m_savedDescriptions << control->accessibleDescription();
            control->setEnabled(false);
            control->setAccessibleDescription(note);
        }
        for (QAction *action : std::as_const(m_parts.actions)) {
            m_savedEnabled << action->isEnabled();
            action->setEnabled(false);
        }
        m_parts.drawingArea->setAccessibleDescription(lockedAreaDescription());
    } else {
        for (qsizetype i = 0; i < m_parts.controls.size(); ++i) {
            m_parts.controls[i]->setEnabled(true);
            m_parts.controls[i]->setAccessibleDescription(m_savedDescriptions.value(i));
        }
        for (qsizetype i = 0; i < m_parts.actions.size(); ++i)
            m_parts.actions[i]->setEnabled(m_savedEnabled.value(i, true));
        m_parts.drawingArea->setAccessibleDescription(areaDescription());
    }
}

void Practice::onAngleChanged()
{
    // A window that turns the angle on its own keys is not among the locked controls: the
    // question's angle is put back once the change has been delivered.
    if (!questionOpen() || m_parts.lesson->angle() == m_round->angle())
        return;
    QTimer::singleShot(0, this, [this] {
        if (questionOpen() && m_parts.lesson->angle() != m_round->angle()) {
            m_parts.lesson->setAngle(m_round->angle());
            emit refused();
        }
    });
}

QString Practice::areaDescription() const
{
    // What the area says of the lesson now, as the narrator says it.
    const Lesson &lesson = *m_parts.lesson;
    return Narrator::describe(lesson.function(), lesson.angle(), lesson.valuesShown());
}

QString Practice::lockedAreaDescription() const
{
    //: The drawing area's description (%1) while a question is open.
    return tr("%1。練習の問題に答えている間は、角度を変えられません").arg(areaDescription());
}

QString Practice::question(Function function) const
{
    //: Read aloud: %1 is the angle in words ("30 degrees"), %2 the function ("sin θ").
    return tr("θ = %1。%2 の値は？")
        .arg(PracticeSpeech::degrees(m_round->angle()), functionWord(function));
}

QString Practice::answerNews(Function function) const
{
    //: Read aloud: a function ("sin θ"), then what became of its answer ("○、正解").
    return tr("%1 %2", "answer news").arg(functionWord(function), stateText(function));
}

QString Practice::stateText(Function function) const
{
    const Answer &answer = m_answers[int(function)];
    switch (answer.state) {
    case State::Open:
        return answer.wrongTries ? tr("×、ちがいます。もう一度どうぞ") : QString();
    case State::Right:
        return tr("○、正解");
    case State::Revealed:
        //: %1 is the right value in words ("root 3 over 2").
        return tr("×、答えは %1")
            .arg(FunctionValue(function, m_round->angle())
                     .spoken(AnswerCheck::formFor(m_round->set())));
    case State::Withheld:
        return tr("×、不正解");
    }
    return QString();
}

void Practice::describeSheet(const QString &news)
{
    if (!m_round)
        return;
    QWidget *focused = nullptr;
    for (const Function function : kFunctions) {
        QLineEdit *box = m_sheet->box(function);
        const QString state = stateText(function);
        QString description = question(function);
        if (!state.isEmpty()) {
            //: Read aloud: the question (%1), then what became of its answer (%2).
            description = tr("%1　%2", "question and state").arg(description, state);
        }
        if (box->hasFocus())
            focused = box;
        // The box with the keyboard speaks the news first.
        if (box->hasFocus() && !news.isEmpty()) {
            //: Read aloud: the news of the last Enter (%1), then the question (%2).
            description = tr("%1。%2", "news and question").arg(news, description);
        }
        if (box->accessibleDescription() != description)
            box->setAccessibleDescription(description);
    }
    QPushButton *button = m_sheet->answerButton();
    const QString buttonDescription = focused || news.isEmpty() ? QString() : news;
    if (button->accessibleDescription() != buttonDescription)
        button->setAccessibleDescription(buttonDescription);
}

void Practice::focusFirstOpen()
{
    for (const Function function : kFunctions) {
        if (m_answers[int(function)].state == State::Open) {
            m_sheet->box(function)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

bool Practice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_parts.drawingArea && questionOpen()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The arm cannot be taken; the right button still changes the guide lines.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                return true;
            break;
        case QEvent::TouchBegin:
            return true;
        case QEvent::KeyPress:
            if (turnsTheAngle(static_cast<QKeyEvent *>(event), m_parts.actions)) {
                emit refused();
                return true;
            }
            break;
        default:
            break;
        }
    }
    if (event->type() == QEvent::KeyPress && m_round) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Read-only boxes too: Enter after the last answer asks the next question.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && qobject_cast<QLineEdit *>(watched) && watched->parent() == m_parts.readout) {
            check();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
