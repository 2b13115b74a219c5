/*
 * Drives the wave panel of the graph window as a user would: typed entries, including full-width
 * and input-method characters, arrow-key steps, the reset button and the alongside check boxes,
 * plus the panel's place in the window. Most tests use a WindowFixture, whose beeper counts
 * refusals, and show the graph window before typing so key and focus events reach the boxes. Two
 * tests then check pixels: the moving point and the drawn maximum must land where GraphGeometry's
 * layout predicts, in logical coordinates after dividing by the device pixel ratio.
 */
#include "lesson/lesson.h"
#include "platform/colours.h"
#include "plot/graph_geometry.h"
#include "plot/graph_picture.h"
#include "plot/graph_header.h"
#include "plot/graph_window.h"
#include "plot/parameter_box.h"
#include "plot/wave_panel.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// Types the text into the box as a user does and presses Enter.
void type(ParameterBox *box, const QString &text)
{
    // Focus, select all and Delete empty the box first, so the typed text replaces the old value
    // instead of being appended to it.
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    // Characters beyond ASCII arrive as an input method commits them.
    for (const QChar c : text) {
        // Only ASCII characters can go through a key click as a char. Characters such as π or
        // full-width digits are committed as an input method event instead.
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(box, &commit);
        }
    }
    // Return commits the entry; the tests expect one changed signal for the whole entry, not one
    // per key.
    QTest::keyClick(box, Qt::Key_Return);
}

bool isCurveInk(QRgb pixel)
{
    // The moved curve is drawn in the axes' near-black; its antialiased edge is grey.
    return qRed(pixel) < 100 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

} // namespace

class TestWavePanel : public QObject
{
    Q_OBJECT

private slots:
    void typedValuesAreTaken_data();
    void typedValuesAreTaken();
    void refusalsBeepAndKeepTheOldValue_data();
    void refusalsBeepAndKeepTheOldValue();
    void arrowKeysStepOverZero();
    void resetPutsThePlainCurveBack();
    void alongsideFollowsTheChosenFunction();
    void panelTakesItsHeightFromTheFigure();
    void windowShowsTheWave();
    void renderedMaximumWhereTheGeometryPredicts_data();
    void renderedMaximumWhereTheGeometryPredicts();
};

void TestWavePanel::typedValuesAreTaken_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a 2") << int(Wave::Parameter::A) << "2" << 2.0 << "2";
    QTest::newRow("a -3/2") << int(Wave::Parameter::A) << "-3/2" << -1.5 << "−3/2";
    // Full-width digits and slash are read as 1/2 and shown in ASCII.
    QTest::newRow("b 1/2 full width") << int(Wave::Parameter::B) << "１／２" << 0.5 << "1/2";
    QTest::newRow("c -2π/3") << int(Wave::Parameter::C) << "-2π/3" << -2 * kPi / 3 << "−2π/3";
    QTest::newRow("c pi/6") << int(Wave::Parameter::C) << "pi/6" << kPi / 6 << "π/6";
    // A decimal entry is shown back as a fraction when it is one: 0.25 becomes 1/4.
    QTest::newRow("d 0.25") << int(Wave::Parameter::D) << "0.25" << 0.25 << "1/4";
    // Taken, so shown as itself: never as the 0 that a refuses.
    QTest::newRow("a 0.00001") << int(Wave::Parameter::A) << "0.00001" << 0.00001 << "0.00001";
    // Tiny values that are accepted keep their decimal text, with the minus sign shown as U+2212.
    QTest::newRow("c -0.0004") << int(Wave::Parameter::C) << "-0.0004" << -0.0004 << "−0.0004";
}

void TestWavePanel::typedValuesAreTaken()
{
    QFETCH(int, parameter);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, shown);
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    WavePanel *panel = graph->wavePanel();
    QSignalSpy changed(panel, &WavePanel::changed);
    ParameterBox *box = panel->box(Wave::Parameter(parameter));
    type(box, text);
    QCOMPARE(changed.count(), 1);
    // Tolerance rather than equality, because values involving π are computed from the text.
    QVERIFY(std::abs(graph->options().wave.get(Wave::Parameter(parameter)) - value) < 1e-12);
    QCOMPARE(box->text(), shown);
    QCOMPARE(f.beeper->beeps, 0);
    QCOMPARE(panel->message(), QString());
}

