#include "practice.h"

#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "lesson/lesson.h"
#include "panel/readout_panel.h"
#include "hand/step_keys.h"
#include "practice/answer_check.h"
#include "practice/answer_sheet.h"
#include "practice/practice_speech.h"
#include "platform/spoken_line_edit.h"
#include "trig/answer_text.h"
#include "trig/spoken_text.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>

namespace {

// "sin θ", as the box is named.
QString functionWord(Function function)
{
    return QString::fromLatin1(facts(function).option) + QStringLiteral(" θ");
}

// 「サイン θ」, "sine θ": as the narrator says the function before its value, so that a
// synthesizer does not read "sin" as a word.
QString spokenFunction(Function function)
{
    return facts(function).trSpokenName() + QStringLiteral(" θ");
}


int indexOf(AngleSet set)
{
    return int(std::find(std::begin(AngleSets::kAll), std::end(AngleSets::kAll), set)
               - std::begin(AngleSets::kAll));
}

} // namespace

Practice::Practice(Lesson *lesson, ReadoutPanel *readout, QObject *parent)
    : Practice(lesson, readout, PracticeSettings(), parent)
{
}

Practice::Practice(Lesson *lesson, ReadoutPanel *readout, PracticeSettings settings,
                   QObject *parent)
    : QObject(parent)
    , m_lesson(lesson)
    , m_readout(readout)
    , m_sheet(new AnswerSheet(readout))
    , m_settings(std::move(settings))
    , m_random(std::make_unique<QRandomGenerator>(QRandomGenerator::global()->generate()))
{
    for (const Function function : kFunctions) {
        QLineEdit *box = m_sheet->box(function);
        //: The accessible name of the box where the student types the value of sin θ (%1).
        box->setAccessibleName(tr("%1 の答え").arg(functionWord(function)));
        box->installEventFilter(this);
    }
    m_sheet->angleSetChoice()->installEventFilter(this);
    m_sheet->answerButton()->installEventFilter(this);
    connect(m_sheet->angleSetChoice(), &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || index >= int(std::size(AngleSets::kAll)))
            return;
        const AngleSet set = AngleSets::kAll[index];
        if (set != m_chosen) {
            m_chosen = set;
            emit setChosen(set);
        }
    });
    connect(m_sheet->answerButton(), &QPushButton::clicked, this, &Practice::giveUp);
    connect(m_lesson, &Lesson::valuesVisibleChanged, this, &Practice::onValuesChanged);
}

Practice::~Practice() = default;

void Practice::setSeed(quint32 seed)
{
    m_random = std::make_unique<QRandomGenerator>(seed);
}

void Practice::setChosenSet(AngleSet set)
{
    m_chosen = set;
    if (m_practising && m_sheet->page() == AnswerSheet::Page::Choice && !m_values.anglesFixed) {
        const QSignalBlocker shownOnly(m_sheet->angleSetChoice());
        m_sheet->angleSetChoice()->setCurrentIndex(indexOf(set));
    }
}

AngleSet Practice::current() const
{
    // Until the user chooses, the choice starts at the user's settings (or the default).
    return m_chosen.value_or(m_values.angles);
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
    if (on == m_practising)
        return;
    m_practising = on;
    if (on) {
        m_sheet->setShown(true);
        showChoice();
    } else {
        m_round.reset();
        m_lesson->closeQuestion();
        m_sheet->setShown(false);
    }
}

