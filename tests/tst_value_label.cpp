#include "support/window_fixture.h"

#include "readout/value_label.h"
#include "trig/exact_value.h"

#include <QGroupBox>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The window's size at a layout scale of 1.5.
constexpr QSize kWindowAtOneAndAHalf(885, 728);
// The columns at the left of a label that stay clear of its text.
constexpr int kClearColumns = 2;

const char *const kValueNames[] = {"sineValue", "cosineValue", "tangentValue"};

using InkTest = bool (*)(QRgb);

// The green digits on the black panel: a pixel of ink is mostly green.
bool isInk(QRgb pixel)
{
    return qGreen(pixel) >= 128;
}

// The black text on the frame's grey, smoothed: its ink is much darker than the grey.
bool isDarkInk(QRgb pixel)
{
    return qGray(pixel) < 96;
}

QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int firstInkColumn(const QImage &image, InkTest ink = isInk)
{
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (ink(image.pixel(x, y)))
                return x;
    return -1;
}

// The rows holding ink within some columns.
QList<int> inkRows(const QImage &image, int fromColumn, int toColumn, InkTest ink = isInk)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = fromColumn; x <= toColumn && x < image.width(); ++x)
            if (ink(image.pixel(x, y))) {
                rows.push_back(y);
                break;
            }
    return rows;
}

