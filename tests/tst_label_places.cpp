#include "support/clean_pictures.h"
#include "support/english_scope.h"
#include "support/window_fixture.h"
#include "construction/constructions.h"
#include "construction/labels.h"
#include "construction/tangent.h"
#include "construction/unit_circle.h"
#include "lesson/function_value.h"
#include "canvas/construction_view.h"
#include "platform/layout_scale.h"
#include "platform/painter_pen.h"
#include "trig/angle_math.h"
#include "trig/turn_text.h"

#include <QLineF>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(Function)

namespace {

// A line's ink reaches this far either side of its middle: half of a line two pixels wide.
constexpr double kInk = 15;

// The rows with the aids walk every whole angle in the Release pass; under AddressSanitizer,
// many times slower, every seventh (prime to 360), the rows without them still every one.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kAidsAngleStep = 7;
#else
constexpr int kAidsAngleStep = 1;
#endif

// The lines a label must keep off, worked out from the construction's own geometry.
QList<QLineF> linesOf(Function function, qint16 angle)
{
    const QRectF area(QPointF(-Constructions::kAreaTwips.width() / 2.0,
                              -Constructions::kAreaTwips.height() / 2.0),
                      QSizeF(Constructions::kAreaTwips));
    QList<QLineF> lines = {QLineF(area.left(), 0, area.right(), 0),
                           QLineF(0, area.top(), 0, area.bottom())};
    if (function == Function::Tangent) {
        const float unit = Tangent::kUnitTwips;
        lines << QLineF(unit, area.top(), unit, area.bottom());
        if (AngleMath::isUpright(angle)) {
            const double end = std::sin(AngleMath::radians(angle)) > 0 ? -Tangent::kYAxisHalfLength
                                                                       : Tangent::kYAxisHalfLength;
            lines << QLineF(0, 0, 0, end);
        } else {
            const Tangent::Points now = Tangent::geometry(angle);
            lines << QLineF(QPointF(), now.E) << QLineF(QPointF(), -now.E)
                  << QLineF(0, now.T, unit, now.T);
        }
        return lines;
    }
    const UnitCircle::Points now = UnitCircle::geometry(angle);
    lines << QLineF(QPointF(), now.A);
    lines << (function == Function::Sine ? QLineF(0, now.P.y(), now.P.x(), now.P.y())
                                         : QLineF(now.P.x(), 0, now.P.x(), now.P.y()));
    return lines;
}

// Whether a line's ink falls in a box: its points a twip apart, each grown by the ink's reach.
// The line is clipped to the area first, as the surface draws it.
bool touches(QLineF line, const QRectF &box)
{
    const QRectF grown = box.adjusted(-kInk, -kInk, kInk, kInk);
    // A line whose own bounds miss the box misses it; the rest are walked.
    const QRectF bounds = QRectF(line.p1(), line.p2()).normalized();
    if (bounds.right() < grown.left() || bounds.left() > grown.right()
        || bounds.bottom() < grown.top() || bounds.top() > grown.bottom())
        return false;
    const double length = line.length();
    if (length > 20000)
        line.setLength(20000);
    const int steps = std::max(1, int(std::ceil(line.length())));
    for (int i = 0; i <= steps; ++i) {
        if (grown.contains(line.pointAt(double(i) / steps)))
            return true;
    }
    return false;
}

QString describe(const Labels::Text &text, const QRectF &box)
{
    return QStringLiteral("「%1」 at %2, %3, %4 × %5")
        .arg(text.text)
        .arg(box.left())
        .arg(box.top())
        .arg(box.width())
        .arg(box.height());
}

// The first collision among the marks at an angle, or nothing. The aids' lines are lines like
// the construction's, and their texts boxes no mark may come onto.
QString collision(Function function, qint16 angle, const Labels::Marks &marks,
                  const Labels::Measure &measure, const Overlay::Items &aids)
{
    const QRectF area(QPointF(-Constructions::kAreaTwips.width() / 2.0,
                              -Constructions::kAreaTwips.height() / 2.0),
                      QSizeF(Constructions::kAreaTwips));
    QList<QLineF> lines = linesOf(function, angle);
    for (const Labels::Segment &segment : marks.arc)
        lines << QLineF(segment.from, segment.to);
    for (const Overlay::Line &line : aids.lines)
        lines << QLineF(line.from, line.to);
    QList<QRectF> boxes;
    for (const Labels::Text &text : marks.texts)
        boxes << Labels::box(text, measure);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QRectF &box = boxes.at(i);
        if (!area.contains(box))
            return QStringLiteral("outside the area: ") + describe(marks.texts.at(i), box);
        for (qsizetype j = i + 1; j < boxes.size(); ++j) {
            if (box.intersects(boxes.at(j)))
                return describe(marks.texts.at(i), box) + QStringLiteral(" over ")
                       + describe(marks.texts.at(j), boxes.at(j));
        }
        for (const Overlay::Text &aid : aids.texts) {
            const Labels::Text asMark{aid.text, aid.at, aid.anchor};
            const QRectF aidBox = Labels::box(asMark, measure);
            if (box.intersects(aidBox))
                return describe(marks.texts.at(i), box) + QStringLiteral(" over the aid's ")
                       + describe(asMark, aidBox);
        }
        for (const QLineF &line : std::as_const(lines)) {
            if (touches(line, box))
                return describe(marks.texts.at(i), box)
                       + QStringLiteral(" under the line from %1, %2 to %3, %4")
                             .arg(line.x1())
                             .arg(line.y1())
                             .arg(line.x2())
                             .arg(line.y2());
        }
    }
    return QString();
}

} // namespace

