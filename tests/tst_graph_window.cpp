#include "construction/labels.h"
#include "lesson/function_table.h"
#include "lesson/lesson.h"
#include "paper/figure.h"
#include "plot/graph_geometry.h"
#include "plot/graph_picture.h"
#include "plot/graph_header.h"
#include "plot/graph_window.h"
#include "trig/value_format.h"
#include "plot/wave_panel.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QBackingStore>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kProgramPi = 3.141592;

double expected(Function function, int theta)
{
    const double r = theta * kProgramPi / 180.0;
    return function == Function::Sine ? std::sin(r)
           : function == Function::Cosine ? std::cos(r)
                                          : std::tan(r);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

bool isRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 80 && qBlue(c) < 80;
}

bool isDark(QRgb c)
{
    return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
}

// The red pixels' centre in an image, within logical x from `left` on; false when there
// are none.
bool redCentre(const QImage &image, double left, QPointF *centre)
{
    const double ratio = image.devicePixelRatio();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = int(left * ratio); x < image.width(); ++x) {
            if (isRed(image.pixel(x, y))) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    }
    if (n == 0)
        return false;
    *centre = QPointF(sx / n / ratio, sy / n / ratio);
    return true;
}

QImage picture(Function function, int angle, QSize size = {900, 485}, double ratio = 1)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    drawGraph(painter, QRectF(QPointF(0, 0), size), function, qint16(angle));
    return image;
}

// Everything an interface and its descendants tell assistive technology: names, descriptions,
// values.
QStringList textsOf(QAccessibleInterface *node)
{
    QStringList texts;
    for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        if (const QString text = node->text(kind); !text.isEmpty())
            texts << text;
    }
    for (int i = 0; i < node->childCount(); ++i)
        texts << textsOf(node->child(i));
    return texts;
}

// The window's own figure, painted through its buffers, between the band of its controls
// and the wave's panel.
QImage windowPicture(Function function, int angle)
{
    Lesson lesson;
    lesson.setFunction(function);
    lesson.setAngle(angle);
    GraphWindow w(&lesson);
    // A window never shown still holds its first resize; a first grab delivers it, as showing
    // would, and the figure's place is read after it.
    w.grab();
    return w.grab(w.figureRect()).toImage();
}

// The area of a figure's image, in its logical pixels.
QRectF areaOf(const QImage &image)
{
    return QRectF(QPointF(0, 0), QSizeF(image.size()) / image.devicePixelRatio());
}

enum class Ink { Trace, Curve };

// Whether the 3 × 3 pixels about a logical point hold the trace's blue, or the curve's grey
// and no blue.
bool inked(const QImage &image, QPointF at, Ink ink)
{
    const double ratio = image.devicePixelRatio();
    const QPoint centre = (at * ratio).toPoint();
    bool blue = false;
    bool grey = false;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb c = image.pixel(centre + QPoint(dx, dy));
            blue = blue || (qBlue(c) > 150 && qRed(c) < 100 && qGreen(c) < 100);
            grey = grey || (isDark(c) && std::abs(qRed(c) - qBlue(c)) < 30);
        }
    }
    return ink == Ink::Trace ? blue : grey && !blue;
}

} // namespace

class TestGraphWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // No test leaves a window behind.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void window()
    {
        Lesson lesson;
        GraphWindow w(&lesson);
        QCOMPARE(w.windowTitle(), QStringLiteral("三角関数のグラフ"));
        QCOMPARE(w.accessibleName(), QStringLiteral("三角関数のグラフ"));
        QCOMPARE(w.size(), QSize(900, 485));
        QVERIFY(w.isWindow());
        QVERIFY(!w.testAttribute(Qt::WA_QuitOnClose));
        // Resizable: no fixed size.
        QVERIFY(w.minimumSize().width() < 900 && w.maximumSize().width() > 900);
        QVERIFY(w.minimumSize().height() < 485 && w.maximumSize().height() > 485);
    }

    void description_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("value");
        QTest::newRow("sine 30") << Function::Sine << 30
                                 << QStringLiteral("正弦のグラフ、角度 30度、6分のパイ ラジアン、"
                                                   "0度から 30度までをたどる")
                                 << QStringLiteral("、サイン 2分の1");
        QTest::newRow("cosine -45") << Function::Cosine << -45
                                    << QStringLiteral("余弦のグラフ、角度 マイナス 45度、マイナス "
                                                      "4分のパイ ラジアン、0度から マイナス 45度までをたどる")
                                    << QStringLiteral("、コサイン 2分のルート2");
        QTest::newRow("tangent 90") << Function::Tangent << 90
                                    << QStringLiteral("正接のグラフ、角度 90度、2分のパイ ラジアン、"
                                                      "0度から 90度までをたどる")
                                    << QStringLiteral("、タンジェント 定義されない");
        QTest::newRow("sine 31") << Function::Sine << 31
                                 << QStringLiteral("正弦のグラフ、角度 31度、180分の31パイ ラジアン、"
                                                   "0度から 31度までをたどる")
                                 << QStringLiteral("、サイン 0.5150");
        // Beyond the view the trace is said as far as it is drawn.
        QTest::newRow("sine 400") << Function::Sine << 400
                                  << QStringLiteral("正弦のグラフ、角度 400度、9分の20パイ ラジアン、"
                                                    "0度から 400度までをたどる")
                                  << QStringLiteral("、サイン 0.6428");
    }
    void description()
    {
        QFETCH(Function, function);
        QFETCH(int, angle);
        QFETCH(QString, text);
        QFETCH(QString, value);
        Lesson lesson;
        GraphWindow w(&lesson);
        QCOMPARE(w.accessibleDescription(),
                 QStringLiteral("正弦のグラフ、角度 0度、0 ラジアン"));
        lesson.setFunction(function);
        lesson.setAngle(angle);
        QCOMPARE(w.accessibleDescription(), text);
        // The value only while the values are shown: in words in the description and in figures
        // in the reading above the figure; locked, nothing the window tells assistive
        // technology holds it in either form.
        const double a = angle * std::numbers::pi / 180;
        const QString figures = function == Function::Tangent && (angle - 90) % 180 == 0
                                    ? QStringLiteral("定義されない")
                                    : formatValue(facts(function).value(a));
        for (const bool shown : {false, true}) {
            lesson.setValuesShown(shown);
            QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(&w);
            QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("三角関数のグラフ"));
            QCOMPARE(spoken->text(QAccessible::Description), shown ? text + value : text);
            QCOMPARE(spoken->text(QAccessible::Value), QString());
            const QStringList told = textsOf(spoken);
            if (shown) {
                QVERIFY(told.contains(GraphHeader::valueText(lesson)));
            } else {
                QCOMPARE(told.filter(figures).size(), 0);
                QCOMPARE(told.filter(value.mid(1)).size(), 0);
            }
            // The wave's panel is among what is told, and holds no value either.
            bool panelTold = false;
            for (int i = 0; i < spoken->childCount(); ++i)
                panelTold = panelTold || spoken->child(i)->object() == w.wavePanel();
            QVERIFY(panelTold);
        }
    }

    void keys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("refused");
        QTest::newRow("left") << 30 << int(Qt::Key_Left) << 29 << false;
        QTest::newRow("down") << 30 << int(Qt::Key_Down) << 29 << false;
        QTest::newRow("right") << 30 << int(Qt::Key_Right) << 31 << false;
        QTest::newRow("up") << 30 << int(Qt::Key_Up) << 31 << false;
        QTest::newRow("page up") << 30 << int(Qt::Key_PageUp) << 45 << false;
        QTest::newRow("page down") << 30 << int(Qt::Key_PageDown) << 15 << false;
        QTest::newRow("up at the top") << 32767 << int(Qt::Key_Up) << 32767 << true;
        QTest::newRow("page down near the bottom") << -32760 << int(Qt::Key_PageDown) << -32760
                                                   << true;
        QTest::newRow("a letter") << 30 << int(Qt::Key_A) << 30 << false;
    }
    void keys()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(bool, refused);
        Lesson lesson;
        lesson.setAngle(from);
        GraphWindow w(&lesson);
        QCOMPARE(w.focusPolicy(), Qt::StrongFocus);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), &w);
        QSignalSpy refusals(&w, &GraphWindow::refused);
        QTest::keyClick(&w, Qt::Key(key));
        QCOMPARE(lesson.angle(), qint16(to));
        QCOMPARE(refusals.count(), refused ? 1 : 0);
    }

    void closingKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("ctrl+w") << int(Qt::Key_W) << int(Qt::ControlModifier);
    }
    void closingKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Lesson lesson;
        GraphWindow w(&lesson);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!w.isVisible());
        QCOMPARE(lesson.angle(), qint16(0));
    }

    void followsLesson()
    {
        Lesson lesson;
        GraphWindow w(&lesson);
        PaintCounter paints(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(paints.count > 0);

        int before = paints.count;
        lesson.setAngle(31);
        QTRY_VERIFY(paints.count > before);
        before = paints.count;
        lesson.setFunction(Function::Tangent);
        QTRY_VERIFY(paints.count > before);
        QCOMPARE(w.accessibleDescription(),
                 QStringLiteral("正接のグラフ、角度 31度、180分の31パイ ラジアン、0度から 31度までをたどる"));
        // The window shows the new state: its point stands at tan 31° over the θ axis.
        const GraphGeometry::Layout l = GraphGeometry::layout(
            QRect(QPoint(0, 0), w.figureRect().size()), Function::Tangent, 31);
        QPointF centre;
        QVERIFY(redCentre(w.grab(w.figureRect()).toImage(), l.plotLeft, &centre));
        QVERIFY(std::abs((l.centre.y() - centre.y()) / l.unit - expected(Function::Tangent, 31))
                < 0.5 / l.unit);
    }

    void restsWithoutChanges()
    {
        Lesson lesson;
        GraphWindow w(&lesson);
        PaintCounter paints(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(paints.count > 0);
        QTest::qWait(50);
        paints.count = 0;
        QTest::qWait(300);
        QCOMPARE(paints.count, 0);
        // Nor does a change the graph does not show repaint it.
        lesson.setValuesShown(true);
        lesson.setGuideMode(GuideMode::Cross);
        QTest::qWait(50);
        QCOMPARE(paints.count, 0);
    }

    void point_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<int>("angle");
        QTest::addColumn<double>("ratio"); // 0: the window's own picture
        QTest::newRow("sine 0") << Function::Sine << 0 << 1.0;
        QTest::newRow("sine 30") << Function::Sine << 30 << 1.0;
        QTest::newRow("sine 90") << Function::Sine << 90 << 1.0;
        QTest::newRow("sine -135") << Function::Sine << -135 << 1.0;
        QTest::newRow("sine 400 in the moved view") << Function::Sine << 400 << 1.0;
        QTest::newRow("sine 30 at ratio 2") << Function::Sine << 30 << 2.0;
        QTest::newRow("cosine 0") << Function::Cosine << 0 << 1.0;
        QTest::newRow("cosine 120") << Function::Cosine << 120 << 1.0;
        QTest::newRow("cosine -800") << Function::Cosine << -800 << 1.0;
        QTest::newRow("cosine 210 at ratio 1.5") << Function::Cosine << 210 << 1.5;
        QTest::newRow("tangent 45") << Function::Tangent << 45 << 1.0;
        QTest::newRow("tangent 75") << Function::Tangent << 75 << 1.0;
        QTest::newRow("tangent -60") << Function::Tangent << -60 << 1.0;
        QTest::newRow("tangent 135 at ratio 2") << Function::Tangent << 135 << 2.0;
        QTest::newRow("window sine 150") << Function::Sine << 150 << 0.0;
        QTest::newRow("window cosine -800") << Function::Cosine << -800 << 0.0;
        QTest::newRow("window tangent -30") << Function::Tangent << -30 << 0.0;
    }
    void point()
    {
        QFETCH(Function, function);
        QFETCH(int, angle);
        QFETCH(double, ratio);
        const QImage image = ratio > 0 ? picture(function, angle, {900, 485}, ratio)
                                       : windowPicture(function, angle);
        const GraphGeometry::Layout l = GraphGeometry::layout(areaOf(image), function,
                                                              qint16(angle));
        QPointF centre;
        QVERIFY(redCentre(image, l.plotLeft, &centre));
        // Its height over the θ axis is the value in units, its place along it the angle.
        const double height = (l.centre.y() - centre.y()) / l.unit;
        QVERIFY2(std::abs(height - expected(function, angle)) < 0.5 / l.unit,
                 qPrintable(QString::number(height)));
        const double theta = l.range.first + (centre.x() - l.plotLeft) / l.degreeWidth();
        QVERIFY2(std::abs(theta - angle) < 0.5 / l.degreeWidth(),
                 qPrintable(QString::number(theta)));
    }

    void carryLine_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("carried");
        QTest::newRow("sine 30") << Function::Sine << 30 << true;
        QTest::newRow("sine -150") << Function::Sine << -150 << true;
        QTest::newRow("tangent 60") << Function::Tangent << 60 << true;
        QTest::newRow("cosine 60: stood up, then carried") << Function::Cosine << 60 << true;
        QTest::newRow("cosine -120: stood up, then carried") << Function::Cosine << -120 << true;
    }
    void carryLine()
    {
        // Between the circle's panel and the y scale's figures, at the value's height.
        QFETCH(Function, function);
        QFETCH(int, angle);
        QFETCH(bool, carried);
        const QImage image = picture(function, angle);
        const GraphGeometry::Layout l = GraphGeometry::layout(QRectF(0, 0, 900, 485), function,
                                                              qint16(angle));
        const int y = int(l.centre.y() - expected(function, angle) * l.unit);
        int marks = 0;
        for (int x = int(l.centre.x() + 1.35 * l.unit) + 1; x < int(l.plotLeft) - 30; ++x) {
            for (int dy = -1; dy <= 1; ++dy)
                marks += qGray(image.pixel(x, y + dy)) < 200;
        }
        QCOMPARE(marks > 0, carried);
    }

    void traceInWindow_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("travelled"); // a θ on the trace
        QTest::addColumn<int>("ahead");     // a θ of the curve not travelled
        QTest::newRow("sine 120") << Function::Sine << 120 << 60 << 200;
        QTest::newRow("cosine -200") << Function::Cosine << -200 << -100 << 100;
        QTest::newRow("tangent 200") << Function::Tangent << 200 << 190 << -30;
        QTest::newRow("sine 800 in the moved view") << Function::Sine << 800 << 600 << 900;
        QTest::newRow("tangent -120 back") << Function::Tangent << -120 << -45 << -135;
    }
    void traceInWindow()
    {
        QFETCH(Function, function);
        QFETCH(int, angle);
        QFETCH(int, travelled);
        QFETCH(int, ahead);
        const QImage image = windowPicture(function, angle);
        const GraphGeometry::Layout l = GraphGeometry::layout(areaOf(image), function,
                                                              qint16(angle));
        QVERIFY(inked(image, l.toPlot(travelled, expected(function, travelled)), Ink::Trace));
        QVERIFY(inked(image, l.toPlot(ahead, expected(function, ahead)), Ink::Curve));
    }

    void changeStaysInMovingParts_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("sine one up") << Function::Sine << 30 << 31;
        QTest::newRow("sine a jump") << Function::Sine << 30 << 200;
        QTest::newRow("sine below zero") << Function::Sine << 0 << -1;
        QTest::newRow("sine to the view's end") << Function::Sine << -359 << -360;
        QTest::newRow("cosine one up") << Function::Cosine << 120 << 121;
        QTest::newRow("cosine in the moved view") << Function::Cosine << 700 << 401;
        QTest::newRow("tangent one up") << Function::Tangent << 60 << 61;
        QTest::newRow("tangent to upright") << Function::Tangent << 89 << 90;
        QTest::newRow("tangent from upright") << Function::Tangent << 90 << 91;
        QTest::newRow("tangent over an asymptote") << Function::Tangent << 45 << 135;
    }
    void changeStaysInMovingParts()
    {
        // Every pixel a change of angle alters lies in the parts repainted for it.
        QFETCH(Function, function);
        QFETCH(int, from);
        QFETCH(int, to);
        const QRectF area(0, 0, 900, 485);
        const GraphGeometry::Layout l = GraphGeometry::layout(area, function, qint16(to));
        QCOMPARE(l.range, GraphGeometry::thetaRange(qint16(from)));
        QRegion parts(GraphGeometry::traceChange(l, qint16(from), qint16(to)).toAlignedRect());
        for (int angle : {from, to}) {
            for (const QRectF &part : GraphGeometry::movingParts(l, function, qint16(angle)))
                parts += part.toAlignedRect();
        }
        const QImage before = picture(function, from);
        const QImage after = picture(function, to);
        int changed = 0;
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) != after.pixel(x, y)) {
                    ++changed;
                    QVERIFY2(parts.contains(QPoint(x, y)),
                             qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                }
            }
        }
        QVERIFY(changed > 0);
        // And the parts are a small share of the window.
        qint64 pixels = 0;
        for (const QRect &r : parts)
            pixels += qint64(r.width()) * r.height();
        QVERIFY(pixels < 900 * 485 / 2);
    }

    void partialRepaintMatchesFullPaint_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<QList<int>>("angles");
        QTest::newRow("sine steps") << Function::Sine << QList<int>{30, 31, 32, 200, -45, 0};
        QTest::newRow("tangent over upright")
            << Function::Tangent << QList<int>{88, 89, 90, 91, 135, 45};
        QTest::newRow("cosine across views") << Function::Cosine << QList<int>{350, 361, 700, 30};
    }
    void partialRepaintMatchesFullPaint()
    {
        // What the screen holds after a run of changes, each repainting only what moved, is
        // what a window opened at the last state paints in full.
        QFETCH(Function, function);
        QFETCH(QList<int>, angles);
        Lesson lesson;
        lesson.setFunction(function);
        GraphWindow w(&lesson);
        PaintCounter paints(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_VERIFY(paints.count > 0);
        for (int angle : angles) {
            const int before = paints.count;
            lesson.setAngle(angle);
            QTRY_VERIFY(paints.count > before);
        }
        // The backing store the repaints went into, at the screen's resolution.
        QPaintDevice *store = w.backingStore()->paintDevice();
        QCOMPARE(store->devType(), int(QInternal::Image));
        const QImage &shown = *static_cast<QImage *>(store);
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                 w.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void figureIsWhatTheWindowShows_data()
    {
        QTest::addColumn<Function>("function");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("trueScale");
        QTest::addColumn<bool>("labels");
        QTest::newRow("sine 30, labels") << Function::Sine << 30 << false << true;
        QTest::newRow("cosine -200, labels") << Function::Cosine << -200 << false << true;
        QTest::newRow("tangent 60, labels") << Function::Tangent << 60 << false << true;
        QTest::newRow("tangent 89, labels") << Function::Tangent << 89 << false << true;
        QTest::newRow("sine 700 true scale, labels") << Function::Sine << 700 << true << true;
        QTest::newRow("cosine 120, no labels") << Function::Cosine << 120 << false << false;
    }
    void figureIsWhatTheWindowShows()
    {
        // The figure copied, saved or printed from the window is, pixel for pixel, what the
        // window shows at the same size: one composition draws both, the window's backdrop
        // copied from its buffer and the figure's drawn afresh.
        QFETCH(Function, function);
        QFETCH(int, angle);
        QFETCH(bool, trueScale);
        QFETCH(bool, labels);
        Lesson lesson;
        lesson.setFunction(function);
        lesson.setAngle(qint16(angle));
        lesson.setLabelsShown(labels);
        GraphWindow w(&lesson);
        w.trueScaleAction()->setChecked(trueScale);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shown =
            w.grab(w.figureRect()).toImage().convertToFormat(QImage::Format_RGB32);
        Figure figure = Figure::ofGraph(w.figureRect().size(), function, qint16(angle),
                                        w.options());
        if (labels)
            figure.setLabels(Labels::Readings{});
        const QImage drawn =
            figure.toImage(w.devicePixelRatioF()).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), shown.size());
        int differing = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != drawn.pixel(x, y)) {
                    if (differing++ == 0)
                        first = QPoint(x, y);
                }
            }
        }
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3)")
                                                .arg(differing)
                                                .arg(first.x())
                                                .arg(first.y())));
    }

    void noPoint_data()
    {
        QTest::addColumn<int>("angle");
        QTest::newRow("upright 90") << 90;
        QTest::newRow("upright -270") << -270;
        QTest::newRow("80 above the view") << 80;
        QTest::newRow("-100 above the view") << -100;
    }
    void noPoint()
    {
        QFETCH(int, angle);
        const QImage image = picture(Function::Tangent, angle);
        const GraphGeometry::Layout l = GraphGeometry::layout(QRectF(0, 0, 900, 485),
                                                              Function::Tangent, qint16(angle));
        QPointF centre;
        QVERIFY(!redCentre(image, l.plotLeft, &centre));
    }

    void asymptotesDashedAndNeverJoined()
    {
        // At an upright angle: no dotted line carries T's height across the plot.
        const QImage image = picture(Function::Tangent, 90);
        const GraphGeometry::Layout l = GraphGeometry::layout(QRectF(0, 0, 900, 485),
                                                              Function::Tangent, 90);
        const int top = int(l.top()) + 2;
        const int bottom = int(l.bottom()) - 2;
        const auto darkIn = [&](int x) {
            int n = 0;
            for (int y = top; y <= bottom; ++y) {
                // Away from the θ axis and its ticks.
                if (std::abs(y - l.centre.y()) > 8 && isDark(image.pixel(x, y)))
                    ++n;
            }
            return n;
        };
        const int rows = bottom - top + 1 - 17;
        for (int theta : {-270, -90, 90, 270}) {
            const int x = int(l.toPlot(theta, 0).x());
            // The asymptote is dashed: dark over part of its length only.
            const int dashes = darkIn(x);
            QVERIFY2(dashes > rows / 3 && dashes < rows * 9 / 10, qPrintable(QString::number(dashes)));
            // Four pixels either side the curve is beyond the view: nothing joins the branches.
            QCOMPARE(darkIn(x - 4), 0);
            QCOMPARE(darkIn(x + 4), 0);
        }
    }

    void closingTheMainWindowEnds_data()
    {
        QTest::addColumn<bool>("parented");
        QTest::newRow("child of the main window") << true;
        QTest::newRow("window of its own") << false;
    }
    void closingTheMainWindowEnds()
    {
        QFETCH(bool, parented);
        Lesson lesson;
        auto main = std::make_unique<QWidget>();
        std::unique_ptr<GraphWindow> own;
        GraphWindow *graph = nullptr;
        if (parented) {
            graph = new GraphWindow(&lesson, main.get());
        } else {
            own = std::make_unique<GraphWindow>(&lesson);
            graph = own.get();
        }
        main->show();
        graph->showBeside(main.get());
        QVERIFY(QTest::qWaitForWindowExposed(graph));

        // The main window's close ends the event loop, the graph being open or not; the
        // signal comes only from a running loop.
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        bool timedOut = false;
        QTimer fallback;
        fallback.setSingleShot(true);
        connect(&fallback, &QTimer::timeout, qApp, [&timedOut] {
            timedOut = true;
            QCoreApplication::quit();
        });
        fallback.start(5000);
        QTimer::singleShot(0, main.get(), [&main] { main->close(); });
        QCoreApplication::exec();
        QVERIFY(!timedOut);
        QCOMPARE(lastClosed.count(), 1);
    }

    void closingHidesAndParentDeletes()
    {
        Lesson lesson;
        auto main = std::make_unique<QWidget>();
        QPointer<GraphWindow> graph = new GraphWindow(&lesson, main.get());
        main->show();
        graph->showBeside(main.get());
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        QVERIFY(graph->close());
        QVERIFY(graph);
        QVERIFY(!graph->isVisible());
        QVERIFY(main->isVisible());
        // Opened again, then deleted with the main window.
        graph->showBeside(main.get());
        QVERIFY(graph->isVisible());
        main.reset();
        QVERIFY(!graph);
    }

    void hugeWindowKeepsTheFigureAtTheLargestScreensSize_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("twice the largest screen") << QSize(3840, 2400);
        QTest::newRow("20000 square") << QSize(20000, 20000);
    }
    void hugeWindowKeepsTheFigureAtTheLargestScreensSize()
    {
        QFETCH(QSize, window);
        QSize largest(0, 0);
        for (const QScreen *screen : QGuiApplication::screens())
            largest = largest.expandedTo(screen->geometry().size());
        QVERIFY(largest.width() <= window.width() / 2 && largest.height() <= window.height() / 2);
        Lesson lesson;
        lesson.setFunction(Function::Cosine);
        lesson.setAngle(120);
        GraphWindow w(&lesson);
        // Hidden, so that no backing store of the window's size is made; the figure and a
        // corner of the paper around it are painted through the window's own paint.
        w.resize(window);
        QCOMPARE(w.size(), window);
        // The window takes its size, and lays out the band of its controls, as it is first
        // rendered.
        QImage first(1, 1, QImage::Format_RGB32);
        w.render(&first, QPoint(), QRegion(0, 0, 1, 1));
        // Centred between the band of the window's controls and the wave's panel.
        const int band = w.header()->height();
        QVERIFY(band > 0);
        const int panel = w.wavePanel()->sizeHint().height();
        const QRect figure(QPoint((window.width() - largest.width()) / 2,
                                  band + (window.height() - band - panel - largest.height()) / 2),
                           largest);
        const qreal ratio = w.devicePixelRatioF();
        QImage shown(largest * ratio, QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        w.render(&shown, QPoint(), QRegion(figure));
        QCOMPARE(w.bufferSize(), largest * ratio);
        QCOMPARE(w.figureRect(), figure);
        // The figure of the largest screen's size, its point where it stands there.
        const GraphGeometry::Layout l = GraphGeometry::layout(QRectF(QPointF(0, 0), largest),
                                                              Function::Cosine, 120);
        QPointF centre;
        QVERIFY(redCentre(shown, l.plotLeft, &centre));
        QVERIFY(std::abs((l.centre.y() - centre.y()) / l.unit - expected(Function::Cosine, 120))
                < 0.5 / l.unit);
        QVERIFY(std::abs(l.range.first + (centre.x() - l.plotLeft) / l.degreeWidth() - 120)
                < 0.5 / l.degreeWidth());
        QImage corner(QSize(64, 64) * ratio, QImage::Format_RGB32);
        corner.setDevicePixelRatio(ratio);
        corner.fill(Qt::black);
        // Plain paper around it: at the left, just below the band of controls.
        w.render(&corner, QPoint(), QRegion(0, band, 64, 64));
        QImage paper(corner.size(), QImage::Format_RGB32);
        paper.setDevicePixelRatio(ratio);
        paper.fill(Qt::white);
        QCOMPARE(corner, paper);
        QCOMPARE(w.bufferSize(), largest * ratio);
    }

    void opensAtItsOwnSizeWhereThereIsRoom()
    {
        // The places below are those of the screens at one device pixel to a logical one.
        if (QGuiApplication::primaryScreen()->geometry().size() != QSize(800, 800))
            QSKIP("the places are counted for a first screen of 800 x 800 logical pixels");
        Lesson lesson;
        QWidget main;
        main.setGeometry(10, 10, 200, 150);
        auto *graph = new GraphWindow(&lesson, &main);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // On the first screen, 800 wide, it opens narrower, below the main window.
        graph->showBeside(&main);
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        QTRY_COMPARE(graph->frameGeometry(), QRect(0, 170, 800, 489));
        graph->close();
        // On the second screen, 1920 wide, it opens at its first size again, at the right.
        main.setGeometry(1010, 10, 200, 150);
        QTRY_COMPARE(main.screen(), QGuiApplication::screens().at(1));
        graph->showBeside(&main);
        QTRY_COMPARE(graph->frameGeometry(), QRect(1220, 8, 904, 489));
        QCOMPARE(graph->size(), QSize(900, 485));
        // The size the user gives it is the one it opens at next.
        graph->resize(500, 300);
        QTRY_COMPARE(graph->size(), QSize(500, 300));
        graph->close();
        graph->showBeside(&main);
        QTRY_COMPARE(graph->frameGeometry(), QRect(1220, 8, 504, 304));
    }

    void closingLetsGoOfItsImages()
    {
        // A closed window keeps no image at its size; opened again it has the same size and
        // shows the same picture.
        Lesson lesson;
        lesson.setAngle(30);
        QWidget main;
        main.setGeometry(10, 10, 200, 150);
        auto *graph = new GraphWindow(&lesson, &main);
        main.show();
        graph->showBeside(&main);
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        // Small enough to open at again on the smallest test screen, 400 logical pixels square.
        graph->resize(390, 210);
        QTRY_COMPARE(graph->size(), QSize(390, 210));
        const QImage shown = graph->grab().toImage();
        QVERIFY(graph->backingStore());
        QVERIFY(graph->close());
        QTRY_VERIFY(!graph->backingStore());
        // Opened again it takes the size it was given, placed beside the main window as the
        // first time (the place follows the rule of opening, tested on its own).
        graph->showBeside(&main);
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        QCOMPARE(graph->size(), QSize(390, 210));
        QVERIFY(graph->backingStore());
        QCOMPARE(graph->grab().toImage(), shown);
    }

    void showBesideRaisesWhenOpen()
    {
        Lesson lesson;
        QWidget main;
        main.setGeometry(10, 10, 200, 150);
        auto *graph = new GraphWindow(&lesson, &main);
        main.show();
        graph->showBeside(&main);
        QVERIFY(QTest::qWaitForWindowExposed(graph));
        const QPoint at = graph->pos();
        const int windows = QApplication::topLevelWidgets().size();
        graph->move(at + QPoint(5, 5));
        const QPoint moved = graph->pos();
        graph->showBeside(&main);
        // Raised where it stands: not moved back, no second window.
        QVERIFY(graph->isVisible());
        QCOMPARE(graph->pos(), moved);
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }
};

QTEST_MAIN(TestGraphWindow)
#include "tst_graph_window.moc"
