#include "lesson/lesson.h"
#include "plot/graph_window.h"
#include "plot/kept_curves.h"
#include "plot/wave_panel.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <QToolButton>

// 「残す」 and 「消す」 in the graph window, and the choice to draw the functions beside the
// curve unshifted: what they keep, what they refuse and say why, and what a screen reader
// hears of them.
class TestKeptCurves : public QObject
{
    Q_OBJECT

private slots:
    void keepsUpToFourAndClears();
    void keptCurvesAreHeard();
    void unshiftedChoiceSaysTheOverlap_data();
    void unshiftedChoiceSaysTheOverlap();
};

namespace {

GraphWindow *shownGraph(WindowFixture &f)
{
    GraphWindow *graph = f.window.graphWindow();
    graph->showBeside(&f.window);
    return graph;
}

} // namespace

void TestKeptCurves::keepsUpToFourAndClears()
{
    WindowFixture f;
    GraphWindow *graph = shownGraph(f);
    WavePanel *panel = graph->wavePanel();
    QAction *keep = graph->keepAction();
    QAction *clear = graph->clearKeptAction();
    auto *keepButton = panel->findChild<QToolButton *>(QStringLiteral("keepCurveButton"));
    auto *clearButton = panel->findChild<QToolButton *>(QStringLiteral("clearKeptCurvesButton"));
    QVERIFY(keepButton && clearButton);
    QVERIFY(panel->spokenControls().contains(keepButton));
    QVERIFY(keep->isEnabled());
    QVERIFY(!clear->isEnabled());

    QTest::mouseClick(keepButton, Qt::LeftButton);
    QCOMPARE(graph->keptCurves()->curves(), (QList<KeptCurve>{{Function::Sine, Wave{}}}));
    // The same curve again is refused, saying why, until the wave changes.
    QVERIFY(!keep->isEnabled());
    QCOMPARE(keepButton->toolTip(), KeptCurves::refusal(KeptCurves::Verdict::AlreadyKept));
    QVERIFY(clear->isEnabled());

    const QString as[] = {QStringLiteral("2"), QStringLiteral("1/2"), QStringLiteral("-1")};
    for (const QString &a : as) {
        QVERIFY(panel->enter(Wave::Parameter::A, a));
        QVERIFY(keep->isEnabled());
        keep->trigger();
    }
    QCOMPARE(graph->keptCurves()->curves().size(), KeptCurve::kMax);
    QCOMPARE(graph->keptCurves()->curves().constLast(),
             (KeptCurve{Function::Sine, Wave{-1, 1, 0, 0}}));
    // A fifth is refused: a new wave may not be kept until some are cleared.
    QVERIFY(panel->enter(Wave::Parameter::A, QStringLiteral("3")));
    QVERIFY(!keep->isEnabled());
    QCOMPARE(keepButton->toolTip(), KeptCurves::refusal(KeptCurves::Verdict::Full));
    keep->trigger();
    QCOMPARE(graph->keptCurves()->curves().size(), KeptCurve::kMax);
    // Another function is another curve: the cosine of the same wave is kept after 「消す」.
    QTest::mouseClick(clearButton, Qt::LeftButton);
    QVERIFY(graph->keptCurves()->curves().isEmpty());
    QVERIFY(!clear->isEnabled());
    QVERIFY(keep->isEnabled());
    keep->trigger();
    f.lesson().setFunction(Function::Cosine);
    QVERIFY(keep->isEnabled());
    keep->trigger();
    QCOMPARE(graph->keptCurves()->curves(),
             (QList<KeptCurve>{{Function::Sine, Wave{3, 1, 0, 0}},
                               {Function::Cosine, Wave{3, 1, 0, 0}}}));
    // Kept curves are the graph's: every figure of it draws them.
    QCOMPARE(graph->options().kept, graph->keptCurves()->curves());
    graph->close();
}

void TestKeptCurves::keptCurvesAreHeard()
{
    WindowFixture f;
    GraphWindow *graph = shownGraph(f);
    WavePanel *panel = graph->wavePanel();
    QVERIFY(panel->enter(Wave::Parameter::A, QStringLiteral("2")));
    graph->keepAction()->trigger();
    QVERIFY(panel->enter(Wave::Parameter::A, QStringLiteral("1")));
    QVERIFY(panel->enter(Wave::Parameter::B, QStringLiteral("2")));
    graph->keepAction()->trigger();
    const QString kept = QStringLiteral(
        "残した曲線 y イコール 2 サイン シータ、y イコール サイン 2シータ");
    QVERIFY2(graph->accessibleDescription().contains(kept),
             qPrintable(graph->accessibleDescription()));
    // Where the keyboard is too: on the button that kept them.
    for (QWidget *control : panel->spokenControls())
        QCOMPARE(control->accessibleDescription(), graph->accessibleDescription());
    graph->clearKeptAction()->trigger();
    QVERIFY(!graph->accessibleDescription().contains(QStringLiteral("残した曲線")));
    graph->close();
}

void TestKeptCurves::unshiftedChoiceSaysTheOverlap_data()
{
    QTest::addColumn<QString>("c");
    QTest::addColumn<bool>("unshifted");
    QTest::addColumn<bool>("overlap");

    QTest::newRow("π/2, unshifted: on the cosine") << "π/2" << true << true;
    QTest::newRow("π/2, moved with the wave: not on it") << "π/2" << false << false;
    QTest::newRow("π/3, unshifted: not on it") << "π/3" << true << false;
}

void TestKeptCurves::unshiftedChoiceSaysTheOverlap()
{
    QFETCH(QString, c);
    QFETCH(bool, unshifted);
    QFETCH(bool, overlap);
    WindowFixture f;
    GraphWindow *graph = shownGraph(f);
    WavePanel *panel = graph->wavePanel();
    QVERIFY(panel->enter(Wave::Parameter::C, c));
    QTest::mouseClick(panel->alongsideBox(Function::Cosine), Qt::LeftButton);
    if (unshifted)
        QTest::mouseClick(panel->unshiftedBox(), Qt::LeftButton);
    QCOMPARE(graph->options().unshifted, unshifted);
    QCOMPARE(graph->options().alongside, QList<Function>{Function::Cosine});
    const QString said = QStringLiteral(
        "y イコール サイン カッコ シータ プラス 2分のパイ カッコトジ は y イコール コサイン "
        "シータ と重なる");
    QCOMPARE(graph->accessibleDescription().contains(said), overlap);
    QCOMPARE(graph->accessibleDescription().contains(QStringLiteral("余弦 を動かさずに重ねる")),
             unshifted);
    graph->close();
}

QTEST_MAIN(TestKeptCurves)
#include "tst_kept_curves.moc"
