/*
 * Checks that a scroll bar marked with ReversedScrollBar::install is read by assistive technology
 * turned round. The value it reports and accepts is the negative of the bar's own, and its
 * increase and decrease actions raise and lower that turned value. markedBar builds every marked
 * bar. Each test queries the bar's QAccessible interface and compares what it says with
 * QScrollBar::value(). A bar that is never marked is read as Qt reads it, even while a marked bar
 * exists beside it.
 */
#include "platform/reversed_scroll_bar.h"

#include <QAccessible>
#include <QScrollBar>
#include <QTest>

#include <memory>

// A scroll bar read turned round: its value is the negative of the quantity it sets.
class TestReversedScrollBar : public QObject
{
    Q_OBJECT

private slots:
    void readsTurnedRound_data();
    void readsTurnedRound();
    void setTurnedRound_data();
    void setTurnedRound();
    void increaseRaisesTheQuantity();
    void unmarkedBarsReadAsTheyStand();
};

namespace {

// A bar of -720 to 720 at the given value, marked before anything asks for its interface.
std::unique_ptr<QScrollBar> markedBar(int value)
{
    auto bar = std::make_unique<QScrollBar>(Qt::Vertical);
    ReversedScrollBar::install(bar.get());
    // The range is symmetric, so every turned value also lies inside it: bar value 720 is heard as
    // −720, which is still within the reported bounds.
    bar->setRange(-720, 720);
    // A single step of 1 is what makes each action in increaseRaisesTheQuantity move the bar by
    // exactly one.
    bar->setSingleStep(1);
    bar->setValue(value);
    return bar;
}

} // namespace

void TestReversedScrollBar::readsTurnedRound_data()
{
    QTest::addColumn<int>("barValue");
    QTest::addColumn<int>("heard");
    QTest::newRow("top") << -720 << 720;
    QTest::newRow("middle") << 0 << 0;
    QTest::newRow("a little down") << 30 << -30;
    QTest::newRow("bottom") << 720 << -720;
}

void TestReversedScrollBar::readsTurnedRound()
{
    QFETCH(int, barValue);
    QFETCH(int, heard);
    const auto bar = markedBar(barValue);
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(bar.get());
    QCOMPARE(spoken->role(), QAccessible::ScrollBar);
    QAccessibleValueInterface *value = spoken->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), heard);
    QCOMPARE(spoken->text(QAccessible::Value), QString::number(heard));
    // The bounds are the bar's own, not turned; with this symmetric range they are the same either
    // way.
    QCOMPARE(value->minimumValue().toInt(), -720);
    QCOMPARE(value->maximumValue().toInt(), 720);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
}

void TestReversedScrollBar::setTurnedRound_data()
{
    QTest::addColumn<QVariant>("wanted");
    QTest::addColumn<int>("barValue");
    QTest::newRow("top") << QVariant(720) << -720;
    QTest::newRow("below the middle") << QVariant(-45) << 45;
    // 900 turns to −900, which QScrollBar clamps to its minimum of −720.
    QTest::newRow("beyond the top stops there") << QVariant(900) << -720;
    QTest::newRow("as text") << QVariant(QStringLiteral("15")) << -15;
    // Not a number: the bar stays where it was.
    QTest::newRow("not a number") << QVariant(QStringLiteral("up")) << 10;
}

void TestReversedScrollBar::setTurnedRound()
{
    QFETCH(QVariant, wanted);
    QFETCH(int, barValue);
    // Starting at 10 rather than 0 lets the not-a-number row show that the bar kept its place.
    const auto bar = markedBar(10);
    QAccessible::queryAccessibleInterface(bar.get())->valueInterface()->setCurrentValue(wanted);
    QCOMPARE(bar->value(), barValue);
}

void TestReversedScrollBar::increaseRaisesTheQuantity()
{
    const auto bar = markedBar(0);
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(bar.get());
    QAccessibleActionInterface *actions = spoken->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
    actions->doAction(QAccessibleActionInterface::increaseAction());
    // Increase moves the bar towards its minimum, from 0 to −1, so the heard value rises to 1.
    QCOMPARE(bar->value(), -1);
    QCOMPARE(spoken->valueInterface()->currentValue().toInt(), 1);
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    // Two decreases from −1 pass through 0 to 1, which is heard as −1.
    QCOMPARE(bar->value(), 1);
    QCOMPARE(spoken->valueInterface()->currentValue().toInt(), -1);
}

void TestReversedScrollBar::unmarkedBarsReadAsTheyStand()
{
    // The marked bar stays alive beside the plain one, showing that marking one bar does not
    // change how another is read.
    const auto marked = markedBar(0);
    QScrollBar plain(Qt::Vertical);
    plain.setRange(-720, 720);
    plain.setValue(30);
    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&plain);
    QCOMPARE(spoken->valueInterface()->currentValue().toInt(), 30);
    QCOMPARE(spoken->valueInterface()->maximumValue().toInt(), 720);
}

QTEST_MAIN(TestReversedScrollBar)
#include "tst_reversed_scroll_bar.moc"
