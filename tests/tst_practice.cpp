#include "support/english_scope.h"
#include "app/saved_choices.h"
#include "panel/readout_panel.h"
#include "trig/radian_text.h"
#include "trig/spoken_text.h"
#include "app/commands.h"
#include "lesson/function_table.h"
#include "panel/narrator.h"
#include "practice/answer_check.h"
#include "practice/answer_sheet.h"
#include "plot/graph_window.h"
#include "practice/practice.h"
#include "practice/practice_speech.h"
#include "support/window_fixture.h"
#include "trig/angle_math.h"
#include "trig/exact_value.h"
#include "trig/value_format.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QStyle>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

using State = Practice::State;

// A round in the real window with the values locked: right, wrong, given up, refused.
class TestPractice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void answersRightAndWrongWithoutLeaking();
    void refusesWhatCannotBeRead();
    void keepsTheQuestionsAngle();
    void roundEndsWithScoreAndMissedFirst();
    void speaksEnglish();
    void undefinedTangentWrittenOut_data();
    void undefinedTangentWrittenOut();
    void ctrlREndsAndRestores();
    void angleSetChosenAndRemembered();
    void fixedSetIsShownNotOffered();

private:
    Practice *practice() const { return m_fixture->window.practice(); }
    QLineEdit *box(Function function) const { return practice()->sheet()->box(function); }
    qint16 angle() const { return practice()->round()->angle(); }
    // Types as a user does: ASCII as keys, the rest as the input method commits it.
    void type(QLineEdit *target, const QString &text) const;
    void enter(Function function) const { QTest::keyClick(box(function), Qt::Key_Return); }
    // Every text, accessible name, description and tool tip of every widget holding any of
    // the values of the question's angle, or nothing.
    QString leakOfValues() const;

    std::unique_ptr<WindowFixture> m_fixture;
};

void TestPractice::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    practice()->setSeed(2024);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(practice()->practising());
    // The round starts on the choice of its angles, as it stands.
    QTest::keyClick(practice()->sheet()->angleSetChoice(), Qt::Key_Return);
    QVERIFY(practice()->inRound());
}

void TestPractice::cleanup()
{
    m_fixture.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void TestPractice::type(QLineEdit *target, const QString &text) const
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(target, &commit);
        }
    }
}

QString TestPractice::leakOfValues() const
{
    // The forms of the answers, both exact and decimal; whole numbers are left out, being in
    // every window's texts anyway.
    QStringList values;
    const double radians = AngleMath::radians(angle());
    for (const Function function : kFunctions) {
        values << AnswerCheck::rightForm(angle(), function, AngleSet::Special);
        if (!(function == Function::Tangent && AngleMath::isUpright(angle())))
            values << formatValue(facts(function).value(radians));
    }
    values.removeIf([](const QString &value) {
        return value.size() <= 2 || value == kUndefinedValue;
    });
    for (QWidget *widget : QApplication::allWidgets()) {
        QStringList texts = {widget->accessibleName(), widget->accessibleDescription(),
                             widget->toolTip(), widget->windowTitle()};
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *frame = qobject_cast<QGroupBox *>(widget))
            texts << frame->title();
        for (const QString &text : std::as_const(texts)) {
            for (const QString &value : std::as_const(values)) {
                if (text.contains(value))
                    return widget->objectName() + QStringLiteral(": ") + text;
            }
        }
    }
    return QString();
}

