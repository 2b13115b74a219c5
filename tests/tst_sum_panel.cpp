/*
 * Tests the sum panel of the graph window, reached through the wave panel's combine action, which
 * replaces the a, b, c, d wave with y = p sin θ + q cos θ and its single-sine form. type enters
 * text as a user would and presses Return. rendered paints a GraphComposition into an image, so
 * figures can be compared pixel for pixel. The tests check four things. Entering and leaving the
 * mode restores the wave, its boxes and its figure. Typed coefficients become formulas. Refused
 * entries beep and keep the old value. Arrow keys step p and q by halves. Each test counts beeps
 * through its WindowFixture.
 */
#include "plot/combined_picture.h"
#include "plot/graph_header.h"
#include "plot/graph_window.h"
#include "plot/parameter_box.h"
#include "plot/sum_panel.h"
#include "plot/wave_panel.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

namespace {

// Types the text into the box as a user does and presses Enter.
void type(ParameterBox *box, const QString &text)
{
    box->setFocus();
    // Selecting all and deleting first makes the typed text replace the box's old text instead of
    // adding to it.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar c : text) {
        // ASCII characters go as key clicks; others, such as √, π or full-width digits, are
        // committed one at a time through an input method event.
        if (c.unicode() < 0x80) {
            QTest::keyClick(box, c.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QApplication::sendEvent(box, &commit);
        }
    }
    // Return commits the entry; typedCoefficientsAreTaken counts exactly one changed signal after
    // it.
    QTest::keyClick(box, Qt::Key_Return);
}

QImage rendered(const GraphComposition &composition, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    composition.paint(painter);
    return image;
}

} // namespace

class TestSumPanel : public QObject
{
    Q_OBJECT

private slots:
    void modeKeepsTheWave_data();
    void modeKeepsTheWave();
    void typedCoefficientsAreTaken_data();
    void typedCoefficientsAreTaken();
    void refusalsBeepAndKeepTheOldValue_data();
    void refusalsBeepAndKeepTheOldValue();
    void arrowKeysStepByHalves();
};

void TestSumPanel::modeKeepsTheWave_data()
{
    QTest::addColumn<QStringList>("abcd");
    QTest::addColumn<bool>("withCosine");
    QTest::newRow("plain") << QStringList{"1", "1", "0", "0"} << false;
    QTest::newRow("moved") << QStringList{"2", "2", "-π/3", "1"} << false;
    // Checking the cosine box beside the wave means leaving the mode must restore alongside as
    // well.
    QTest::newRow("moved beside cos") << QStringList{"-1/2", "1/2", "π/6", "-3"} << true;
}

