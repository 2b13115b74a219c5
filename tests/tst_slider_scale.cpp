#include "plot/slider_scale.h"
#include "plot/wave.h"

#include <QTest>

#include <numbers>

namespace {

// The graph's sliders: a, b and d by tenths held at the halves, c by π/12 held at π/6.
SliderScale tenths(double most)
{
    return SliderScale(1, 10, 5, -most, most);
}

SliderScale twelfthsOfPi(double most = 2 * std::numbers::pi)
{
    return SliderScale(std::numbers::pi, 12, 2, -most, most);
}

SliderScale scaleOf(Wave::Parameter parameter)
{
    // At the box's own limits, the widest a slider could reach.
    switch (parameter) {
    case Wave::Parameter::A:
        return tenths(Wave::kMaxA);
    case Wave::Parameter::B:
        return tenths(Wave::kMaxB);
    case Wave::Parameter::C:
        return twelfthsOfPi(Wave::kMaxC);
    case Wave::Parameter::D:
        break;
    }
    return tenths(Wave::kMaxD);
}

bool accepted(Wave::Parameter parameter, double value)
{
    return Wave::check(parameter, value) == Wave::Verdict::Accepted;
}

} // namespace

// The slider counts tenths of a step; a value is always a whole step, and a position near a
// snap point is drawn to it.
class TestSliderScale : public QObject
{
    Q_OBJECT

private slots:
    void snaps_data();
    void snaps();
    void stepsAreTheValuesTyped_data();
    void stepsAreTheValuesTyped();
    void refusedValuesArePassedOver_data();
    void refusedValuesArePassedOver();
    void noPositionReachesARefusedValue_data();
    void noPositionReachesARefusedValue();
};

void TestSliderScale::snaps_data()
{
    QTest::addColumn<bool>("angle");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("step");
    QTest::newRow("a tenth on its own") << false << 73 << 7;
    QTest::newRow("below a half, drawn up to it") << false << 46 << 5;
    QTest::newRow("above a half, drawn down to it") << false << 54 << 5;
    QTest::newRow("a tenth beside a half keeps its place") << false << 43 << 4;
    QTest::newRow("the tenth after a half") << false << 57 << 6;
    QTest::newRow("near a whole number") << false << 104 << 10;
    QTest::newRow("below zero") << false << -148 << -15;
    QTest::newRow("π/12 on its own") << true << 10 << 1;
    QTest::newRow("between π/12 and π/6, drawn to π/6") << true << 15 << 2;
    QTest::newRow("past π/6, still drawn to it") << true << 25 << 2;
    QTest::newRow("π/4 on its own") << true << 29 << 3;
    QTest::newRow("near −π/2") << true << -55 << -6;
}

void TestSliderScale::snaps()
{
    QFETCH(bool, angle);
    QFETCH(int, position);
    QFETCH(int, step);
    const SliderScale scale = angle ? twelfthsOfPi() : tenths(5);
    QCOMPARE(scale.stepAt(position), step);
    // A whole step stands where its value does.
    QCOMPARE(scale.positionOf(scale.stepValue(step)), step * SliderScale::kFine);
}

void TestSliderScale::stepsAreTheValuesTyped_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value");
    QTest::newRow("0.3") << 30 << 0.3;
    QTest::newRow("0.7") << 70 << 0.7;
    QTest::newRow("−2.3") << -230 << -2.3;
    QTest::newRow("9.9") << 990 << 9.9;
}

void TestSliderScale::stepsAreTheValuesTyped()
{
    // The value is the double a box reads from the same digits, not 3 × 0.1.
    QFETCH(int, position);
    QFETCH(double, value);
    QCOMPARE(tenths(10).valueAt(position), value);
}

void TestSliderScale::refusedValuesArePassedOver_data()
{
    QTest::addColumn<int>("parameter");
    // In the slider's own positions: tenths of a step.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("value");
    QTest::newRow("a up through 0") << int(Wave::Parameter::A) << 0 << 1 << 0.1;
    QTest::newRow("a down through 0") << int(Wave::Parameter::A) << 0 << -1 << -0.1;
    QTest::newRow("a still at 0 goes up") << int(Wave::Parameter::A) << 0 << 0 << 0.1;
    QTest::newRow("a drawn down to 0") << int(Wave::Parameter::A) << 4 << -1 << -0.1;
    QTest::newRow("b up through 0") << int(Wave::Parameter::B) << -3 << 1 << 0.1;
    QTest::newRow("b down through 0") << int(Wave::Parameter::B) << 2 << -1 << -0.1;
    QTest::newRow("c takes 0") << int(Wave::Parameter::C) << 3 << 1 << 0.0;
    QTest::newRow("d takes 0") << int(Wave::Parameter::D) << -3 << -1 << 0.0;
    QTest::newRow("a at its top") << int(Wave::Parameter::A) << 500 << 1 << 5.0;
    QTest::newRow("b at its bottom") << int(Wave::Parameter::B) << -500 << -1 << -5.0;
}

void TestSliderScale::refusedValuesArePassedOver()
{
    QFETCH(int, parameter);
    const auto which = Wave::Parameter(parameter);
    QFETCH(int, position);
    QFETCH(int, direction);
    QFETCH(double, value);
    const std::optional<double> taken = scaleOf(which).accepted(
        position, direction, [which](double v) { return accepted(which, v); });
    QVERIFY(taken.has_value());
    QCOMPARE(*taken, value);
}

void TestSliderScale::noPositionReachesARefusedValue_data()
{
    QTest::addColumn<int>("parameter");
    QTest::newRow("a") << int(Wave::Parameter::A);
    QTest::newRow("b") << int(Wave::Parameter::B);
    QTest::newRow("c") << int(Wave::Parameter::C);
    QTest::newRow("d") << int(Wave::Parameter::D);
}

void TestSliderScale::noPositionReachesARefusedValue()
{
    // From every position of the slider, moving either way, the value taken is one the box
    // takes too; and the ends are the box's own limits.
    QFETCH(int, parameter);
    const auto which = Wave::Parameter(parameter);
    const SliderScale scale = scaleOf(which);
    const auto rule = [which](double v) { return accepted(which, v); };
    for (int position = scale.firstPosition(); position <= scale.lastPosition(); ++position) {
        for (int direction : {-1, 1}) {
            const std::optional<double> taken = scale.accepted(position, direction, rule);
            QVERIFY(taken.has_value());
            QVERIFY2(rule(*taken), qPrintable(QString::number(*taken)));
        }
    }
    QVERIFY(!rule(scale.stepValue(scale.lastPosition() / SliderScale::kFine + 1)));
    QVERIFY(!rule(scale.stepValue(scale.firstPosition() / SliderScale::kFine - 1)));
}

QTEST_GUILESS_MAIN(TestSliderScale)
#include "tst_slider_scale.moc"