void TestPractice::answersRightAndWrongWithoutLeaking()
{
    WindowFixture &f = *m_fixture;
    QVERIFY(!f.lesson().valuesShown());
    QVERIFY(f.child<QAbstractButton>("practiceButton")->isChecked());
    QCOMPARE(f.lesson().angle(), angle());
    QVERIFY(box(Function::Sine)->isVisible());
    QVERIFY(!f.label("sineValue")->isVisible());
    QVERIFY(box(Function::Sine)->hasFocus());
    QCOMPARE(box(Function::Sine)->accessibleDescription(),
             QStringLiteral("10問中 1問目。θ = %1度。サイン θ の値は？").arg(angle()));
    QCOMPARE(leakOfValues(), QString());

    // The first question answered right, Tab from box to box; "√" arrives as typed.
    for (const Function function : kFunctions) {
        QLineEdit *target = box(function);
        QVERIFY(target->hasFocus());
        type(target, AnswerCheck::rightForm(angle(), function, AngleSet::Special));
        if (function != Function::Tangent)
            QTest::keyClick(target, Qt::Key_Tab);
    }
    enter(Function::Tangent);
    for (const Function function : kFunctions) {
        QCOMPARE(practice()->state(function), State::Right);
        QCOMPARE(practice()->sheet()->mark(function)->text(), QStringLiteral("○"));
    }
    QCOMPARE(f.beeper->beeps, 0);
    QCOMPARE(practice()->sheet()->answerButton()->text(), QStringLiteral("次へ"));
    QVERIFY(f.angleBox()->isEnabled());
    enter(Function::Tangent);
    QCOMPARE(practice()->round()->current(), 1);
    QCOMPARE(practice()->round()->rightCount(), 1);

    // The second wrong twice: × and nothing more while locked.
    const qint16 second = angle();
    QCOMPARE(f.lesson().angle(), second);
    QVERIFY(!f.angleBox()->isEnabled());
    for (const Function function : kFunctions)
        type(box(function), QStringLiteral("7"));
    enter(Function::Sine);
    for (const Function function : kFunctions) {
        QCOMPARE(practice()->state(function), State::Open);
        QCOMPARE(practice()->sheet()->mark(function)->text(), QStringLiteral("×"));
        QCOMPARE(box(function)->text(), QStringLiteral("7"));
    }
    QVERIFY(box(Function::Sine)->accessibleDescription().contains(QStringLiteral("もう一度")));
    enter(Function::Sine);
    for (const Function function : kFunctions) {
        QCOMPARE(practice()->state(function), State::Withheld);
        QCOMPARE(box(function)->text(), QString());
    }
    QCOMPARE(leakOfValues(), QString());

    // The teacher's password shows the right values in their exact forms; hiding them again
    // takes them away.
    f.unlock();
    QVERIFY(f.lesson().valuesShown());
    for (const Function function : kFunctions) {
        QCOMPARE(practice()->state(function), State::Revealed);
        QCOMPARE(box(function)->text(),
                 AnswerCheck::rightForm(second, function, AngleSet::Special));
    }
    QVERIFY(!f.label("sineValue")->isVisible());
    // The check finds the values where they are.
    QVERIFY(!leakOfValues().isEmpty());
    f.click("showHideButton");
    QVERIFY(!f.lesson().valuesShown());
    for (const Function function : kFunctions)
        QCOMPARE(practice()->state(function), State::Withheld);
    QCOMPARE(leakOfValues(), QString());

    // The third given up with 「答え」: still nothing while locked.
    enter(Function::Sine);
    QCOMPARE(practice()->round()->current(), 2);
    QCOMPARE(practice()->sheet()->answerButton()->text(), QStringLiteral("答え"));
    QTest::mouseClick(practice()->sheet()->answerButton(), Qt::LeftButton);
    for (const Function function : kFunctions)
        QCOMPARE(practice()->state(function), State::Withheld);
    QCOMPARE(leakOfValues(), QString());
    QCOMPARE(f.beeper->beeps, 0);
}