void Practice::showChoice()
{
    // Read afresh, so that a teacher's change holds from the next round.
    m_values = m_settings.read();
    QComboBox *choice = m_sheet->angleSetChoice();
    {
        // Shown, not chosen: a fixed set does not become the user's choice.
        const QSignalBlocker shownOnly(choice);
        choice->setCurrentIndex(indexOf(m_values.anglesFixed ? m_values.angles : current()));
    }
    choice->setEnabled(!m_values.anglesFixed);
    //: Why the choice of angles cannot be changed: the teacher's settings fix it.
    const QString fixed = m_values.anglesFixed ? tr("先生の設定で決められています") : QString();
    choice->setToolTip(fixed);
    choice->setAccessibleDescription(fixed);
    m_sheet->setPage(AnswerSheet::Page::Choice);
    m_sheet->setCounter(QString());
    //: The button that starts a round of practice with the angles chosen.
    m_sheet->setButtonText(tr("始める"));
    //: Read aloud: the button's caption, then what it does.
    m_sheet->answerButton()->setAccessibleName(tr("始める、練習を始める"));
    //: Read aloud before a round: how to start it.
    describeButton(tr("練習する角度を選んで Enter を押してください"));
    if (choice->isEnabled())
        choice->setFocus(Qt::OtherFocusReason);
    else
        m_sheet->answerButton()->setFocus(Qt::OtherFocusReason);
}

void Practice::startRound(QList<qint16> first)
{
    m_values = m_settings.read();
    const AngleSet set = m_values.anglesFixed ? m_values.angles : current();
    // The missed angles are a copy: the round they came from ends here.
    m_round.emplace(set, *m_random, first);
    m_sheet->setPage(AnswerSheet::Page::Questions);
    ask();
}

void Practice::ask()
{
    for (Answer &answer : m_answers)
        answer = Answer();
    // The lesson holds the angle and keeps the values out of every view before it moves.
    m_lesson->openQuestion(m_round->angle());
    for (const Function function : kFunctions) {
        QLineEdit *box = m_sheet->box(function);
        box->clear();
        box->setReadOnly(false);
        m_sheet->mark(function)->clear();
        //: The accessible name of the empty mark beside an answer box, before an answer.
        m_sheet->mark(function)->setAccessibleName(tr("未回答"));
    }
    //: Where the round is (%1 of %2 questions) and the question's θ (「120°」, 「2π/3」).
    m_sheet->setCounter(tr("%1 / %2　θ = %3")
                            .arg(m_round->current() + 1)
                            .arg(m_round->size())
                            .arg(AngleSets::theta(m_round->set(), m_round->angle())));
    //: The button that gives up and shows the right values.
    m_sheet->setButtonText(tr("答え"));
    //: Read aloud: the button's caption, then what it does.
    m_sheet->answerButton()->setAccessibleName(tr("答え、正しい値を見る"));
    m_sheet->box(Function::Sine)->setFocus(Qt::OtherFocusReason);
    describeSheet(QString());
}

void Practice::check()
{
    if (!m_practising)
        return;
    if (!m_round) {
        startRound({});
        return;
    }
    if (m_round->finished()) {
        startRound(m_round->missed());
        return;
    }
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
        const QString message = tr("答えを書いてから Enter を押してください");
        QWidget *focused = m_sheet->box(Function::Sine)->window()->focusWidget();
        if (focused)
            QToolTip::showText(focused->mapToGlobal(QPoint(0, focused->height())), message,
                               focused);
        news << message;
    }
    if (unreadable) {
        // What was typed stays, to be corrected.
        emit refused();
        unreadable->setFocus(Qt::OtherFocusReason);
        QToolTip::showText(unreadable->mapToGlobal(QPoint(0, unreadable->height())),
                           unreadableHelp(false), unreadable);
        news.prepend(unreadableHelp(true));
    }
    conclude(news, unreadable != nullptr);
}

void Practice::conclude(QStringList news, bool stayInPlace)
{
    if (allSettled()) {
        // Checked: the lesson is free, and the right values show where they may.
        m_lesson->closeQuestion();
        revealOrWithhold();
        m_sheet->setButtonText(tr("次へ"));
        //: Read aloud: the button's caption, then what it does.
        m_sheet->answerButton()->setAccessibleName(tr("次へ、次の問題"));
        news << tr("Enter で次の問題へ進みます");
    } else if (!stayInPlace) {
        focusFirstOpen();
    }
    describeSheet(sentences(news));
}

