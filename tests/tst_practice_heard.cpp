#include "support/english_scope.h"
#include "support/window_fixture.h"
#include "app/commands.h"
#include "lesson/lesson.h"
#include "panel/narrator.h"
#include "practice/answer_check.h"
#include "practice/answer_sheet.h"
#include "practice/practice.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <optional>

// What a screen reader hears of a round: each result once and in words, the help in words,
// the question kept on every box, and where the keyboard goes when practice ends.
class TestPracticeHeard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void resultsHeardOnceInWords_data();
    void resultsHeardOnceInWords();
    void unreadableHelpInWords();
    void everyBoxKeepsItsQuestion();
    void keyboardComesBackWhenPracticeEnds_data();
    void keyboardComesBackWhenPracticeEnds();
    void questionBoxSignNamed();
    void answerBoxReadAsTypedOrInWords_data();
    void answerBoxReadAsTypedOrInWords();

private:
    Practice *practice() const { return m_fixture->window.practice(); }
    QLineEdit *box(Function function) const { return practice()->sheet()->box(function); }
    qint16 angle() const { return practice()->round()->angle(); }
    void startRound() const;
    // Types as a user does: ASCII as keys, the rest as the input method commits it.
    static void type(QLineEdit *target, const QString &text);
    void enter(Function function) const { QTest::keyClick(box(function), Qt::Key_Return); }
    // Every accessible description in the program's windows.
    static QStringList descriptions();

    std::unique_ptr<WindowFixture> m_fixture;
};

void TestPracticeHeard::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    practice()->setSeed(2024);
}

void TestPracticeHeard::cleanup()
{
    m_fixture.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void TestPracticeHeard::startRound() const
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(practice()->sheet()->angleSetChoice(), Qt::Key_Return);
    QVERIFY(practice()->inRound());
}

void TestPracticeHeard::type(QLineEdit *target, const QString &text)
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

QStringList TestPracticeHeard::descriptions()
{
    QStringList all;
    for (QWidget *widget : QApplication::allWidgets())
        all << widget->accessibleDescription();
    return all;
}

void TestPracticeHeard::resultsHeardOnceInWords_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("notAnswered");
    QTest::newRow("Japanese") << false << QStringLiteral("サイン θ 正解")
                              << QStringLiteral("コサイン θ 不正解、もう一度どうぞ")
                              << QStringLiteral("未回答");
    QTest::newRow("English") << true << QStringLiteral("sine θ: Right")
                             << QStringLiteral("cosine θ: Wrong, try again")
                             << QStringLiteral("Not answered");
}

void TestPracticeHeard::resultsHeardOnceInWords()
{
    QFETCH(bool, english);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    QFETCH(QString, notAnswered);
    std::optional<EnglishScope> scope;
    if (english) {
        scope.emplace();
        QVERIFY(scope->installed());
    }
    startRound();
    for (const Function function : kFunctions)
        QCOMPARE(practice()->sheet()->mark(function)->accessibleName(), notAnswered);

    // The sine right, the cosine wrong once, the tangent left empty.
    type(box(Function::Sine),
                     AnswerCheck::rightForm(angle(), Function::Sine, AngleSet::Special));
    type(box(Function::Cosine), QStringLiteral("7"));
    enter(Function::Sine);
    QCOMPARE(practice()->state(Function::Sine), Practice::State::Right);
    QCOMPARE(practice()->sheet()->mark(Function::Sine)->text(), QStringLiteral("○"));
    QVERIFY(practice()->sheet()->mark(Function::Sine)->accessibleName() != notAnswered);
    QCOMPARE(practice()->sheet()->mark(Function::Tangent)->accessibleName(), notAnswered);

    // The news is heard once, on the box with the keyboard, and nowhere else.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused == box(Function::Cosine));
    const QString heard = focused->accessibleDescription();
    QCOMPARE(heard.count(right), 1);
    QCOMPARE(heard.count(wrong), 1);
    // The box's own result is not said again after its question.
    QCOMPARE(heard.count(wrong.mid(wrong.indexOf(u' ', wrong.indexOf(u'θ')) + 1)), 1);
    QCOMPARE(practice()->sheet()->answerButton()->accessibleDescription(), QString());

    // Given up: the last news, and then the score, in words with one full stop between
    // sentences.
    QTest::mouseClick(practice()->sheet()->answerButton(), Qt::LeftButton);
    QStringList heardInRound = descriptions();
    for (int question = 1; question < 10; ++question) {
        enter(Function::Sine);
        practice()->giveUp();
        heardInRound << descriptions();
    }
    enter(Function::Sine);
    heardInRound << descriptions();
    QVERIFY(!practice()->sheet()->answerButton()->accessibleDescription().isEmpty());
    for (const QString &description : std::as_const(heardInRound)) {
        for (const QString &symbol : {QStringLiteral("○"), QStringLiteral("×"),
                                      QStringLiteral("。。"), QStringLiteral("..")})
            QVERIFY2(!description.contains(symbol), qPrintable(description));
    }
}