void TestWavePanel::refusalsBeepAndKeepTheOldValue_data()
{
    QTest::addColumn<int>("parameter");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("a 0") << int(Wave::Parameter::A) << "0" << "a を 0 にはできません";
    // 0/5 reads as a number and evaluates to zero, so it must be refused as zero, not as
    // unreadable.
    QTest::newRow("b 0") << int(Wave::Parameter::B) << "0/5" << "b を 0 にはできません";
    QTest::newRow("a 11") << int(Wave::Parameter::A) << "11"
                          << "a は −10 から 10 まで (0 を除く) です";
    QTest::newRow("b 1/20") << int(Wave::Parameter::B) << "1/20"
                            << "b の大きさは 0.1 から 10 までです";
    QTest::newRow("c 5π") << int(Wave::Parameter::C) << "5π" << "c は −4π から 4π までです";
    QTest::newRow("d -12") << int(Wave::Parameter::D) << "-12" << "d は −10 から 10 までです";
    QTest::newRow("d unreadable") << int(Wave::Parameter::D) << "x"
                                  << "「x」は d の値として読めません";
    // π is readable for c, but the rows expect a to refuse it as unreadable.
    QTest::newRow("a with pi") << int(Wave::Parameter::A) << "π"
                               << "「π」は a の値として読めません";
}

void TestWavePanel::refusalsBeepAndKeepTheOldValue()
{
    QFETCH(int, parameter);
    QFETCH(QString, text);
    QFETCH(QString, message);
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    WavePanel *panel = graph->wavePanel();
    // Moving every parameter off its default first means a refusal that fell back to defaults
    // would be caught by the comparison with before.
    QVERIFY(panel->enter(Wave::Parameter::A, QStringLiteral("2")));
    QVERIFY(panel->enter(Wave::Parameter::B, QStringLiteral("3")));
    QVERIFY(panel->enter(Wave::Parameter::C, QStringLiteral("π/4")));
    QVERIFY(panel->enter(Wave::Parameter::D, QStringLiteral("-1")));
    const GraphOptions before = graph->options();
    QSignalSpy changed(panel, &WavePanel::changed);
    ParameterBox *box = panel->box(Wave::Parameter(parameter));
    const QString oldText = box->text();
    type(box, text);
    QCOMPARE(f.beeper->beeps, 1);
    QCOMPARE(changed.count(), 0);
    // The whole option set must stay unchanged, not just the edited parameter.
    QVERIFY(graph->options() == before);
    QCOMPARE(box->text(), oldText);
    // Written beside the boxes and heard as the box's description.
    QCOMPARE(panel->message(), message);
    QCOMPARE(box->accessibleDescription(), message);
}

void TestWavePanel::arrowKeysStepOverZero()
{
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    WavePanel *panel = graph->wavePanel();
    ParameterBox *a = panel->box(Wave::Parameter::A);
    // 1 → 0.5 → (0 is passed over) −0.5.
    QTest::keyClick(a, Qt::Key_Down);
    QCOMPARE(graph->options().wave.a, 0.5);
    QTest::keyClick(a, Qt::Key_Down);
    QCOMPARE(graph->options().wave.a, -0.5);
    // The new value is shown as a fraction with a true minus sign.
    QCOMPARE(a->text(), QStringLiteral("−1/2"));
    ParameterBox *c = panel->box(Wave::Parameter::C);
    // Starting from c = 0, two Up steps reach π/6, so each step here is π/12.
    QTest::keyClick(c, Qt::Key_Up);
    QTest::keyClick(c, Qt::Key_Up);
    QCOMPARE(c->text(), QStringLiteral("π/6"));
    ParameterBox *d = panel->box(Wave::Parameter::D);
    // From d = 0, one Down step gives −0.5.
    QTest::keyClick(d, Qt::Key_Down);
    QCOMPARE(graph->options().wave.d, -0.5);
    // At the end of the range the step is refused with a beep.
    QVERIFY(panel->enter(Wave::Parameter::D, QStringLiteral("10")));
    // d is already at its maximum of 10, so Up must leave it there and add exactly one beep.
    QTest::keyClick(d, Qt::Key_Up);
    QCOMPARE(graph->options().wave.d, 10.0);
    QCOMPARE(f.beeper->beeps, 1);
}

