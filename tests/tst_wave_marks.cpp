#include "lesson/function_table.h"
#include "plot/curve_overlap.h"
#include "plot/graph_geometry.h"
#include "plot/graph_picture.h"
#include "plot/wave_marks.h"
#include "plot/wave_text.h"

#include <QImage>
#include <QPainter>
#include <QLineF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <iterator>

#include <numbers>

Q_DECLARE_METATYPE(Function)
Q_DECLARE_METATYPE(Wave)

// The graph's written marks over the waves a lesson stops at: a, b, c and d at their textbook
// values, each of the three functions, drawn alone, beside its partner (moved with the wave or
// unshifted) or with kept curves, at the window's first size or at full screen. No two marks overlap, no drawn curve crosses
// one, and each is written once.
class TestWaveMarks : public QObject
{
    Q_OBJECT

private slots:
    void marksNeverCollide_data();
    void marksNeverCollide();
};

namespace {

constexpr double kPi = std::numbers::pi;

enum class Company { Alone, Partner, PartnerUnshifted, Kept };

struct Drawn {
    Function function;
    Wave wave;
};

// The curves the figure draws, from their formulas alone.
QList<Drawn> curvesDrawn(Function function, const GraphOptions &options)
{
    QList<Drawn> curves{{function, options.wave}};
    if (!options.wave.isPlain())
        curves.append({function, Wave{}});
    for (Function other : kFunctions) {
        if (other != function && options.alongside.contains(other))
            curves.append({other, options.unshifted ? Wave{} : options.wave});
    }
    for (const KeptCurve &kept : options.kept)
        curves.append({kept.function, kept.wave});
    return curves;
}

// The point of the curve at θ on the figure, when it is drawn there: each curve is cut where
// it leaves its own reach, which may fall short of the plot's.
bool pointOf(const GraphGeometry::Layout &l, const Drawn &curve, double theta, QPointF *at)
{
    if (!curve.wave.isDefined(curve.function, theta))
        return false;
    const double y = curve.wave.value(curve.function, theta);
    if (std::abs(y) > std::min(l.yReach, GraphGeometry::reach(curve.function, curve.wave)))
        return false;
    *at = l.toPlot(theta, y);
    return true;
}

// Whether a piece of line meets the box: an end inside it, or a crossing of one of its sides.
bool meets(const QLineF &piece, const QRectF &box)
{
    if (box.contains(piece.p1()) || box.contains(piece.p2()))
        return true;
    const QLineF sides[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF &side : sides) {
        if (piece.intersects(side) == QLineF::BoundedIntersection)
            return true;
    }
    return false;
}

} // namespace

void TestWaveMarks::marksNeverCollide_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<Wave>("wave");
    QTest::addColumn<int>("company");
    QTest::addColumn<QSizeF>("size");

    const double as[] = {1, 2, 0.5, -1};
    const double bs[] = {1, 2, 0.5};
    const double cs[] = {0, kPi / 3, -kPi / 3, kPi / 2, -kPi / 2, kPi / 6};
    const double ds[] = {0, 1, -1};
    const QSizeF first(900, 485);
    const QSizeF fullScreen(1920, 940);
    const Company companies[] = {Company::Alone, Company::Partner, Company::PartnerUnshifted,
                                 Company::Kept};
    const char *const companyNames[] = {"alone", "partner", "partner unshifted", "kept"};
    int row = 0;
    for (Function function : kFunctions) {
        for (double a : as) {
            for (double b : bs) {
                for (double c : cs) {
                    for (double d : ds) {
                        const Wave wave{a, b, c, d};
                        // The companies and the sizes in turn over the grid, so that each
                        // company meets every function and every value of each parameter.
                        const Company company = companies[row % std::size(companies)];
                        const QSizeF size = (row / 2) % 3 ? first : fullScreen;
                        ++row;
                        QTest::addRow("%s, %s, %dx%d",
                                      qPrintable(WaveText::formula(function, wave)),
                                      companyNames[int(company)], int(size.width()),
                                      int(size.height()))
                            << function << wave << int(company) << size;
                    }
                }
            }
        }
    }
}