void TestPracticeHeard::unreadableHelpInWords()
{
    startRound();
    type(box(Function::Sine), QStringLiteral("abc"));
    enter(Function::Sine);
    // Shown as it is typed; heard with the root and the slash in words.
    QCOMPARE(QToolTip::text(),
             QStringLiteral("読めない答えです。√3/2、ルート3/2、-1/2、なし のように書いてください"));
    const QString heard = box(Function::Sine)->accessibleDescription();
    QVERIFY2(heard.startsWith(QStringLiteral("読めない答えです。2分のルート3、ルート3 わる 2、"
                                             "マイナス 2分の1、なし のように書いてください。")),
             qPrintable(heard));
    QVERIFY(!heard.contains(u'√'));
    QVERIFY(!heard.contains(u'/'));
}

void TestPracticeHeard::everyBoxKeepsItsQuestion()
{
    startRound();
    // The tangent answered last, with Enter in its own box, then the next question.
    for (const Function function : kFunctions) {
        QVERIFY(box(function)->hasFocus());
        type(box(function), AnswerCheck::rightForm(angle(), function, AngleSet::Special));
        if (function != Function::Tangent)
            QTest::keyClick(box(function), Qt::Key_Tab);
    }
    enter(Function::Tangent);
    QVERIFY(box(Function::Tangent)->hasFocus());
    enter(Function::Tangent);
    QCOMPARE(practice()->round()->current(), 1);
    QVERIFY(box(Function::Sine)->hasFocus());
    // Long after the keyboard left it, the tangent's box still says its question.
    QTest::qWait(Narrator::kRestoreDelayMs + 300);
    for (const Function function : kFunctions) {
        const QString heard = box(function)->accessibleDescription();
        QVERIFY2(heard.startsWith(QStringLiteral("10問中 2問目。")), qPrintable(heard));
        QVERIFY2(heard.contains(QStringLiteral("θ の値は？")), qPrintable(heard));
    }
    QVERIFY(box(Function::Tangent)->accessibleDescription().contains(
        QStringLiteral("タンジェント θ")));
}

void TestPracticeHeard::keyboardComesBackWhenPracticeEnds_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Ctrl+R on the drawing area") << QStringLiteral("drawingArea") << false;
    QTest::newRow("Ctrl+R in the angle box") << QStringLiteral("angleBox") << false;
    QTest::newRow("Space on 練習") << QStringLiteral("practiceButton") << true;
}

void TestPracticeHeard::keyboardComesBackWhenPracticeEnds()
{
    QFETCH(QString, start);
    QFETCH(bool, byButton);
    QWidget *origin = m_fixture->child(start.toLatin1().constData());
    origin->setFocus(Qt::OtherFocusReason);
    QVERIFY(origin->hasFocus());
    if (byButton)
        QTest::keyClick(origin, Qt::Key_Space);
    else
        QTest::keyClick(origin, Qt::Key_R, Qt::ControlModifier);
    QVERIFY(practice()->practising());
    QTest::keyClick(practice()->sheet()->angleSetChoice(), Qt::Key_Return);
    QVERIFY(practice()->inRound());
    QVERIFY(box(Function::Sine)->hasFocus());
    // Mid-round.
    type(box(Function::Sine), QStringLiteral("1"));
    QTest::keyClick(box(Function::Sine), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!practice()->practising());
    QCOMPARE(QApplication::focusWidget(), origin);
    QVERIFY(!m_fixture->child("quitButton")->hasFocus());
    QVERIFY2(origin->accessibleDescription().contains(QStringLiteral("練習を終わりました")),
             qPrintable(origin->accessibleDescription()));
}