void TestWavePanel::resetPutsThePlainCurveBack()
{
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    WavePanel *panel = graph->wavePanel();
    QVERIFY(panel->enter(Wave::Parameter::A, QStringLiteral("2")));
    QVERIFY(panel->enter(Wave::Parameter::C, QStringLiteral("-π/3")));
    // The refused entry leaves a message; the reset must also clear it, as checked below.
    QVERIFY(!panel->enter(Wave::Parameter::B, QStringLiteral("0")));
    QTest::mouseClick(panel->resetButton(), Qt::LeftButton);
    QVERIFY(graph->options().wave.isPlain());
    QCOMPARE(panel->box(Wave::Parameter::A)->text(), QStringLiteral("1"));
    QCOMPARE(panel->box(Wave::Parameter::B)->text(), QStringLiteral("1"));
    QCOMPARE(panel->box(Wave::Parameter::C)->text(), QStringLiteral("0"));
    QCOMPARE(panel->box(Wave::Parameter::D)->text(), QStringLiteral("0"));
    QCOMPARE(panel->message(), QString());
    QCOMPARE(panel->resetButton()->text(), QStringLiteral("元に戻す"));
}

void TestWavePanel::alongsideFollowsTheChosenFunction()
{
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    WavePanel *panel = graph->wavePanel();
    QCheckBox *sine = panel->alongsideBox(Function::Sine);
    QCheckBox *cosine = panel->alongsideBox(Function::Cosine);
    // The lesson's own function, sine at the start, has its box ticked and locked, so it cannot be
    // unticked; the other can be ticked.
    QVERIFY(sine->isChecked() && !sine->isEnabled());
    QVERIFY(!cosine->isChecked() && cosine->isEnabled());
    QTest::mouseClick(cosine, Qt::LeftButton);
    QCOMPARE(graph->options().alongside, QList<Function>{Function::Cosine});
    // Changing the lesson's function moves the lock to cosine, and the earlier cosine choice does
    // not survive as a tick on sine.
    f.lesson().setFunction(Function::Cosine);
    QVERIFY(cosine->isChecked() && !cosine->isEnabled());
    QVERIFY(!sine->isChecked() && sine->isEnabled());
}

void TestWavePanel::panelTakesItsHeightFromTheFigure()
{
    Lesson lesson;
    GraphWindow w(&lesson);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect panel = w.wavePanel()->geometry();
    // The panel fills the bottom edge and the full width of the window.
    QCOMPARE(panel.bottom(), w.rect().bottom());
    QCOMPARE(panel.width(), w.width());
    // The figure lies between the band of controls above and the panel.
    const int band = w.header()->height();
    // The figure takes what is left between the header band and the panel.
    QCOMPARE(w.figureRect(), QRect(0, band, w.width(), w.height() - band - panel.height()));
}

void TestWavePanel::windowShowsTheWave()
{
    Lesson lesson;
    lesson.setAngle(40);
    GraphWindow w(&lesson);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    GraphOptions options;
    options.wave = Wave{2, 2, -kPi / 3, 1};
    options.alongside = {Function::Cosine};
    // Setting options through the panel must reach the window's options unchanged.
    w.wavePanel()->setOptions(options);
    QVERIFY(w.options() == options);
    // After a step of the angle the window's point stands on the wave: at θ = 41°,
    // y = 2 sin(82° − 60°) + 1.
    lesson.setAngle(41);
    // The prediction is made at angle 41 in the figure's own coordinates, matching what the window
    // draws.
    const QRect figure = w.figureRect();
    const GraphGeometry::Layout l = GraphGeometry::layout(QRectF(QPointF(0, 0), figure.size()),
                                                          Function::Sine, 41, options.wave);
    const QPointF predicted = l.toPlot(41, 2 * std::sin(22 * kPi / 180) + 1);
    // Averages the pixel centres of strong red, taken right of the plot's left edge, and divides
    // by the device pixel ratio to get logical coordinates; the point passes if it lies within 1
    // pixel of the prediction.
    const auto pointAtPrediction = [&] {
        const QImage shown = w.grab(figure).toImage().convertToFormat(QImage::Format_RGB32);
        const double ratio = shown.devicePixelRatio();
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = int(l.plotLeft * ratio); x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                if (qRed(p) > 220 && qGreen(p) < 40 && qBlue(p) < 40) {
                    sx += x + 0.5;
                    sy += y + 0.5;
                    ++n;
                }
            }
        }
        return n > 0 && std::abs(sx / n / ratio - predicted.x()) < 1.0
               && std::abs(sy / n / ratio - predicted.y()) < 1.0;
    };
    // Retries until the window has repainted after the angle step or the timeout ends.
    QTRY_VERIFY(pointAtPrediction());
    // The cosine beside it has its own point, in its own colour, on its own curve.
    const QImage shown = w.grab(figure).toImage();
    const QPointF cosine = l.toPlot(41, 2 * std::cos(22 * kPi / 180) + 1);
    // A single pixel at the centre of the cosine's point must be exactly the alongside cosine
    // colour.
    QCOMPARE(shown.pixel((cosine * shown.devicePixelRatio()).toPoint()),
             QColor(Colours::kAlongsideCosine).rgb());
}