void TestPractice::refusesWhatCannotBeRead()
{
    WindowFixture &f = *m_fixture;
    // Enter with nothing typed.
    enter(Function::Sine);
    QCOMPARE(f.beeper->beeps, 1);
    QVERIFY(box(Function::Sine)->accessibleDescription().startsWith(
        QStringLiteral("答えを書いてから Enter を押してください")));
    f.beeper->beeps = 0;
    type(box(Function::Sine), QStringLiteral("abc"));
    type(box(Function::Cosine), QStringLiteral("(1"));
    enter(Function::Cosine);
    QCOMPARE(f.beeper->beeps, 1);
    // Both stay as typed, the first of them has the keyboard and says why.
    QCOMPARE(box(Function::Sine)->text(), QStringLiteral("abc"));
    QCOMPARE(box(Function::Cosine)->text(), QStringLiteral("(1"));
    QCOMPARE(practice()->state(Function::Sine), State::Open);
    QCOMPARE(practice()->sheet()->mark(Function::Sine)->text(), QString());
    QVERIFY(box(Function::Sine)->hasFocus());
    QVERIFY(box(Function::Sine)->accessibleDescription().startsWith(QStringLiteral("読めない答えです")));
}

void TestPractice::keepsTheQuestionsAngle()
{
    WindowFixture &f = *m_fixture;
    const qint16 asked = angle();
    const QString note = QStringLiteral("練習の問題に答えている間は使えません");
    for (const char *name : {"angleBox", "angleScrollBar", "resetButton", "playButton",
                             "sineButton", "cosineButton", "tangentButton"}) {
        QVERIFY2(!f.child(name)->isEnabled(), name);
        QCOMPARE(f.child(name)->accessibleDescription(), note);
    }
    QVERIFY(!f.window.commands()->action(Commands::Id::Reset)->isEnabled());
    QVERIFY(!f.window.commands()->action(Commands::Id::Play)->isEnabled());
    QVERIFY(f.graph()->accessibleDescription().endsWith(
        QStringLiteral("練習の問題に答えている間は、角度を変えられません")));
    // The labels' neighbours stay usable: the graph and the values' button.
    QVERIFY(f.child("graphButton")->isEnabled());
    QVERIFY(f.child("showHideButton")->isEnabled());

    // The drawing area's keys do not turn the angle, and its arm cannot be taken.
    f.graph()->setFocus();
    QTest::keyClick(f.graph(), Qt::Key_Right);
    QTest::keyClick(f.graph(), Qt::Key_PageUp);
    QCOMPARE(f.lesson().angle(), asked);
    QCOMPARE(f.beeper->beeps, 2);
    const double a = AngleMath::radians(asked);
    const QPoint arm = f.graphPoint(float(1500 * std::cos(a)), float(-1500 * std::sin(a)));
    QTest::mousePress(f.graph(), Qt::LeftButton, {}, arm);
    QTest::mouseMove(f.graph(), arm + QPoint(0, 40));
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, arm + QPoint(0, 40));
    QCOMPARE(f.lesson().angle(), asked);
    QVERIFY(!f.window.armTaken());
    // The press on the arm is refused as a key is.
    QCOMPARE(f.beeper->beeps, 3);

    // Another window that would turn the angle is refused by the lesson itself.
    QVERIFY(!f.lesson().setAngle(asked + 1));
    QCOMPARE(f.lesson().angle(), asked);

    // The graph window's Space and Home are the same commands, held as they are.
    f.click("graphButton");
    GraphWindow *graphWindow = f.window.graphWindow();
    QVERIFY(QTest::qWaitForWindowExposed(graphWindow));
    graphWindow->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), graphWindow);
    QTest::keyClick(graphWindow, Qt::Key_Space);
    QVERIFY(!f.window.turning());
    QTest::keyClick(graphWindow, Qt::Key_Home);
    QTest::qWait(50);
    QCOMPARE(f.lesson().angle(), asked);
    // Refused, each with a beep.
    QCOMPARE(f.beeper->beeps, 5);
    graphWindow->close();

    // Once every answer is settled the controls are free again, with their own descriptions.
    QTest::mouseClick(practice()->sheet()->answerButton(), Qt::LeftButton);
    for (const char *name : {"angleBox", "angleScrollBar", "resetButton", "playButton"}) {
        QVERIFY2(f.child(name)->isEnabled(), name);
        QCOMPARE(f.child(name)->accessibleDescription(), QString());
    }
    QVERIFY(f.window.commands()->action(Commands::Id::Reset)->isEnabled());
    QVERIFY(!f.graph()->accessibleDescription().contains(QStringLiteral("練習")));
    // The same press takes the arm now.
    QTest::mousePress(f.graph(), Qt::LeftButton, {}, arm);
    QVERIFY(f.window.armTaken());
    QTest::mouseRelease(f.graph(), Qt::LeftButton, {}, arm);
}

