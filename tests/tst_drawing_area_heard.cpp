#include "support/window_fixture.h"
#include "panel/narrator.h"
#include "practice/answer_sheet.h"
#include "practice/practice.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <memory>

// What a screen reader hears on the drawing area: the labels it carries (their values only
// while the values may be shown), and, during a practice question, that the angle is held.
class TestDrawingAreaHeard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void labelsHeard_data();
    void labelsHeard();
    void questionsHoldHeard();

private:
    QWidget *area() const { return m_fixture->graph(); }
    QString heard() const { return area()->accessibleDescription(); }

    std::unique_ptr<WindowFixture> m_fixture;
};

void TestDrawingAreaHeard::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_fixture->enterAngle(QStringLiteral("30"));
    area()->setFocus(Qt::OtherFocusReason);
    QVERIFY(area()->hasFocus());
}

void TestDrawingAreaHeard::cleanup()
{
    m_fixture.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

void TestDrawingAreaHeard::labelsHeard_data()
{
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<QString>("construction");
    QTest::addColumn<QString>("labels");
    QTest::newRow("sine, locked")
        << false << QStringLiteral("正弦の作図、角度 30度、6分のパイ ラジアン。")
        << QStringLiteral("ラベル O、P、θ の弧、P の座標 コサイン θ、サイン θ");
    QTest::newRow("sine, shown")
        << true << QStringLiteral("正弦の作図、角度 30度、6分のパイ ラジアン、サイン 2分の1、")
        << QStringLiteral("ラベル O、P、θ の弧、P の座標 コサイン θ、サイン θ イコール "
                          "2分のルート3、2分の1");
}

void TestDrawingAreaHeard::labelsHeard()
{
    QFETCH(bool, unlocked);
    QFETCH(QString, construction);
    QFETCH(QString, labels);
    if (unlocked) {
        m_fixture->unlock();
        area()->setFocus(Qt::OtherFocusReason);
    }
    QVERIFY(!heard().contains(QStringLiteral("ラベル")));
    // L on the area: what the figure now carries is said at once.
    QTest::keyClick(area(), Qt::Key_L);
    QVERIFY(m_fixture->lesson().labelsShown());
    QVERIFY2(heard().contains(construction), qPrintable(heard()));
    QVERIFY2(heard().endsWith(labels), qPrintable(heard()));
    // The tangent's construction names A, and T where the tangent is defined.
    m_fixture->lesson().setFunction(Function::Tangent);
    QVERIFY2(heard().contains(QStringLiteral("ラベル O、A、P、T、θ の弧")), qPrintable(heard()));
    m_fixture->lesson().setFunction(Function::Sine);
    QTest::keyClick(area(), Qt::Key_L);
    QVERIFY(!m_fixture->lesson().labelsShown());
    QVERIFY(!heard().contains(QStringLiteral("ラベル")));
}

void TestDrawingAreaHeard::questionsHoldHeard()
{
    // Shown values and labels: a question takes the values out of both.
    m_fixture->unlock();
    area()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(area(), Qt::Key_L);
    Practice *practice = m_fixture->window.practice();
    practice->setSeed(7);
    QTest::keyClick(area(), Qt::Key_R, Qt::ControlModifier);
    QTest::keyClick(practice->sheet()->angleSetChoice(), Qt::Key_Return);
    QVERIFY(practice->inRound());
    const qint16 asked = m_fixture->lesson().angle();

    // The area taken with the keyboard says the hold, the labels without their values.
    QTest::keyClick(practice->sheet()->box(Function::Sine), Qt::Key_Tab, Qt::ShiftModifier);
    area()->setFocus(Qt::TabFocusReason);
    QVERIFY(area()->hasFocus());
    QVERIFY2(heard().contains(QStringLiteral("練習の問題に答えている間は、角度を変えられません")),
             qPrintable(heard()));
    QVERIFY2(heard().contains(QStringLiteral("P の座標 コサイン θ、サイン θ。")),
             qPrintable(heard()));
    QVERIFY(!heard().contains(QStringLiteral("イコール")));

    // → is refused aloud, and so is every step after it; L is heard too.
    const int beeps = m_fixture->beeper->beeps;
    for (int step = 0; step < 2; ++step) {
        QTest::keyClick(area(), Qt::Key_Right);
        QCOMPARE(m_fixture->lesson().angle(), asked);
        QVERIFY2(heard().startsWith(QStringLiteral("受け付けられません、練習の問題の角度")),
                 qPrintable(heard()));
    }
    QCOMPARE(m_fixture->beeper->beeps, beeps + 2);
    QTest::keyClick(area(), Qt::Key_L);
    QVERIFY(!m_fixture->lesson().labelsShown());
    QVERIFY2(heard().contains(QStringLiteral("練習の問題に答えている間は")), qPrintable(heard()));
    QVERIFY(!heard().contains(QStringLiteral("ラベル")));
}

QTEST_MAIN(TestDrawingAreaHeard)
#include "tst_drawing_area_heard.moc"
