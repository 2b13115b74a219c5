/*
 * Checks the words the graph window gives a screen reader. `GraphSpeech::formula` turns a function
 * and a Wave's four numbers into spoken words. `GraphSpeech::wave` adds the period, amplitude,
 * shift, other drawn functions and kept curves, and `GraphSpeech::describe` puts that text before
 * the angle reading. Each test compares the Japanese text first. It then constructs an
 * EnglishScope, checks `installed()`, and expects English from the same call.
 */
#include "plot/graph_speech.h"
#include "support/english_scope.h"

#include <QTest>

#include <numbers>

// These declarations let Function, Wave and GraphOptions be held in QTest data columns; the
// `QList<Function>` and Wave columns below need them.
Q_DECLARE_METATYPE(Function)
Q_DECLARE_METATYPE(Wave)
Q_DECLARE_METATYPE(GraphOptions)

// The graph window's words, as a screen reader is given them: the formula with every sign in
// words, the marks, the functions drawn beside it, in Japanese and in English.
class TestGraphSpeech : public QObject
{
    Q_OBJECT

private slots:
    void formula_data();
    void formula();
    void wave_data();
    void wave();
    void describeSaysTheMovedWaveBeforeTheAngle();
    void keptAndOverlapSaid_data();
    void keptAndOverlapSaid();
};

namespace {

// Phases such as `kPi / 3` reach the speech code as plain doubles, yet are expected back as
// fractions of pi ("3分のパイ").
constexpr double kPi = std::numbers::pi;

// What a synthesizer drops or spells out: none of it may reach the spoken formula.
const QString kSymbols = QStringLiteral("=+/()πθ√−-・");

} // namespace

void TestGraphSpeech::formula_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("d");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("english");
    // The function column is an int, so each enum value is cast here and cast back in `formula()`.
    const int sine = int(Function::Sine);
    const int cosine = int(Function::Cosine);
    const int tangent = int(Function::Tangent);
    QTest::newRow("plain") << sine << 1.0 << 1.0 << 0.0 << 0.0
                           << "y イコール サイン シータ" << "y equals sine of theta";
    // Here a=2, b=2, c=π/3, d=1, which is y = 2 sin(2θ + π/3) + 1. The brackets are spoken because
    // c is nonzero, and English marks the end of the bracket with a comma before "plus 1".
    QTest::newRow("every parameter") << sine << 2.0 << 2.0 << kPi / 3 << 1.0
                                     << "y イコール 2 サイン カッコ 2シータ プラス 3分のパイ カッコトジ プラス 1"
                                     << "y equals 2 sine of 2 theta plus pi over 3, plus 1";
    QTest::newRow("bare multiple of theta") << sine << 2.0 << 2.0 << 0.0 << 0.0
                                            << "y イコール 2 サイン 2シータ"
                                            << "y equals 2 sine of 2 theta";
    // An amplitude of -1 is said as a bare "minus", and b=0.5 is said as theta over 2, in brackets
    // even with no phase.
    QTest::newRow("minus, theta halved") << sine << -1.0 << 0.5 << 0.0 << 0.0
                                         << "y イコール マイナス サイン カッコ 2分のシータ カッコトジ"
                                         << "y equals minus sine of theta over 2";
    QTest::newRow("fraction before, d below") << cosine << 0.5 << 1.0 << 0.0 << -1.0
                                              << "y イコール 2分の1 コサイン シータ マイナス 1"
                                              << "y equals 1 over 2 cosine of theta, minus 1";
    QTest::newRow("negative b, c below") << tangent << 1.0 << -1.5 << -kPi / 4 << 0.0
                                         << "y イコール タンジェント カッコ マイナス 2分の3シータ マイナス 4分のパイ カッコトジ"
                                         << "y equals tangent of minus 3 theta over 2 minus pi over 4";
    // The phase 0.5 is not a fraction of pi and stays a decimal, while d=2.5 is said as 5 over 2.
    QTest::newRow("decimals") << cosine << -0.35 << 1.0 << 0.5 << 2.5
                              << "y イコール マイナス 0.35 コサイン カッコ シータ プラス 0.5 カッコトジ プラス 2分の5"
                              << "y equals minus 0.35 cosine of theta plus 0.5, plus 5 over 2";
}