void TestPractice::roundEndsWithScoreAndMissedFirst()
{
    WindowFixture &f = *m_fixture;
    QList<qint16> missed;
    QGroupBox *frame = f.child<QGroupBox>("valueFrame");
    for (int question = 0; question < 10; ++question) {
        // Where the round is, beside the question and heard with it.
        QCOMPARE(frame->title(), QStringLiteral("%1 / 10　θ = %2°").arg(question + 1).arg(angle()));
        QVERIFY(box(Function::Sine)->accessibleDescription().startsWith(
            QStringLiteral("10問中 %1問目。").arg(question + 1)));
        if (question % 3 == 0) {
            missed << angle();
            QTest::mouseClick(practice()->sheet()->answerButton(), Qt::LeftButton);
        } else {
            for (const Function function : kFunctions)
                type(box(function), AnswerCheck::rightForm(angle(), function, AngleSet::Special));
            enter(Function::Sine);
        }
        enter(Function::Sine);
    }
    // A plain result in the frame, no box to answer.
    QCOMPARE(f.box->calls, 0);
    QStringList degrees;
    for (const qint16 each : missed)
        degrees << QStringLiteral("%1°").arg(each);
    const QString score = QStringLiteral("10問中 6問正解\nまちがえた角度：%1")
                              .arg(degrees.join(QStringLiteral("、")));
    QLabel *result = practice()->sheet()->result();
    QCOMPARE(result->text(), score);
    QVERIFY(result->isVisible());
    // Whole in its rows, whose captions give way to it.
    QVERIFY(result->fontMetrics()
                .boundingRect(result->rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                              score)
                .height()
            <= result->height());
    QVERIFY(!f.label("cosineCaption")->isVisible());
    QVERIFY(!box(Function::Sine)->isVisible());
    QCOMPARE(frame->title(), QString());
    QPushButton *again = practice()->sheet()->answerButton();
    QCOMPARE(again->text(), QStringLiteral("もう一度"));
    QVERIFY(again->hasFocus());
    QCOMPARE(again->accessibleDescription(), QString(score).replace(u'\n', u'。'));

    // 「もう一度」: a new round, the missed angles first, the first of them asked.
    QTest::mouseClick(again, Qt::LeftButton);
    QVERIFY(practice()->inRound());
    QCOMPARE(practice()->round()->current(), 0);
    QCOMPARE(practice()->round()->angles().mid(0, missed.size()), missed);
    QCOMPARE(f.lesson().angle(), missed.first());
    QVERIFY(box(Function::Sine)->hasFocus());
    QCOMPARE(box(Function::Sine)->text(), QString());

    // All right: the score says so, and Enter on 「もう一度」 starts again.
    for (int question = 0; question < 10; ++question) {
        for (const Function function : kFunctions)
            type(box(function), AnswerCheck::rightForm(angle(), function, AngleSet::Special));
        enter(Function::Sine);
        enter(Function::Sine);
    }
    QCOMPARE(practice()->sheet()->result()->text(),
             QStringLiteral("10問中 10問正解\n全問正解です"));
    QTest::keyClick(again, Qt::Key_Return);
    QVERIFY(practice()->inRound());

    // Ctrl+R ends practice, and so does the button's check.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!practice()->practising());
    QVERIFY(!f.child<QAbstractButton>("practiceButton")->isChecked());
    QVERIFY(f.label("sineValue")->isVisible());
    QVERIFY(!practice()->sheet()->result()->isVisible());
}