void TestWaveMarks::marksNeverCollide()
{
    QFETCH(Function, function);
    QFETCH(Wave, wave);
    QFETCH(int, company);
    QFETCH(QSizeF, size);

    GraphOptions options;
    options.wave = wave;
    const Function partner = function == Function::Sine ? Function::Cosine : Function::Sine;
    switch (Company(company)) {
    case Company::Alone:
        break;
    case Company::Partner:
        options.alongside = {partner};
        break;
    case Company::PartnerUnshifted:
        options.alongside = {partner};
        options.unshifted = true;
        break;
    case Company::Kept:
        // The lesson's row of curves kept side by side.
        options.kept = {{function, Wave{}}, {function, Wave{2, 1, 0, 0}},
                        {function, Wave{1, 2, 0, 0}}};
        break;
    }

    const QRectF area(QPointF(0, 0), size);
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    const GraphGeometry::Layout l = GraphGeometry::layout(area, function, 0, options);
    WaveMarks marks(painter, l, function, options);
    marks.drawBehind();
    marks.drawAbove();
    painter.end();
    const QList<MarkPlacement::Mark> written = marks.written();

    // What must be written, once each.
    QStringList expected{WaveText::formula(function, wave)};
    if (!wave.isPlain())
        expected << WaveText::periodLabel(function, wave);
    if (!wave.isPlain() && function != Function::Tangent)
        expected << WaveText::amplitudeLabel(wave);
    if (wave.c != 0)
        expected << WaveText::shiftLabel(wave);
    if (wave.b != 1 || wave.c != 0)
        expected << WaveMarks::tr("円の角 %1").arg(WaveText::argument(wave));
    for (qsizetype i : marks.keptShown())
        expected << WaveText::formula(options.kept[i].function, options.kept[i].wave);
    if (const QString note = CurveOverlap::note(function, options); !note.isEmpty())
        expected << note;
    for (const QString &text : expected) {
        const auto times = std::count_if(written.cbegin(), written.cend(),
                                         [&](const MarkPlacement::Mark &m) { return m.text == text; });
        QVERIFY2(times == 1, qPrintable(QStringLiteral("「%1」 written %2 times").arg(text).arg(times)));
    }
    QStringList texts;
    for (const MarkPlacement::Mark &mark : written)
        texts << mark.text;
    QCOMPARE(texts.removeDuplicates(), qsizetype(0));

    for (qsizetype i = 0; i < written.size(); ++i) {
        const QRectF box = written[i].box;
        QVERIFY2(area.contains(box), qPrintable(written[i].text));
        for (qsizetype j = i + 1; j < written.size(); ++j) {
            if (box.intersects(written[j].box))
                QFAIL(qPrintable(written[i].text + QStringLiteral(" / ") + written[j].text));
        }
    }

    // Every drawn curve, sampled every half pixel across each box, stays out of it: no piece
    // between two samples meets the box.
    for (const Drawn &curve : curvesDrawn(function, options)) {
        for (const MarkPlacement::Mark &mark : written) {
            const double step = 0.5 / l.degreeWidth();
            const double from = l.range.first + (mark.box.left() - l.plotLeft) / l.degreeWidth();
            const double to = l.range.first + (mark.box.right() - l.plotLeft) / l.degreeWidth();
            bool previous = false;
            QPointF last;
            for (double theta = from - step; theta <= to + step; theta += step) {
                QPointF at;
                const bool drawn = l.range.contains(theta) && pointOf(l, curve, theta, &at);
                if (drawn && previous && meets(QLineF(last, at), mark.box)) {
                    QFAIL(qPrintable(QStringLiteral("「%1」 crossed by %2 at θ = %3°")
                                         .arg(mark.text,
                                              WaveText::formula(curve.function, curve.wave))
                                         .arg(theta)));
                }
                previous = drawn;
                last = at;
            }
        }
    }
}

QTEST_MAIN(TestWaveMarks)
#include "tst_wave_marks.moc"