// Every label keeps clear of every other, of the arm, the value line, the arc, the axes and
// the tangent line, and of the triangle's and the signs' lines and texts, inside the area: at
// every whole angle of two turns either way, in the three pictures, both languages, values
// hidden and shown, aids on and off, at the first size, full screen and on a page.
class TestLabelPlaces : public QObject
{
    Q_OBJECT

private slots:
    void clearOfEachOther_data();
    void clearOfEachOther();
    void fullScreenStaysClean_data();
    void fullScreenStaysClean();
};

void TestLabelPlaces::clearOfEachOther_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("aids");
    const std::pair<Function, const char *> pictures[] = {
        {Function::Sine, "sine"}, {Function::Cosine, "cosine"}, {Function::Tangent, "tangent"}};
    for (const auto &[function, name] : pictures) {
        for (const bool english : {false, true}) {
            // On the screen at its first size and full screen, and on a page (copy, save,
            // print), each measuring the texts with its own font.
            for (const char *where : {"first size", "full screen", "page"}) {
                for (const bool aids : {false, true}) {
                    QTest::addRow("%s, %s, %s%s", name, english ? "English" : "Japanese", where,
                                  aids ? ", triangle and signs" : "")
                        << function << english << QString::fromLatin1(where) << aids;
                }
            }
        }
    }
}