void TestSumPanel::modeKeepsTheWave()
{
    QFETCH(QStringList, abcd);
    QFETCH(bool, withCosine);
    WindowFixture f;
    f.lesson().setValuesShown(true);
    GraphWindow *graph = f.window.graphWindow();
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    WavePanel *panel = graph->wavePanel();
    QLabel *reading = graph->header()->valueLabel();
    QVERIFY(reading->isVisible());
    const Wave::Parameter parameters[] = {Wave::Parameter::A, Wave::Parameter::B,
                                          Wave::Parameter::C, Wave::Parameter::D};
    for (int i = 0; i < 4; ++i)
        QVERIFY(panel->enter(parameters[i], abcd[i]));
    if (withCosine)
        panel->alongsideBox(Function::Cosine)->setChecked(true);
    // Options, box texts and figure are saved here so that leaving the mode can be compared
    // against them.
    const GraphOptions before = graph->options();
    QStringList shown;
    for (const Wave::Parameter parameter : parameters)
        shown << panel->box(parameter)->text();
    const QImage waveFigure = rendered(graph->composition(QSize(600, 300)), QSize(600, 300));

    QSignalSpy changed(panel, &WavePanel::changed);
    panel->combineAction()->trigger();
    QCOMPARE(changed.count(), 1);
    QVERIFY(graph->options().combining);
    QVERIFY(panel->sumPanel()->isVisible());
    QVERIFY(!panel->box(Wave::Parameter::A)->isVisible());
    // In combined mode the a box and the reset button are hidden.
    QVERIFY(!panel->resetButton()->isVisible());
    // The wave's y is no curve's on the combined figure: the header reads θ alone.
    QVERIFY(!reading->isVisible());
    // The figure is the combined one, and the description says its formula.
    QImage combinedFigure(600, 300, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&combinedFigure);
        painter.setClipRect(QRectF(0, 0, 600, 300));
        // The expected figure is drawn from a default CombinedWave, so the panel must open on the
        // default pair.
        drawCombinedGraph(painter, QRectF(0, 0, 600, 300), CombinedWave());
    }
    const QImage shownFigure = rendered(graph->composition(QSize(600, 300)), QSize(600, 300));
    QCOMPARE(shownFigure, combinedFigure);
    // Default p 1 and q √3 are heard as the opening words of the description.
    QVERIFY2(graph->accessibleDescription().startsWith(
                 QStringLiteral("三角関数の合成、y イコール サイン シータ プラス ルート3")),
             qPrintable(graph->accessibleDescription()));
    // The q box carries the same description, so the formula is heard from the box too.
    QCOMPARE(panel->sumPanel()->box(SumPanel::Coefficient::Q)->accessibleDescription(),
             graph->accessibleDescription());

    // Changing p and leaving the mode puts back the wave as it was, boxes and figure.
    type(panel->sumPanel()->box(SumPanel::Coefficient::P), QStringLiteral("3"));
    QCOMPARE(graph->options().combined.p().value, 3.0);
    panel->combineAction()->trigger();
    QVERIFY(!graph->options().combining);
    QVERIFY(graph->options().wave == before.wave);
    QCOMPARE(graph->options().alongside, before.alongside);
    QVERIFY(!panel->sumPanel()->isVisible());
    QVERIFY(panel->box(Wave::Parameter::A)->isVisible());
    QVERIFY(reading->isVisible());
    // Box texts come back exactly as shown before, for example −π/3 in the moved row.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(panel->box(parameters[i])->text(), shown[i]);
    QCOMPARE(rendered(graph->composition(QSize(600, 300)), QSize(600, 300)), waveFigure);
    // And the pair is kept for the next time.
    panel->combineAction()->trigger();
    // Re-entering the mode shows p still at 3, the value typed before leaving.
    QCOMPARE(panel->sumPanel()->box(SumPanel::Coefficient::P)->text(), QStringLiteral("3"));
}

void TestSumPanel::typedCoefficientsAreTaken_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("formula");
    // p √3 beside the default q √3 gives amplitude √(3 + 3) = √6 and angle π/4.
    QTest::newRow("p √3") << int(SumPanel::Coefficient::P) << "√3" << "√3"
                          << "y = √3 sin θ + √3 cos θ = √6 sin(θ + π/4)";
    // The word ルート is read as a root and shown as √; an angle with no standard form is written α.
    QTest::newRow("q 2√3 in words") << int(SumPanel::Coefficient::Q) << "2ルート3" << "2√3"
                                    << "y = sin θ + 2√3 cos θ = √13 sin(θ + α)";
    // The ASCII hyphen is shown as U+2212; p −1 with q √3 gives amplitude 2 and angle 2π/3.
    QTest::newRow("p −1") << int(SumPanel::Coefficient::P) << "-1" << "−1"
                          << "y = −sin θ + √3 cos θ = 2 sin(θ + 2π/3)";
    // Full-width digits and slash are read as 1/2; amplitude √(1 + 1/4) = √5/2.
    QTest::newRow("q 1/2 full width") << int(SumPanel::Coefficient::Q) << "１／２" << "1/2"
                                      << "y = sin θ + (1/2) cos θ = (√5/2) sin(θ + α)";
    // p 0 drops the sine term: √3 cos θ = √3 sin(θ + π/2).
    QTest::newRow("p 0") << int(SumPanel::Coefficient::P) << "0" << "0"
                         << "y = √3 cos θ = √3 sin(θ + π/2)";
}