void TestWavePanel::renderedMaximumWhereTheGeometryPredicts_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("peak"); // θ of a maximum, in degrees
    QTest::addColumn<double>("from"); // the columns searched
    QTest::addColumn<double>("to");
    // 2θ − 60° = 90°: θ = 75°, y = 3.
    QTest::newRow("2 sin(2θ − π/3) + 1") << 2.0 << 2.0 << -kPi / 3 << 1.0 << 75.0 << 30.0 << 120.0;
    // θ/2 + 45° = 90°: θ = 90°, y = 0.5 − 1.
    QTest::newRow("(1/2) sin(θ/2 + π/4) − 1") << 0.5 << 0.5 << kPi / 4 << -1.0 << 90.0 << -90.0
                                              << 400.0;
    // −sin(3θ): the top where 3θ = 270°, θ = 90°, y = 1 + 2.
    QTest::newRow("−sin 3θ + 2") << -1.0 << 3.0 << 0.0 << 2.0 << 90.0 << 60.0 << 120.0;
}

void TestWavePanel::renderedMaximumWhereTheGeometryPredicts()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, d);
    QFETCH(double, peak);
    QFETCH(double, from);
    QFETCH(double, to);
    const QSize size(900, 485);
    GraphOptions options;
    options.wave = Wave{a, b, c, d};
    QImage image(size, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        drawGraph(painter, QRectF(QPointF(0, 0), size), Function::Sine, 0, options);
    }
    const GraphGeometry::Layout l =
        GraphGeometry::layout(QRectF(QPointF(0, 0), size), Function::Sine, 0, options.wave);
    // The maximum of a·sin(bθ + c) + d is d + |a|; in the first row that is 1 + 2 = 3 at θ = 75°.
    const QPointF predicted = l.toPlot(peak, d + std::abs(a));
    // The highest ink of the curve over the columns searched, away from the marks' labels:
    // only the moved curve is near-black there.
    int left = int(std::ceil(l.toPlot(from, 0).x()));
    int right = int(std::floor(l.toPlot(to, 0).x()));
    int top = image.height();
    double sumX = 0;
    int n = 0;
    QStringList found;
    // Below the formula, which stands in the plot's top band.
    for (int y = int(l.top() + 1.6 * l.labelPixels); y < int(l.bottom()) && n == 0; ++y) {
        // The θ axis and its ticks are black too.
        if (std::abs(y + 0.5 - l.centre.y()) < 8 * l.scale)
            continue;
        for (int x = left; x <= right; ++x) {
            // θ is taken at the column's centre, hence the half pixel.
            const double theta = l.range.first + (x + 0.5 - l.plotLeft) / l.degreeWidth();
            // The y axis at θ = 0 is black as well.
            if (std::abs(theta) * l.degreeWidth() < 3)
                continue;
            // Every matching pixel of that first row is recorded; their mean column gives the
            // peak's x.
            if (isCurveInk(image.pixel(x, y))) {
                top = y;
                found.append(QString::number(x));
                sumX += x + 0.5;
                ++n;
            }
        }
    }
    QVERIFY(n > 0);
    // A flat top spanning several columns is averaged to its middle and compared within 2 pixels.
    const double x = sumX / n;
    QVERIFY2(std::abs(x - predicted.x()) <= 2.0,
             qPrintable(QStringLiteral("peak at x %1, predicted %2, row %3: %4")
                            .arg(x)
                            .arg(predicted.x())
                            .arg(top)
                            .arg(found.join(QLatin1Char(' ')))));
    // The line's half width lies above its centre.
    QVERIFY2(std::abs(top + 0.5 - predicted.y()) <= 2.0,
             qPrintable(QStringLiteral("top at y %1, predicted %2").arg(top).arg(predicted.y())));
}

QTEST_MAIN(TestWavePanel)
#include "tst_wave_panel.moc"