void Practice::giveUp()
{
    if (!m_practising)
        return;
    if (!m_round || m_round->finished() || allSettled()) {
        check();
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
}

void Practice::revealOrWithhold()
{
    // Never while the question is open; after it, while the values are shown, or when the
    // teacher lets answers show.
    const bool allowed = !m_lesson->questionOpen()
                         && (m_lesson->valuesVisible() || m_values.showAnswers);
    for (const Function function : kFunctions) {
        Answer &answer = m_answers[int(function)];
        QLineEdit *box = m_sheet->box(function);
        if (answer.state == State::Withheld && allowed) {
            answer.state = State::Revealed;
            // Shown as written, read aloud in words: a synthesizer drops 「√」 and 「/」.
            SpokenLineEdit::setText(
                box, AnswerCheck::rightForm(m_round->angle(), function, m_round->set()),
                AnswerCheck::rightFormSpoken(m_round->angle(), function, m_round->set()));
            box->setCursorPosition(0);
        } else if (answer.state == State::Revealed && !allowed) {
            answer.state = State::Withheld;
            box->clear();
        }
    }
}

void Practice::onValuesChanged()
{
    if (!inRound())
        return;
    revealOrWithhold();
    // Always, not only on a change: the readout takes the values' description off the focused
    // box when they are hidden, and the question goes back on it here.
    describeSheet(QString());
}

void Practice::next()
{
    bool right = true;
    for (const Answer &answer : m_answers)
        right = right && answer.state == State::Right;
    m_round->answer(right);
    if (!m_round->finished())
        ask();
    else
        showScore();
}

void Practice::showScore()
{
    const PracticeRound &finished = *m_round;
    QStringList missed;
    for (const qint16 angle : finished.missed())
        missed << AngleSets::theta(finished.set(), angle);
    //: The score: %1 questions, %2 of them answered right.
    const QString score = tr("%1問中 %2問正解").arg(finished.size()).arg(finished.rightCount());
    const QString detail =
        missed.isEmpty()
            ? tr("全問正解です")
            //: The angles missed in the round (%1), listed after the score.
            : tr("まちがえた角度：%1")
                  //: Between the missed angles in the score.
                  .arg(missed.join(tr("、")));
    m_sheet->setResult(score + QLatin1Char('\n') + detail);
    m_sheet->setPage(AnswerSheet::Page::Result);
    m_sheet->setCounter(QString());
    //: The button that starts the next round, the missed angles first.
    m_sheet->setButtonText(tr("もう一度"));
    m_sheet->answerButton()->setAccessibleName(
        missed.isEmpty()
            //: Read aloud: the button's caption, then what it does.
            ? tr("もう一度、次の練習を始める")
            //: Read aloud: the button's caption, then what it does.
            : tr("もう一度、まちがえた角度から練習する"));
    m_sheet->answerButton()->setFocus(Qt::OtherFocusReason);
    describeButton(sentences({score, detail}));
}

QString Practice::where() const
{
    //: Read aloud: where the round is, question %1 of %2.
    return tr("%2問中 %1問目").arg(m_round->current() + 1).arg(m_round->size());
}

QString Practice::question(Function function) const
{
    const qint16 angle = m_round->angle();
    const QString theta = m_round->set() == AngleSet::Radians ? SpokenText::radians(angle)
                                                              : PracticeSpeech::degrees(angle);
    //: Read aloud: where the round is (%1, 「10問中 3問目」), the angle in words (%2, "30
    //: degrees"), the function as the narrator says it (%3, "sine θ").
    return tr("%1。θ = %2。%3 の値は？").arg(where(), theta, spokenFunction(function));
}

QString Practice::answerNews(Function function) const
{
    //: Read aloud: a function ("sine θ"), then what became of its answer ("正解").
    return tr("%1 %2", "answer news").arg(spokenFunction(function), stateText(function));
}

QString Practice::stateText(Function function) const
{
    const Answer &answer = m_answers[int(function)];
    switch (answer.state) {
    case State::Open:
        //: Read aloud after a first wrong answer.
        return answer.wrongTries ? tr("不正解、もう一度どうぞ") : QString();
    case State::Right:
        return tr("正解");
    case State::Revealed:
        //: Read aloud: %1 is the right value in words ("root 3 over 2").
        return tr("不正解、答えは %1")
            .arg(AnswerCheck::rightFormSpoken(m_round->angle(), function, m_round->set()));
    case State::Withheld:
        return tr("不正解");
    }
    return QString();
}

QString Practice::description(Function function) const
{
    if (!inRound())
        return QString();
    const QString state = stateText(function);
    if (state.isEmpty())
        return question(function);
    //: Read aloud: the question (%1), then what became of its answer (%2).
    return tr("%1　%2", "question and state").arg(question(function), state);
}

QString Practice::sentences(const QStringList &parts)
{
    // A part that already ends a sentence takes no second full stop: 「。。」 is read aloud as
    // a word.
    static const QString kEnds = QStringLiteral("。．.！!？?");
    QString joined;
    for (const QString &part : parts) {
        if (part.isEmpty())
            continue;
        if (!joined.isEmpty() && !kEnds.contains(joined.back())) {
            //: Between two sentences read aloud.
            joined += tr("。", "between sentences");
        } else if (!joined.isEmpty() && !joined.back().isSpace()
                   && joined.back().unicode() < 0x3000) {
            joined += QLatin1Char(' ');
        }
        joined += part;
    }
    return joined;
}

QString Practice::unreadableHelp(bool spoken)
{
    // The ways of writing an answer; 「√3/2」 and 「-1/2」 are written alike in every language.
    QStringList examples = {QStringLiteral("√3/2"),
                            //: An answer as typed with the word for the root, in the help.
                            tr("ルート3/2"), QStringLiteral("-1/2"),
                            //: The undefined tangent as typed, in the help.
                            tr("なし")};
    // Read aloud, a root and a slash are words: a synthesizer drops 「√」 and 「/」.
    if (spoken) {
        for (QString &example : examples)
            example = SpokenText::value(example);
    }
    //: The help after an answer that cannot be read; %1 lists ways of writing one ("√3/2,
    //: root3/2, -1/2, none"), shown or read aloud.
    return tr("読めない答えです。%1 のように書いてください")
        //: Between the ways of writing an answer in the help.
        .arg(examples.join(tr("、", "between examples")));
}

void Practice::describeSheet(const QString &news)
{
    if (!inRound())
        return;
    QWidget *focused = nullptr;
    for (const Function function : kFunctions) {
        QLineEdit *box = m_sheet->box(function);
        QString text = description(function);
        if (box->hasFocus())
            focused = box;
        // The box with the keyboard speaks the news first, and then only its question: the
        // news has said what became of its answer.
        if (box->hasFocus() && !news.isEmpty())
            text = sentences({news, question(function)});
        if (box->accessibleDescription() != text)
            box->setAccessibleDescription(text);
    }
    describeButton(focused || news.isEmpty() ? QString() : news);
}

void Practice::describeButton(const QString &description)
{
    QPushButton *button = m_sheet->answerButton();
    if (button->accessibleDescription() != description)
        button->setAccessibleDescription(description);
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
    if (event->type() == QEvent::KeyPress && m_practising) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Read-only boxes too: Enter after the last answer asks the next question.
        // The choice and the page's button too: Enter starts the round, and starts it again.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && (qobject_cast<QLineEdit *>(watched) || watched == m_sheet->angleSetChoice()
                || watched == m_sheet->answerButton())
            && watched->parent() == m_readout) {
            check();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