void TestSumPanel::typedCoefficientsAreTaken()
{
    QFETCH(int, which);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, formula);
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    WavePanel *panel = graph->wavePanel();
    panel->combineAction()->trigger();
    QSignalSpy changed(panel, &WavePanel::changed);
    ParameterBox *box = panel->sumPanel()->box(SumPanel::Coefficient(which));
    type(box, text);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(box->text(), shown);
    QCOMPARE(graph->options().combined.formula(), formula);
    QCOMPARE(f.beeper->beeps, 0);
}

void TestSumPanel::refusalsBeepAndKeepTheOldValue_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("p unreadable") << int(SumPanel::Coefficient::P) << "x"
                                  << "「x」は p の値として読めません";
    QTest::newRow("q an angle") << int(SumPanel::Coefficient::Q) << "π/3"
                                << "「π/3」は q の値として読めません";
    // 4√7 is √112, about 10.58, which is past 10.
    QTest::newRow("q past 10") << int(SumPanel::Coefficient::Q) << "4√7"
                               << "q は −10 から 10 までです";
    // This row is refused only because p was set to 0 beforehand.
    QTest::newRow("q 0 beside p 0") << int(SumPanel::Coefficient::Q) << "0"
                                    << "p と q の両方を 0 にはできません";
}

void TestSumPanel::refusalsBeepAndKeepTheOldValue()
{
    QFETCH(int, which);
    QFETCH(QString, text);
    QFETCH(QString, message);
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    WavePanel *panel = graph->wavePanel();
    panel->combineAction()->trigger();
    SumPanel *sum = panel->sumPanel();
    // p is set to 0 first so that the q 0 row meets the rule that p and q may not both be 0.
    QVERIFY(sum->enter(SumPanel::Coefficient::P, QStringLiteral("0")));
    const GraphOptions before = graph->options();
    QSignalSpy changed(panel, &WavePanel::changed);
    ParameterBox *box = sum->box(SumPanel::Coefficient(which));
    const QString oldText = box->text();
    type(box, text);
    // Exactly one beep is expected per refused entry.
    QCOMPARE(f.beeper->beeps, 1);
    QCOMPARE(changed.count(), 0);
    // The whole options value is compared, so no part may change on a refusal.
    QVERIFY(graph->options() == before);
    QCOMPARE(box->text(), oldText);
    QCOMPARE(sum->message(), message);
    // The message is also put into the box's accessible description, so a screen reader hears why
    // the entry was refused.
    QCOMPARE(box->accessibleDescription(), message);
}

void TestSumPanel::arrowKeysStepByHalves()
{
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    WavePanel *panel = graph->wavePanel();
    panel->combineAction()->trigger();
    ParameterBox *q = panel->sumPanel()->box(SumPanel::Coefficient::Q);
    // √3 is off the grid of halves: up goes to 2, down from there to 3/2.
    QTest::keyClick(q, Qt::Key_Up);
    // From √3, about 1.73, the next half up is 2.
    QCOMPARE(q->text(), QStringLiteral("2"));
    QTest::keyClick(q, Qt::Key_Down);
    // Halves are shown as fractions, so 1.5 appears as 3/2.
    QCOMPARE(q->text(), QStringLiteral("3/2"));
    // Amplitude √(1 + 9/4) = √13/2.
    QCOMPARE(graph->options().combined.formula(),
             QStringLiteral("y = sin θ + (3/2) cos θ = (√13/2) sin(θ + α)"));
    // p passes 0 while q is not 0, and over it once q is 0.
    ParameterBox *p = panel->sumPanel()->box(SumPanel::Coefficient::P);
    QTest::keyClick(p, Qt::Key_Down);
    QTest::keyClick(p, Qt::Key_Down);
    // p starts at 1, so two steps down go 1, then 1/2, then 0, which is allowed because q is 3/2.
    QCOMPARE(p->text(), QStringLiteral("0"));
    QCOMPARE(f.beeper->beeps, 0);
}

QTEST_MAIN(TestSumPanel)
#include "tst_sum_panel.moc"