void TestPractice::speaksEnglish()
{
    WindowFixture &f = *m_fixture;
    const EnglishScope english;
    QVERIFY(english.installed());
    // The first question (asked in Japanese) answered right, the rest given up.
    for (const Function function : kFunctions)
        type(box(function), AnswerCheck::rightForm(angle(), function, AngleSet::Special));
    enter(Function::Sine);
    enter(Function::Sine);
    QPushButton *button = practice()->sheet()->answerButton();
    // The caption whole within the button, beside 表示/非表示.
    const auto fits = [button] {
        return button->fontMetrics().horizontalAdvance(button->text())
                   + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin)
               <= button->width();
    };
    QCOMPARE(button->text(), QStringLiteral("Answer"));
    QVERIFY(fits());
    QCOMPARE(button->accessibleName(), QStringLiteral("Answer, show the right values"));
    QStringList missed;
    for (int question = 1; question < 10; ++question) {
        missed << QStringLiteral("%1°").arg(angle());
        if (question > 1) {
            QTest::mouseClick(practice()->sheet()->answerButton(), Qt::LeftButton);
        } else {
            // Given up with the keyboard still in the first box, which hears the news.
            QVERIFY(box(Function::Sine)->hasFocus());
            practice()->giveUp();
            // The news first, then the question and its answer's fate, each a sentence.
            const QString asked = PracticeSpeech::degrees(angle());
            QCOMPARE(box(Function::Sine)->accessibleDescription(),
                     QStringLiteral("sine θ: Wrong. cosine θ: Wrong. tangent θ: Wrong. Press "
                                    "Enter for the next question. Question 2 of 10. θ = %1. What "
                                    "is sine θ?")
                         .arg(asked));
            QCOMPARE(box(Function::Cosine)->accessibleDescription(),
                     QStringLiteral("Question 2 of 10. θ = %1. What is cosine θ? Wrong").arg(asked));
            QCOMPARE(button->text(), QStringLiteral("Next"));
            QVERIFY(fits());
        }
        enter(Function::Sine);
    }
    // The count of questions and of right answers change places in English.
    QCOMPARE(practice()->sheet()->result()->text(),
             QStringLiteral("1 of 10 right\nMissed: %1").arg(missed.join(QStringLiteral(", "))));
    QCOMPARE(button->text(), QStringLiteral("Again"));
    QVERIFY(fits());
    QCOMPARE(button->accessibleName(),
             QStringLiteral("Again, practise the missed angles first"));
}

void TestPractice::undefinedTangentWrittenOut_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("heard");
    QTest::newRow("Japanese") << false << QStringLiteral("なし") << QStringLiteral("定義されない");
    QTest::newRow("English") << true << QStringLiteral("undefined")
                             << QStringLiteral("undefined");
}

void TestPractice::undefinedTangentWrittenOut()
{
    QFETCH(bool, english);
    QFETCH(QString, written);
    QFETCH(QString, heard);
    WindowFixture &f = *m_fixture;
    std::optional<EnglishScope> scope;
    if (english)
        scope.emplace();
    // Shown values let the right answers into the boxes of the questions given up.
    f.lesson().setValuesShown(true);
    bool upright = false;
    for (int question = 0; question < 10 && !upright; ++question) {
        upright = (angle() - 90) % 180 == 0;
        practice()->giveUp();
        if (upright) {
            // The box writes the undefined tangent as a student writes it, and it is heard
            // in words; the readout beside it keeps its crosses.
            QCOMPARE(box(Function::Tangent)->text(), written);
            // Whole within the box, in the box's own size: as large as the other answers.
            QLineEdit *answer = box(Function::Tangent);
            QVERIFY(answer->fontMetrics().horizontalAdvance(written)
                    <= answer->contentsRect().width());
            QCOMPARE(answer->font().pointSizeF(), box(Function::Sine)->font().pointSizeF());
            QVERIFY(box(Function::Tangent)->accessibleDescription().contains(heard));
            QCOMPARE(f.label("tangentValue")->text(), QStringLiteral("××"));
        }
        enter(Function::Sine);
    }
    QVERIFY2(upright, "the round asked no upright angle");
}