void TestPracticeHeard::questionBoxSignNamed()
{
    // The warning sign of a question box (the quit box's 「はい」「いいえ」) is a picture a screen
    // reader meets; it has a name.
    const std::unique_ptr<QMessageBox> box =
        MessageBox::yesNoBox(&m_fixture->window, QStringLiteral("終了しますか？"),
                             QStringLiteral("Amberlin"), 1.0);
    int signs = 0;
    for (QLabel *label : box->findChildren<QLabel *>()) {
        if (label->pixmap().isNull())
            continue;
        ++signs;
        QCOMPARE(label->accessibleName(), QStringLiteral("警告"));
    }
    QCOMPARE(signs, 1);
}

void TestPracticeHeard::answerBoxReadAsTypedOrInWords_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Japanese") << false;
    QTest::newRow("English") << true;
}

// While a box is answered it is read as typed, caret and selection included; once it shows
// the right answer it is read as that answer in words, a synthesizer dropping 「√」 and 「/」.
void TestPracticeHeard::answerBoxReadAsTypedOrInWords()
{
    QFETCH(bool, english);
    std::optional<EnglishScope> scope;
    if (english) {
        scope.emplace();
        QVERIFY(scope->installed());
    }
    startRound();
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(box(Function::Sine));
    QVERIFY(read && read->textInterface());
    type(box(Function::Sine), QStringLiteral("√3/2"));
    QCOMPARE(read->textInterface()->text(0, -1), QStringLiteral("√3/2"));
    QCOMPARE(read->text(QAccessible::Value), QStringLiteral("√3/2"));
    QCOMPARE(read->textInterface()->cursorPosition(), 4);
    read->textInterface()->setSelection(0, 0, 2);
    QCOMPARE(box(Function::Sine)->selectedText(), QStringLiteral("√3"));

    // Given up, and the values unlocked: every box shows the right answer.
    QTest::mouseClick(practice()->sheet()->answerButton(), Qt::LeftButton);
    m_fixture->lesson().setValuesShown(true);
    for (const Function function : kFunctions) {
        QCOMPARE(practice()->state(function), Practice::State::Revealed);
        const QString shown = AnswerCheck::rightForm(angle(), function, AngleSet::Special);
        const QString words = AnswerCheck::rightFormSpoken(angle(), function, AngleSet::Special);
        QCOMPARE(box(function)->text(), shown);
        QAccessibleInterface *answer = QAccessible::queryAccessibleInterface(box(function));
        QCOMPARE(answer->textInterface()->text(0, -1), words);
        QCOMPARE(answer->textInterface()->characterCount(), int(words.size()));
        QCOMPARE(answer->text(QAccessible::Value), words);
        QVERIFY2(!words.contains(u'√') && !words.contains(u'/'), qPrintable(words));
        // The words are what the description says of the answer.
        QVERIFY2(box(function)->accessibleDescription().contains(words),
                 qPrintable(box(function)->accessibleDescription()));
    }
    // Hidden again, the boxes are empty and read so; the next question's box, given the same
    // text by the user, reads it as typed, caret at its end.
    const QString sineShown = AnswerCheck::rightForm(angle(), Function::Sine, AngleSet::Special);
    m_fixture->lesson().setValuesShown(false);
    QCOMPARE(read->textInterface()->text(0, -1), QString());
    QTest::mouseClick(practice()->sheet()->answerButton(), Qt::LeftButton);
    QCOMPARE(practice()->round()->current(), 1);
    type(box(Function::Sine), sineShown);
    QCOMPARE(box(Function::Sine)->text(), sineShown);
    QCOMPARE(read->textInterface()->text(0, -1), sineShown);
    QCOMPARE(read->textInterface()->cursorPosition(), int(sineShown.size()));
}

QTEST_MAIN(TestPracticeHeard)
#include "tst_practice_heard.moc"