// Runs of ink along one row, as [first, last] columns.
QList<std::pair<int, int>> inkRuns(const QImage &image, int y)
{
    QList<std::pair<int, int>> runs;
    for (int x = 0; x < image.width(); ++x) {
        if (!isInk(image.pixel(x, y)))
            continue;
        if (!runs.isEmpty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

void growTo(WindowFixture &f, double scale)
{
    if (scale == 1.0)
        return;
    f.window.resize(kWindowAtOneAndAHalf);
    QTRY_COMPARE(f.window.layoutScale(), scale);
}

} // namespace

class TestValueLabel : public QObject
{
    Q_OBJECT

private slots:
    void exactFormsShowWhole_data();
    void exactFormsShowWhole();
    void rootBarsStandOverTheirDigits();
    void decimalsKeepTheirSize();
    void radiansShowWhole_data();
    void radiansShowWhole();
};

void TestValueLabel::exactFormsShowWhole_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<double>("scale");
    for (const double scale : {1.0, 1.5})
        for (int angle = 0; angle < 360; angle += 15)
            QTest::addRow("%d at %g", angle, scale) << angle << scale;
}

void TestValueLabel::exactFormsShowWhole()
{
    QFETCH(int, angle);
    QFETCH(double, scale);
    WindowFixture f;
    growTo(f, scale);
    f.unlock();
    f.enterAngle(QString::number(angle));
    f.click("sineValue");
    const ExactValue::Forms forms = *ExactValue::forms(qint16(angle));
    const QString exact[] = {forms.sine, forms.cosine, forms.tangent};
    for (int i = 0; i < 3; ++i) {
        QLabel *label = f.label(kValueNames[i]);
        QCOMPARE(label->text(), exact[i]);
        const QImage image = grabbed(label);
        const int first = firstInkColumn(image);
        // The panel's black in the first columns, the text after them.
        QVERIFY2(first >= kClearColumns,
                 qPrintable(QStringLiteral("%1 「%2」 has ink in column %3")
                                .arg(QLatin1String(kValueNames[i]), exact[i])
                                .arg(first)));
        for (int x = 0; x < kClearColumns; ++x)
            for (int y = 0; y < image.height(); ++y)
                QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
        if (!exact[i].startsWith(u'−'))
            continue;
        // The minus sign is drawn first: the leftmost columns of ink are a thin horizontal
        // stroke in the middle of the label, not the side of a parenthesis or a digit.
        const QList<int> rows = inkRows(image, first, first + 2);
        QVERIFY2(!rows.isEmpty() && rows.size() <= std::ceil(2 * scale),
                 qPrintable(QStringLiteral("%1 「%2」 starts with ink in %3 rows")
                                .arg(QLatin1String(kValueNames[i]), exact[i])
                                .arg(rows.size())));
        QVERIFY(rows.front() > image.height() / 4);
        QVERIFY(rows.back() < image.height() * 3 / 4);
    }
}

void TestValueLabel::rootBarsStandOverTheirDigits()
{
    WindowFixture f;
    f.unlock();
    f.enterAngle(QStringLiteral("15"));
    f.click("cosineValue");
    auto *label = qobject_cast<ValueLabel *>(f.label("cosineValue"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("(√6+√2)/4"));
    const QImage image = grabbed(label);
    int top = 0;
    while (top < image.height() && inkRuns(image, top).isEmpty())
        ++top;
    QVERIFY(top < image.height());
    // The top row of ink is the two bars, one over each radicand, apart over the plus sign;
    // the row under them is clear of ink wherever the digits will stand.
    const QList<std::pair<int, int>> bars = inkRuns(image, top);
    QCOMPARE(bars.size(), 2);
    const int digit =
        int(std::floor(QFontMetricsF(label->shownFont()).horizontalAdvance(QLatin1Char('6'))));
    for (const auto &[from, to] : bars) {
        QVERIFY2(to - from + 1 >= digit, qPrintable(QStringLiteral("a bar of %1 pixels over a digit of %2")
                                                    .arg(to - from + 1)
                                                    .arg(digit)));
        for (int x = to - digit + 2; x <= to; ++x)
            QVERIFY(!isInk(image.pixel(x, top + 1)));
    }
    QVERIFY(bars[1].first - bars[0].second > digit);
}

void TestValueLabel::decimalsKeepTheirSize()
{
    WindowFixture f;
    f.unlock();
    f.enterAngle(QStringLiteral("-135"));
    for (const char *name : kValueNames) {
        auto *label = qobject_cast<ValueLabel *>(f.label(name));
        QVERIFY(label);
        QCOMPARE(label->shownFont(), label->font());
    }
}

void TestValueLabel::radiansShowWhole_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
}

void TestValueLabel::radiansShowWhole()
{
    QFETCH(double, scale);
    WindowFixture f;
    growTo(f, scale);
    f.enterAngle(QStringLiteral("-32767"));
    QLabel *label = f.label("radianLabel");
    QCOMPARE(label->text(), QStringLiteral("= −32767π/180 rad"));
    // The label as it stands in its frame, and the frame's grey beside it.
    const QImage frame = grabbed(f.child("angleFrame"));
    const QRect place = label->geometry();
    const QRgb grey = frame.pixel(place.left() - 2, place.center().y());
    const QImage image = frame.copy(place);
    for (int x = 0; x < kClearColumns; ++x)
        for (int y = 0; y < image.height(); ++y)
            QCOMPARE(image.pixel(x, y), grey);
    // Everywhere else the frame's grey or the darker ink of the text: nothing lighter.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            QVERIFY2(qGray(pixel) <= qGray(grey),
                     qPrintable(QStringLiteral("at (%1, %2): %3 on a frame of %4")
                                    .arg(x).arg(y).arg(pixel, 0, 16).arg(grey, 0, 16)));
            ink += isDarkInk(pixel);
        }
    QVERIFY(ink > 0);
    // The text begins with its equals sign: its first columns of ink are two level strokes,
    // apart, in the middle of the label.
    const int first = firstInkColumn(image, isDarkInk);
    QVERIFY(first >= kClearColumns);
    const QList<int> rows = inkRows(image, first, first + 2, isDarkInk);
    QVERIFY2(rows.size() >= 2 && rows.back() - rows.front() + 1 > rows.size(),
             qPrintable(QStringLiteral("the first ink lies in rows %1 to %2, %3 of them")
                            .arg(rows.value(0)).arg(rows.value(rows.size() - 1))
                            .arg(rows.size())));
    QVERIFY(rows.front() > image.height() / 4);
    QVERIFY(rows.back() < image.height() * 3 / 4);
}

QTEST_MAIN(TestValueLabel)
#include "tst_value_label.moc"