void TestLabelPlaces::clearOfEachOther()
{
    QFETCH(Function, function);
    QFETCH(bool, english);
    QFETCH(QString, where);
    QFETCH(bool, aids);
    std::unique_ptr<EnglishScope> translated;
    if (english) {
        translated = std::make_unique<EnglishScope>();
        QVERIFY(translated->installed());
    }
    WindowFixture f;
    if (where == QLatin1String("full screen")) {
        f.window.resize(1920, 1080);
        QTRY_COMPARE(f.window.layoutScale(), LayoutScale::fit(QSize(1920, 1080)));
        QVERIFY(f.window.layoutScale() > 2);
    }
    QImage page(16, 16, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&page);
    PainterPen pagePen(painter, ConstructionView::labelFont());
    Pen *pen = where == QLatin1String("page") ? static_cast<Pen *>(&pagePen) : f.graph();
    const Labels::Measure measure = [pen](const QString &text) { return pen->textSize(text); };
    const QString name = function == Function::Sine     ? Labels::tr("sin θ")
                         : function == Function::Cosine ? Labels::tr("cos θ")
                                                        : Labels::tr("tan θ");
    const Labels::Readings readingsOf[] = {{false, false}, {true, false}, {true, true}};
    for (int angle = -720; angle <= 720; angle += aids ? kAidsAngleStep : 1) {
        // 「太線」 moves nothing: the triangle and the signs are what the labels go round.
        const Overlay::Items items =
            Constructions::aidItems(function, qint16(angle), {false, aids, aids});
        // A worksheet's figure without labels: its arc and θ alone, θ round the aids too.
        const QString bare = collision(function, qint16(angle),
                                       Labels::angleArc(function, qint16(angle), *pen, items),
                                       measure, items);
        QVERIFY2(bare.isEmpty(),
                 qPrintable(QStringLiteral("%1°, arc alone: %2").arg(angle).arg(bare)));
        for (const Labels::Readings readings : readingsOf) {
            const Labels::Marks marks =
                Labels::marks(function, qint16(angle), readings, measure, items);
            const QString found = collision(function, qint16(angle), marks, measure, items);
            QVERIFY2(found.isEmpty(),
                     qPrintable(QStringLiteral("%1° (values %2): %3")
                                    .arg(angle)
                                    .arg(readings.valuesShown ? "shown" : "hidden", found)));
            // None left out: P, θ with its turns, the value's name where its line is on the area.
            QStringList texts;
            for (const Labels::Text &text : marks.texts)
                texts << text.text;
            QVERIFY(texts.contains(QStringLiteral("P")));
            QCOMPARE(texts.contains(TurnText::format(qint16(angle))), angle != 0);
            const bool lineOnArea = function != Function::Tangent
                                    || (FunctionValue::isDefined(function, qint16(angle))
                                        && std::abs(Tangent::geometry(qint16(angle)).T)
                                               <= Tangent::kYAxisHalfLength);
            QCOMPARE(texts.contains(name), lineOnArea);
            // O and the axes' four numbers, P, the coordinates' lines, and A and T by the tangent.
            const int expected = 5 + 1 + (readings.valuesShown ? 2 : 1) + (angle != 0 ? 1 : 0)
                                 + (lineOnArea ? 1 : 0)
                                 + (function == Function::Tangent ? 1 + (lineOnArea ? 1 : 0) : 0);
            QCOMPARE(texts.size(), expected);
        }
    }
}

void TestLabelPlaces::fullScreenStaysClean_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<bool>("aids");
    const std::pair<Function, const char *> pictures[] = {
        {Function::Sine, "sine"}, {Function::Cosine, "cosine"}, {Function::Tangent, "tangent"}};
    for (const auto &[function, name] : pictures) {
        QTest::addRow("%s", name) << function << false;
        QTest::addRow("%s, bold, triangle and signs", name) << function << true;
    }
}

void TestLabelPlaces::fullScreenStaysClean()
{
    // The labels move round each other as the angle moves, full screen, with the values shown:
    // what they leave behind is erased, and the canvas is its clean picture at every step; so
    // with the aids, which the labels go round.
    QFETCH(Function, function);
    QFETCH(bool, aids);
    WindowFixture f;
    f.window.resize(1920, 1080);
    QTRY_COMPARE(f.window.layoutScale(), LayoutScale::fit(QSize(1920, 1080)));
    f.lesson().setFunction(function);
    f.lesson().setBoldLines(aids);
    f.lesson().setTriangleShown(aids);
    f.lesson().setSignsShown(aids);
    f.click("labelsButton");
    f.unlock();
    CleanPictures clean(f.window);
    for (int angle = -720; angle <= 720; angle += 15) {
        f.lesson().setAngle(qint16(angle));
        QVERIFY2(f.graph()->image() == clean.of(f.window), qPrintable(QString::number(angle)));
    }
}

QTEST_MAIN(TestLabelPlaces)
#include "tst_label_places.moc"
