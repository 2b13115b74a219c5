// The size asked of Qt on the command line (-qwindowgeometry WxH, given to this test by CTest
// and taken by the application before the test starts) for the first window shown, bounded by
// the largest screen. AMBERLIN_EXPECTED_SIZE says what the window must come to.
#include "support/window_fixture.h"
#include "app/window_sizing.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

class TestFirstWindowSize : public QObject
{
    Q_OBJECT

private slots:
    void sizeAskedOfQtIsBoundedByTheLargestScreen();
};

void TestFirstWindowSize::sizeAskedOfQtIsBoundedByTheLargestScreen()
{
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$"))
                                             .match(qEnvironmentVariable("AMBERLIN_EXPECTED_SIZE"));
    QVERIFY2(size.hasMatch(), "AMBERLIN_EXPECTED_SIZE is not WxH");
    const QSize expected(size.captured(1).toInt(), size.captured(2).toInt());
    MainWindow window;
    window.setMessageBox(std::make_unique<AnsweringBox>());
    window.setBeeper(std::make_unique<CountingBeeper>());
    WindowSizing::showFirst(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.size(), expected);
    // The bound held for the first showing only: the window may still be made larger, and
    // its contents stay at the largest screen's size (1920 x 1200) as for any larger window.
    QCOMPARE(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    window.resize(2500, 1500);
    QCOMPARE(window.size(), QSize(2500, 1500));
    QCOMPARE(window.layoutScale(), 1200.0 / 485);
}

QTEST_MAIN(TestFirstWindowSize)
#include "tst_first_window_size.moc"