void TestGraphSpeech::formula()
{
    QFETCH(int, function);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, c);
    QFETCH(double, d);
    QFETCH(QString, japanese);
    QFETCH(QString, english);
    // The Wave is built in the order a, b, c, d, matching the data columns.
    const Wave wave{a, b, c, d};
    const QString spoken = GraphSpeech::formula(Function(function), wave);
    QCOMPARE(spoken, japanese);
    // Only the Japanese text is searched for symbols; the English text is compared as a whole.
    for (const QChar symbol : kSymbols)
        QVERIFY2(!spoken.contains(symbol), qPrintable(spoken));
    // The scope is made after the Japanese comparison, so that comparison runs without it.
    const EnglishScope inEnglish;
    QVERIFY(inEnglish.installed());
    QCOMPARE(GraphSpeech::formula(Function(function), wave), english);
}

void TestGraphSpeech::wave_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<Wave>("wave");
    QTest::addColumn<QList<Function>>("alongside");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("english");
    // A default Wave with nothing else drawn adds no words at all: the result is an empty string.
    QTest::newRow("plain alone") << int(Function::Sine) << Wave{} << QList<Function>{}
                                 << QString() << QString();
    // A ticked function that is the one being drawn is not said again.
    QTest::newRow("plain, chosen one ticked") << int(Function::Sine) << Wave{}
                                              << QList<Function>{Function::Sine} << QString()
                                              << QString();
    QTest::newRow("plain, cosine beside") << int(Function::Sine) << Wave{}
                                          << QList<Function>{Function::Cosine}
                                          << "余弦 を重ねる" << "cosine drawn alongside";
    // Period is 2π/b = 2π/2 = π, amplitude is |a| = 2, and the shift along θ is -c/b = -(π/3)/2 =
    // -π/6.
    QTest::newRow("moved, its marks")
        << int(Function::Sine) << Wave{2, 2, kPi / 3, 1} << QList<Function>{}
        << "y イコール 2 サイン カッコ 2シータ プラス 3分のパイ カッコトジ プラス 1、周期 パイ、"
           "振幅 2、シータ方向に マイナス 6分のパイ"
        << "y equals 2 sine of 2 theta plus pi over 3, plus 1, period pi, amplitude 2, "
           "moved minus pi over 6 along theta";
    // For tangent the period is π/b = π/2, and no amplitude is spoken.
    QTest::newRow("tangent has no amplitude")
        << int(Function::Tangent) << Wave{3, 2, 0, 0} << QList<Function>{}
        << "y イコール 3 タンジェント 2シータ、周期 2分のパイ"
        << "y equals 3 tangent of 2 theta, period pi over 2";
    // The chosen cosine is dropped from the list, and sine is said before tangent even though the
    // list gives tangent first.
    QTest::newRow("moved, two beside")
        << int(Function::Cosine) << Wave{1, 1, 0, -1}
        << QList<Function>{Function::Tangent, Function::Cosine, Function::Sine}
        << "y イコール コサイン シータ マイナス 1、周期 2パイ、振幅 1、正弦、正接 を重ねる"
        << "y equals cosine of theta, minus 1, period 2 pi, amplitude 1, sine and tangent "
           "drawn alongside";
}

void TestGraphSpeech::wave()
{
    QFETCH(int, function);
    QFETCH(Wave, wave);
    QFETCH(QList<Function>, alongside);
    QFETCH(QString, japanese);
    QFETCH(QString, english);
    const GraphOptions options{wave, alongside, false};
    QCOMPARE(GraphSpeech::wave(Function(function), options), japanese);
    const EnglishScope inEnglish;
    QVERIFY(inEnglish.installed());
    QCOMPARE(GraphSpeech::wave(Function(function), options), english);
}