void TestPractice::ctrlREndsAndRestores()
{
    WindowFixture &f = *m_fixture;
    type(box(Function::Sine), QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!practice()->practising());
    QVERIFY(!f.child<QAbstractButton>("practiceButton")->isChecked());
    for (const Function function : kFunctions) {
        QVERIFY(!box(function)->isVisible());
        QVERIFY(f.label(function == Function::Sine ? "sineValue"
                        : function == Function::Cosine ? "cosineValue"
                                                        : "tangentValue")
                    ->isVisible());
    }
    QVERIFY(f.angleBox()->isEnabled());
    QCOMPARE(f.angleBox()->accessibleDescription(), QString());
    QVERIFY(f.window.commands()->action(Commands::Id::Play)->isEnabled());
    QCOMPARE(f.graph()->accessibleDescription(),
             Narrator::describe(f.lesson().function(), f.lesson().angle(),
                                f.lesson().valuesShown()));
}

void TestPractice::angleSetChosenAndRemembered()
{
    WindowFixture &f = *m_fixture;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!f.lesson().questionOpen());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QComboBox *choice = practice()->sheet()->angleSetChoice();
    QVERIFY(choice->hasFocus());
    QCOMPARE(choice->count(), 6);
    QSignalSpy chosen(practice(), &Practice::setChosen);
    // From the default, three down: radians.
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(choice->currentText(), QStringLiteral("ラジアン"));
    QCOMPARE(chosen.count(), 3);
    QCOMPARE(practice()->chosenSet(), std::optional<AngleSet>(AngleSet::Radians));
    QTest::keyClick(choice, Qt::Key_Return);
    QCOMPARE(practice()->round()->set(), AngleSet::Radians);
    // θ is given in radians, on screen and heard.
    QCOMPARE(f.child<QGroupBox>("valueFrame")->title(),
             QStringLiteral("1 / 10　θ = %1").arg(RadianText::fraction(angle())));
    QVERIFY(box(Function::Sine)->accessibleDescription().contains(
        SpokenText::radians(angle())));

    // Kept for the next start.
    f.box->answer = true;
    f.click("quitButton");
    QCOMPARE(SavedChoices::angleSet(), std::optional<AngleSet>(AngleSet::Radians));
}

void TestPractice::fixedSetIsShownNotOffered()
{
    QTemporaryDir folder;
    const QString system = folder.filePath(QStringLiteral("system.ini"));
    QFile file(system);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[practice]\nangles=mathOne\n");
    file.close();
    Lesson lesson;
    ReadoutPanel readout(&lesson);
    Practice fixed(&lesson, &readout, PracticeSettings({system}, {}, nullptr));
    fixed.setChosenSet(AngleSet::Radians);
    fixed.setPractising(true);
    QComboBox *choice = fixed.sheet()->angleSetChoice();
    QCOMPARE(choice->currentText(), QStringLiteral("数学I 0°〜180°"));
    QVERIFY(!choice->isEnabled());
    QCOMPARE(choice->accessibleDescription(), QStringLiteral("先生の設定で決められています"));
    fixed.check();
    QCOMPARE(fixed.round()->set(), AngleSet::MathOne);
    QVERIFY(lesson.angle() >= 0 && lesson.angle() <= 180);
    // The user's own choice stays theirs.
    QCOMPARE(fixed.chosenSet(), std::optional<AngleSet>(AngleSet::Radians));
}

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