void TestGraphSpeech::describeSaysTheMovedWaveBeforeTheAngle()
{
    // The moved wave's words come between the graph's name and the angle. The value at 30° is then
    // said as y: 2 × sin 30° = 2 × 1/2 = 1, giving "ワイ 1".
    const GraphOptions moved{Wave{2, 1, 0, 0}, {Function::Cosine}, false};
    QCOMPARE(GraphSpeech::describe(Function::Sine, 30, true, moved),
             QStringLiteral("正弦のグラフ、y イコール 2 サイン シータ、周期 2パイ、振幅 2、"
                            "余弦 を重ねる、角度 30度、6分のパイ ラジアン、0度から 30度までを"
                            "たどる、ワイ 1"));
    // The plain curve drawn alone is said as before, its value with the function's name.
    QCOMPARE(GraphSpeech::describe(Function::Sine, 30, true),
             QStringLiteral("正弦のグラフ、角度 30度、6分のパイ ラジアン、0度から 30度までを"
                            "たどる、サイン 2分の1"));
}

void TestGraphSpeech::keptAndOverlapSaid_data()
{
    QTest::addColumn<GraphOptions>("options");
    QTest::addColumn<QString>("japanese");
    QTest::addColumn<QString>("english");

    GraphOptions kept;
    // Kept curves are said only by their formulas, joined by "、" in Japanese and "and" in English.
    kept.kept = {{Function::Sine, Wave{2, 1, 0, 0}}, {Function::Cosine, Wave{1, 2, 0, 0}}};
    QTest::newRow("kept curves by their formulas")
        << kept
        << "残した曲線 y イコール 2 サイン シータ、y イコール コサイン 2シータ"
        << "kept: y equals 2 sine of theta and y equals cosine of 2 theta";
    GraphOptions unshifted;
    // sin(θ + π/2) equals cos θ, so the unmoved cosine lies exactly on the wave and an overlap
    // sentence is added.
    unshifted.wave = Wave{1, 1, kPi / 2, 0};
    unshifted.alongside = {Function::Cosine};
    unshifted.unshifted = true;
    QTest::newRow("unshifted, lying on the cosine")
        << unshifted
        << "y イコール サイン カッコ シータ プラス 2分のパイ カッコトジ、周期 2パイ、振幅 1、"
           "シータ方向に マイナス 2分のパイ、余弦 を動かさずに重ねる、y イコール サイン カッコ "
           "シータ プラス 2分のパイ カッコトジ は y イコール コサイン シータ と重なる"
        << "y equals sine of theta plus pi over 2, period 2 pi, amplitude 1, moved minus pi "
           "over 2 along theta, cosine drawn alongside unmoved, y equals sine of theta plus pi "
           "over 2 lies on y equals cosine of theta";
    GraphOptions moved = unshifted;
    // With the cosine moved along with the wave the two no longer coincide, so no overlap is
    // spoken.
    moved.unshifted = false;
    QTest::newRow("moved with the wave: not on it")
        << moved
        << "y イコール サイン カッコ シータ プラス 2分のパイ カッコトジ、周期 2パイ、振幅 1、"
           "シータ方向に マイナス 2分のパイ、余弦 を重ねる"
        << "y equals sine of theta plus pi over 2, period 2 pi, amplitude 1, moved minus pi "
           "over 2 along theta, cosine drawn alongside";
}

void TestGraphSpeech::keptAndOverlapSaid()
{
    QFETCH(GraphOptions, options);
    QFETCH(QString, japanese);
    QFETCH(QString, english);
    // Every row here is spoken for Sine as the chosen function.
    QCOMPARE(GraphSpeech::wave(Function::Sine, options), japanese);
    const EnglishScope inEnglish;
    QVERIFY(inEnglish.installed());
    QCOMPARE(GraphSpeech::wave(Function::Sine, options), english);
}

// Only strings are checked here, so a GUI-less main suffices.
QTEST_GUILESS_MAIN(TestGraphSpeech)
#include "tst_graph_speech.moc"
