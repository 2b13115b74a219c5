/*
 * Tests that the figures the program exports (SVG text, PNG bytes, clipboard images and files
 * saved through the dialog) hold the geometry of the constructions and graphs. Figures come
 * straight from Figure or from a WindowFixture's main and graph windows. SVG output is read back
 * by parseSvg into flat Shapes that carry their inherited stroke, dash and transform, while PNG
 * output is probed by colour near points given in twips. expectedStrokes derives each
 * construction's coloured strokes from UnitCircle and Tangent geometry, and both the vector and
 * the raster checks compare against it.
 */
#include "paper/figure.h"
#include "construction/tangent.h"
#include "construction/unit_circle.h"
#include "platform/gothic_font.h"
#include "platform/layout_scale.h"
#include "lesson/function_table.h"
#include "plot/graph_geometry.h"
#include "plot/graph_picture.h"
#include "plot/graph_header.h"
#include "plot/graph_window.h"
#include "plot/kept_curves.h"
#include "plot/wave_panel.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <numbers>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Matches the SVG stroke "#ff0000" that expectedStrokes uses for the arm, so PNG pixels and SVG
// strokes are checked against the same red.
const QRgb kRed = qRgb(255, 0, 0);
// Matches the SVG stroke "#0000f0" of the value lines.
const QRgb kBlue = qRgb(0, 0, 240);
// The same grey as the "#101010" stroke of the sine and cosine circle, sampled on the axis and the
// circle in pngAtTheGeometry.
const QRgb kAxes = qRgb(16, 16, 16);
// Counted on the screen image and in the copy to tell whether the guide lines were drawn.
const QRgb kGreen = qRgb(0, 240, 15);

// The main window's drawing area: 385 x 441 pixels of 15 twips, the origin at its centre.
const QRectF kPage(-2887.5, -3307.5, 5775, 6615);

// Builds a construction figure on kPage with a 9-point proportional gothic face. The angle is
// narrowed to qint16, so a row such as 400 reaches Figure unchanged, without being reduced to 40.
Figure pictureOf(Function function, int angle)
{
    return Figure(kPage, gothicFont(GothicFace::Proportional, 9), function, qint16(angle));
}

// One drawn element of an SVG, in the page's own units after every enclosing transform.
struct Shape {
    // Set from the element name: polyline becomes "line", circle and ellipse become "circle", and
    // path, rect, polygon and image keep their own names with no points.
    QString kind; // line, circle or text
    // Already mapped through every enclosing transform: one centre for a circle, one anchor for a
    // text, every vertex for a line.
    QList<QPointF> points;
    // The SVG radius times the transform's m11 only, so it is right only for transforms without
    // rotation or unequal scaling.
    qreal radius = 0;
    // Inherited from the nearest enclosing element that sets "stroke"; empty when none does.
    QString stroke;
    // True when the nearest "stroke-dasharray" is anything other than "none".
    bool dotted = false;
    // Filled only for text elements, from readElementText.
    QString text;
};

// Understands only "matrix(a,b,c,d,e,f)". mid(7) drops "matrix(" and chopped(1) drops ")", so
// "matrix(2,0,0,2,10,5)" gives the QTransform scaling by 2 and moving by (10, 5). Any other form,
// such as translate(...), is taken as the identity, and a matrix without exactly six numbers stops
// the test run.
QTransform parseTransform(const QString &text)
{
    if (!text.startsWith(QLatin1String("matrix(")))
        return QTransform();
    const QStringList v = text.mid(7).chopped(1).split(QLatin1Char(','));
    if (v.size() != 6)
        qFatal("unexpected transform %s", qPrintable(text));
    return QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(),
                      v[4].toDouble(), v[5].toDouble());
}

// The whole SVG as the tests see it: the root's viewBox, the text of the last title element read,
// and every drawn element in document order.
struct Svg {
    QRectF viewBox;
    QString title;
    QList<Shape> shapes;
};

// Reads the elements back as a viewer would: strokes, dashes and transforms are inherited
// from the enclosing groups.
Svg parseSvg(const QByteArray &data)
{
    // What a child takes from its ancestors. The stack holds one entry per open element, plus the
    // root entry pushed at the start.
    struct Inherited {
        QString stroke;
        bool dotted = false;
        QTransform transform;
    };
    Svg svg;
    QList<Inherited> stack{Inherited()};
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            // Each start element pushes one entry, so each end element pops one. Title and text
            // elements are the exceptions and pop their own entries below.
            stack.removeLast();
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        // Starts from the parent's values so that a child overrides only the attributes it sets.
        Inherited here = stack.last();
        if (a.hasAttribute(QLatin1String("stroke")))
            here.stroke = a.value(QLatin1String("stroke")).toString();
        if (a.hasAttribute(QLatin1String("stroke-dasharray")))
            here.dotted = a.value(QLatin1String("stroke-dasharray")) != QLatin1String("none");
        if (a.hasAttribute(QLatin1String("transform")))
            here.transform =
                parseTransform(a.value(QLatin1String("transform")).toString()) * here.transform;
        // Pushed before the kind is known, because even skipped elements have an end element that
        // pops.
        stack.push_back(here);

        const auto number = [&](const char *name) {
            return a.value(QLatin1String(name)).toDouble();
        };
        Shape shape;
        shape.stroke = here.stroke;
        shape.dotted = here.dotted;
        const QStringView name = xml.name();
        if (name == QLatin1String("svg")) {
            // The viewBox is split on single spaces, so "-2887.5 -3307.5 5775 6615" gives kPage.
            // Missing parts read as 0 through QStringList::value.
            const QStringList box =
                a.value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
            svg.viewBox = QRectF(box.value(0).toDouble(), box.value(1).toDouble(),
                                 box.value(2).toDouble(), box.value(3).toDouble());
            continue;
        }
        if (name == QLatin1String("title")) {
            // readElementText consumes the closing tag, so the end element never reaches the loop
            // and the entry is popped by hand. If there is more than one title, the last one wins.
            svg.title = xml.readElementText();
            stack.removeLast();
            continue;
        }
        if (name == QLatin1String("polyline")) {
            shape.kind = QStringLiteral("line");
            // Points are space-separated "x,y" pairs. SkipEmptyParts ignores doubled or trailing
            // spaces.
            const QStringList pairs = a.value(QLatin1String("points"))
                                          .toString()
                                          .split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &pair : pairs) {
                const QStringList xy = pair.split(QLatin1Char(','));
                shape.points.push_back(
                    here.transform.map(QPointF(xy.value(0).toDouble(), xy.value(1).toDouble())));
            }
        } else if (name == QLatin1String("circle") || name == QLatin1String("ellipse")) {
            shape.kind = QStringLiteral("circle");
            shape.points.push_back(here.transform.map(QPointF(number("cx"), number("cy"))));
            const qreal rx = name == QLatin1String("circle") ? number("r") : number("rx");
            const qreal ry = name == QLatin1String("circle") ? number("r") : number("ry");
            // Anything with unequal radii stops the run, because Shape can hold only one radius.
            if (rx != ry)
                qFatal("an ellipse that is not a circle");
            shape.radius = rx * here.transform.m11();
        } else if (name == QLatin1String("text")) {
            shape.kind = QStringLiteral("text");
            shape.points.push_back(here.transform.map(QPointF(number("x"), number("y"))));
            // As with title, readElementText takes the end element, so the pop happens here.
            shape.text = xml.readElementText();
            stack.removeLast();
        } else if (name == QLatin1String("path") || name == QLatin1String("rect")
                   || name == QLatin1String("polygon") || name == QLatin1String("image")) {
            // Kept only by kind, with no geometry, so the tests can count and reject them.
            shape.kind = name.toString();
        } else {
            // Groups, defs and any other element add no shape, but their inherited values stay
            // pushed for their children.
            continue;
        }
        svg.shapes.push_back(shape);
    }
    // A parse error stops the whole run instead of returning a partial Svg.
    if (xml.hasError())
        qFatal("the SVG does not parse: %s", qPrintable(xml.errorString()));
    return svg;
}

// A stroke as the test expects it: the colour, dotted or not, and its two ends in either order.
struct Stroke {
    QString colour;
    bool dotted;
    QPointF from;
    QPointF to;
};

// A match needs a two-point line with the same colour and dash state and the same ends, in either
// direction. A polyline with a third vertex never matches, even if it runs along the stroke.
bool sameStroke(const Shape &shape, const Stroke &want)
{
    if (shape.kind != QLatin1String("line") || shape.points.size() != 2
        || shape.stroke != want.colour || shape.dotted != want.dotted)
        return false;
    return (shape.points[0] == want.from && shape.points[1] == want.to)
           || (shape.points[0] == want.to && shape.points[1] == want.from);
}

// The coloured strokes of a construction, from its geometry: the arm and its extension in red,
// the value line in blue.
QList<Stroke> expectedStrokes(Function function, qint16 angle)
{
    const QString red = QStringLiteral("#ff0000");
    const QString blue = QStringLiteral("#0000f0");
    // Sine and cosine share the unit-circle geometry: a solid red arm from the origin to A, and a
    // dotted blue value line that reaches P from the y axis for the sine (horizontal) or from the
    // x axis for the cosine (vertical).
    if (function != Function::Tangent) {
        const UnitCircle::Points g = UnitCircle::geometry(angle);
        const Stroke value = function == Function::Sine
                                 ? Stroke{blue, true, QPointF(0, g.P.y()), g.P}
                                 : Stroke{blue, true, QPointF(g.P.x(), 0), g.P};
        return {Stroke{red, false, QPointF(0, 0), g.A}, value};
    }
    const double a = angle * std::numbers::pi / 180;
    // Catches 90°, 270°, −90° and so on. C++ % keeps the sign, so −90 gives −180 % 180 == 0. Only
    // the arm along the y axis is expected there, with no value line. It ends at y = −3150 when
    // the sine is positive (90°) and at +3150 when it is negative (270°).
    if ((int(angle) - 90) % 180 == 0)
        return {Stroke{red, false, QPointF(0, std::sin(a) > 0 ? -3150 : 3150), QPointF(0, 0)}};
    const Tangent::Points g = Tangent::geometry(angle);
    // The dotted blue value line at height g.T runs from the y axis to x = 750, the radius of the
    // tangent construction's circle.
    const Stroke value{blue, true, QPointF(0, g.T), QPointF(750, g.T)};
    // When the cosine is negative, for example at 135°, the solid arm runs to −E and the dotted
    // extension runs from the origin to E, which gives three strokes. At 45° only the solid arm to
    // E and the value line are expected.
    if (std::cos(a) < 0)
        return {Stroke{red, false, QPointF(0, 0), -g.E}, Stroke{red, true, QPointF(0, 0), g.E},
                value};
    return {Stroke{red, false, QPointF(0, 0), g.E}, value};
}

// The image pixel under a point given in twips, for an image of the page at a scale.
QPoint imagePixel(QPointF twips, qreal scale)
{
    // Shifts the page's top-left corner to 0, divides by 15 twips per pixel and multiplies by the
    // scale. The origin at scale 2 gives ((0 + 2887.5) / 15 × 2, (0 + 3307.5) / 15 × 2) = (385,
    // 441).
    return QPoint(int(std::floor((twips.x() - kPage.left()) / 15 * scale)),
                  int(std::floor((twips.y() - kPage.top()) / 15 * scale)));
}

// Whether a colour lies within a pixel and a half of the point, at a scale.
bool colourNear(const QImage &image, QPointF twips, qreal scale, QRgb colour)
{
    const QPoint centre = imagePixel(twips, scale);
    // The window grows with the scale: ceil(1.5 × 1.5) = 3 at scale 1.5 searches a 7 × 7 block.
    // Pixels outside the image are skipped, so points near an edge still work.
    const int reach = int(std::ceil(1.5 * scale));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p = centre + QPoint(dx, dy);
            // An exact QRgb comparison, so an antialiased pixel with a blended colour does not
            // count; the window gives room to find a pure one.
            if (image.valid(p) && image.pixel(p) == colour)
                return true;
        }
    return false;
}

int countColour(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

QString functionName(Function function)
{
    switch (function) {
    case Function::Sine: return QStringLiteral("sin");
    case Function::Cosine: return QStringLiteral("cos");
    case Function::Tangent: return QStringLiteral("tan");
    }
    // Reached only for a value outside the three cases, giving an empty row name.
    return QString();
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows that the slot of the
// same name runs once each. Tests that need the windows build a fresh WindowFixture and rely on
// its state only for that row.
class TestPicture : public QObject
{
    Q_OBJECT

private slots:
    void withoutAWindowAsTheWindowShows_data();
    void withoutAWindowAsTheWindowShows();
    void svgHasTheGeometry_data();
    void svgHasTheGeometry();
    void pngAtTheGeometry_data();
    void pngAtTheGeometry();
    void formatOf_data();
    void formatOf();
    void saveWritesWholeFiles();
    void saveFailureGivesTheReason();
    void copyTakesThePictureWithoutGuideLines();
    void copyOfAGrownWindow_data();
    void copyOfAGrownWindow();
    void copyInTheAngleBoxCopiesText();
    void saveThroughTheDialog_data();
    void saveThroughTheDialog();
    void saveAsksBeforeReplacingACompletedName_data();
    void saveAsksBeforeReplacingACompletedName();
    void saveFailureIsShown();
    void saveAsksBeforeReplacingATypedName();
    void saveRefusesWhatIsNotARegularFile_data();
    void saveRefusesWhatIsNotARegularFile();
    void graphIsTheWindowsFigure_data();
    void graphIsTheWindowsFigure();
    void graphWindowCopiesAndSavesItsFigure();
    void waveCurvesStayPathsInTheSvg();
    void keptCurvesInTheCopyAndTheSvg();
    void hugeGraphWindowCopiesTheFigureItShows();
};

void TestPicture::svgHasTheGeometry_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    // Three functions at seven angles give 21 rows. 400 and −45 check angles outside 0 to 360, and
    // 90 and 270 hit the tangent's vertical case.
    for (const Function function : {Function::Sine, Function::Cosine, Function::Tangent}) {
        for (const int angle : {0, 30, 90, 135, 200, -45, 400}) {
            QTest::addRow("%s %d", qPrintable(functionName(function)), angle)
                << function << angle;
        }
    }
    // 270 is the tangent's other vertical arm. 89 puts the value line far up, close to the
    // vertical case.
    QTest::newRow("tan 270") << Function::Tangent << 270;
    QTest::newRow("tan 89") << Function::Tangent << 89;
}

void TestPicture::svgHasTheGeometry()
{
    QFETCH(Function, function);
    QFETCH(int, angle);
    // Parsing through parseSvg means the checks see points after the group transforms, as a viewer
    // would place them.
    const Svg svg = parseSvg(pictureOf(function, angle).toSvg());

    // The user units are the area's twips, the origin at the page's centre.
    QCOMPARE(svg.viewBox, kPage);

    const bool tangent = function == Function::Tangent;
    QList<Shape> circles;
    QList<Shape> coloured;
    QStringList texts;
    for (const Shape &shape : svg.shapes) {
        // Nothing is erased on a fresh page, so nothing is white; everything is a line, a
        // circle or a text.
        QVERIFY2(shape.stroke != QLatin1String("#ffffff") || shape.kind == QLatin1String("text"),
                 "a white element");
        QVERIFY2(shape.kind == QLatin1String("line") || shape.kind == QLatin1String("circle")
                     || shape.kind == QLatin1String("text"),
                 qPrintable(shape.kind));
        // Red and blue lines are gathered for the stroke check; lines of any other colour, such as
        // the axes, are not checked here.
        if (shape.kind == QLatin1String("circle"))
            circles.push_back(shape);
        else if (shape.kind == QLatin1String("text"))
            texts.push_back(shape.text);
        else if (shape.stroke == QLatin1String("#ff0000")
                 || shape.stroke == QLatin1String("#0000f0"))
            coloured.push_back(shape);
    }

    // Exactly one circle at the origin: radius 750, solid black... rather dotted "#000000" for the
    // tangent, and radius 2200, solid "#101010" for sine and cosine.
    QCOMPARE(circles.size(), 1);
    QCOMPARE(circles[0].points[0], QPointF(0, 0));
    QCOMPARE(circles[0].radius, tangent ? 750.0 : 2200.0);
    QCOMPARE(circles[0].stroke, tangent ? QStringLiteral("#000000") : QStringLiteral("#101010"));
    QCOMPARE(circles[0].dotted, tangent);
    // Sorting makes the check independent of the order in which the axis labels are written.
    texts.sort();
    QCOMPARE(texts, QStringList({QStringLiteral("x"), QStringLiteral("y")}));

    // A line whose two ends coincide draws nothing on a page.
    QList<Stroke> expected = expectedStrokes(function, qint16(angle));
    // For example, when P lies on the axis its value line starts from, both ends coincide. Such a
    // stroke is dropped, and the count below then requires that the SVG has no line for it either.
    expected.removeIf([](const Stroke &s) { return s.from == s.to; });
    // Equal counts together with each expected stroke being found mean that no extra red or blue
    // line is present.
    QCOMPARE(coloured.size(), expected.size());
    for (const Stroke &want : expected) {
        const bool found = std::any_of(coloured.cbegin(), coloured.cend(),
                                       [&](const Shape &s) { return sameStroke(s, want); });
        QVERIFY2(found, qPrintable(QStringLiteral("no %1 %2 line from (%3, %4) to (%5, %6)")
                                       .arg(want.dotted ? "dotted" : "solid", want.colour)
                                       .arg(want.from.x())
                                       .arg(want.from.y())
                                       .arg(want.to.x())
                                       .arg(want.to.y())));
    }
}

void TestPicture::pngAtTheGeometry_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    QTest::addColumn<qreal>("scale");
    // Scales 1, 1.5, 2 and 3 check the pixel mapping of imagePixel, including a size that rounds:
    // 385 × 1.5 = 577.5 becomes 578.
    QTest::newRow("sin 30 at 1") << Function::Sine << 30 << 1.0;
    QTest::newRow("sin 30 at 2") << Function::Sine << 30 << 2.0;
    QTest::newRow("cos 200 at 3") << Function::Cosine << 200 << 3.0;
    QTest::newRow("cos -60 at 1.5") << Function::Cosine << -60 << 1.5;
    QTest::newRow("tan 45 at 2") << Function::Tangent << 45 << 2.0;
    QTest::newRow("tan 135 at 2") << Function::Tangent << 135 << 2.0;
    // Tangent at 90° gives only the vertical arm, sampled along its length.
    QTest::newRow("tan 90 at 1") << Function::Tangent << 90 << 1.0;
}

void TestPicture::pngAtTheGeometry()
{
    QFETCH(Function, function);
    QFETCH(int, angle);
    QFETCH(qreal, scale);
    QImage image;
    QVERIFY(image.loadFromData(pictureOf(function, angle).encode(Figure::Format::Png, scale),
                               "PNG"));
    // qRound is the rounding the encoder is expected to use; at scale 3 the image is 1155 × 1323.
    QCOMPARE(image.size(), QSize(qRound(385 * scale), qRound(441 * scale)));

    // Three quarters along each coloured stroke, its colour; a dotted one is sampled along
    // its length, for its dots.
    for (const Stroke &stroke : expectedStrokes(function, qint16(angle))) {
        const QRgb colour = stroke.colour == QLatin1String("#ff0000") ? kRed : kBlue;
        // Three quarters of the way keeps the sample away from the origin, where other lines
        // cross.
        const QPointF far = stroke.from + (stroke.to - stroke.from) * 0.75;
        // A solid stroke whose three-quarter point lies on the page is checked at that single
        // point. Dotted strokes, and strokes whose point lies off the page, fall through to
        // sampling.
        if (!stroke.dotted && kPage.contains(far)) {
            QVERIFY(colourNear(image, far, scale, colour));
            continue;
        }
        int hits = 0;
        int inside = 0;
        // Nineteen points at i/20 skip both ends. Only the points on the page count, and at least
        // half of them must show the colour, which allows for the gaps between dots.
        for (int i = 1; i < 20; ++i) {
            const QPointF at = stroke.from + (stroke.to - stroke.from) * (i / 20.0);
            if (!kPage.contains(at))
                continue;
            ++inside;
            hits += colourNear(image, at, scale, colour);
        }
        // A zero-length stroke is not drawn, so it is skipped. This is checked after the sampling
        // loop, which then had nothing to check anyway.
        if (stroke.from == stroke.to)
            continue;
        QVERIFY2(hits * 2 >= inside, qPrintable(QStringLiteral("%1 of %2").arg(hits).arg(inside)));
    }
    if (function != Function::Tangent) {
        // The axis near its end, and the circle opposite the arm.
        QVERIFY(colourNear(image, QPointF(-2500, 0), scale, kAxes));
        // The page's y grows downward, so a point at angle θ is (2200 cos θ, −2200 sin θ). Adding
        // 180° lands on the circle opposite the arm, where no coloured line covers the grey.
        const double a = (angle + 180) * std::numbers::pi / 180;
        QVERIFY(colourNear(image, QPointF(2200 * std::cos(a), -2200 * std::sin(a)), scale, kAxes));
    } else {
        // The tangent figure's axis and the line x = 750 are checked in plain black, which is the
        // stroke its dotted circle has in the SVG.
        QVERIFY(colourNear(image, QPointF(-1800, 0), scale, qRgb(0, 0, 0)));
        QVERIFY(colourNear(image, QPointF(750, 2000), scale, qRgb(0, 0, 0)));
    }
}

void TestPicture::formatOf_data()
{
    QTest::addColumn<QString>("fileName");
    // The row stores the enum as int so that an absent format can be written as −1.
    QTest::addColumn<int>("format"); // -1 for none
    QTest::newRow("png") << QStringLiteral("sheet.png") << int(Figure::Format::Png);
    // The extension is matched regardless of case, and a directory part does not matter.
    QTest::newRow("upper case") << QStringLiteral("/tmp/SHEET.PNG") << int(Figure::Format::Png);
    QTest::newRow("svg") << QStringLiteral("a.b.svg") << int(Figure::Format::Svg);
    QTest::newRow("jpeg") << QStringLiteral("sheet.jpg") << -1;
    QTest::newRow("no extension") << QStringLiteral("sheet") << -1;
    // Only the last path component is looked at: a directory ending in .png gives no format.
    QTest::newRow("folder named png") << QStringLiteral("x.png/sheet") << -1;
    QTest::newRow("empty") << QString() << -1;
}

void TestPicture::formatOf()
{
    QFETCH(QString, fileName);
    QFETCH(int, format);
    const auto found = Figure::formatOf(fileName);
    // formatOf returns an optional; an empty one compares as −1.
    QCOMPARE(found ? int(*found) : -1, format);
}

void TestPicture::saveWritesWholeFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Figure picture = pictureOf(Function::Cosine, 60);
    QString reason;
    // At scale 2 the PNG is 770 × 882, twice the 385 × 441 page.
    QVERIFY(picture.save(dir.filePath(QStringLiteral("a.png")), Figure::Format::Png, 2, &reason));
    QVERIFY(picture.save(dir.filePath(QStringLiteral("a.svg")), Figure::Format::Svg, 2, &reason));
    QImage png(dir.filePath(QStringLiteral("a.png")));
    QCOMPARE(png.size(), QSize(770, 882));
    QFile svg(dir.filePath(QStringLiteral("a.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    // The SVG title names the construction and its angle, as the figure was built with cosine at
    // 60°.
    QCOMPARE(parseSvg(svg.readAll()).title, QStringLiteral("余弦の作図 60°"));
    // No temporary file stays behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("a.png"), QStringLiteral("a.svg")}));
}

void TestPicture::saveFailureGivesTheReason()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString reason;
    // The parent folder does not exist, so the save has to fail with ENOENT.
    const QString missing = dir.filePath(QStringLiteral("no such folder/a.png"));
    QVERIFY(!pictureOf(Function::Sine, 0).save(missing, Figure::Format::Png, 1, &reason));
    // The reason is the system's message for ENOENT in the local 8-bit encoding, as strerror gives
    // it.
    QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(ENOENT)));
    // A failed save leaves nothing behind, not even a hidden temporary file.
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                .isEmpty());
}

void TestPicture::copyTakesThePictureWithoutGuideLines()
{
    WindowFixture f;
    f.lesson().setAngle(30);
    f.lesson().setGuideMode(GuideMode::Cross);
    // Moving the mouse over the drawing with the cross guide on makes the green guide lines appear
    // on the screen image.
    QTest::mouseMove(f.graph(), f.graphPoint(-1200, 900));
    // The guide lines are on the screen, so the copy leaves them out on purpose.
    QVERIFY(countColour(f.graph()->image(), kGreen) > 0);

    QGuiApplication::clipboard()->clear();
    f.graph()->setFocus();
    QTest::keyClick(f.graph(), Qt::Key_C, Qt::ControlModifier);
    const QImage copy = QGuiApplication::clipboard()->image();
    // The copy is twice the area's device pixels, independent of the screen image.
    QCOMPARE(copy.size(), f.graph()->size() * f.graph()->devicePixelRatioF() * 2);
    QCOMPARE(countColour(copy, kGreen), 0);
    const qreal scale = 2 * f.graph()->devicePixelRatioF();
    const UnitCircle::Points g = UnitCircle::geometry(30);
    // The arm's point three quarters along is red at the copy's scale, two times the device pixel
    // ratio.
    QVERIFY(colourNear(copy, g.A * 0.75, scale, kRed));

    // The same from a button with the focus.
    QGuiApplication::clipboard()->clear();
    // Ctrl+C with a button focused still copies the picture, of the same size.
    f.child("resetButton")->setFocus();
    QTest::keyClick(f.child("resetButton"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), copy.size());
}

void TestPicture::copyOfAGrownWindow_data()
{
    QTest::addColumn<double>("layoutScale");
    // The grown area: 385 x 441 pixels times the scale, halves rounded up.
    QTest::addColumn<QSize>("areaSize");
    // 385 × 1.5 = 577.5 and 441 × 1.5 = 661.5 round up to 578 × 662.
    QTest::newRow("one and a half") << 1.5 << QSize(578, 662);
    QTest::newRow("twice") << 2.0 << QSize(770, 882);
}

void TestPicture::copyOfAGrownWindow()
{
    QFETCH(double, layoutScale);
    QFETCH(QSize, areaSize);
    WindowFixture f;
    f.lesson().setFunction(Function::Tangent);
    f.lesson().setAngle(45);
    f.window.resize(LayoutScale::sizeAt(layoutScale));
    // The window's layout scale follows the resize asynchronously, so QTRY_COMPARE waits for it.
    QTRY_COMPARE(f.graph()->layoutScale(), layoutScale);

    QGuiApplication::clipboard()->clear();
    f.graph()->setFocus();
    QTest::keyClick(f.graph(), Qt::Key_C, Qt::ControlModifier);
    const QImage copy = QGuiApplication::clipboard()->image();
    // Twice what the grown area has on the screen, and the same picture at that scale.
    const qreal scale = 2 * f.graph()->devicePixelRatioF() * layoutScale;
    QCOMPARE(copy.size(), f.graph()->size() * f.graph()->devicePixelRatioF() * 2);
    QCOMPARE(copy.size(), areaSize * f.graph()->devicePixelRatioF() * 2);
    // A point on the tangent arm at 45°, and a point halfway along its value line at y = −750, the
    // radius 750 above the origin.
    QVERIFY(colourNear(copy, QPointF(675, -675), scale, kRed));
    QVERIFY(colourNear(copy, QPointF(375, -750), scale, kBlue));
}

void TestPicture::copyInTheAngleBoxCopiesText()
{
    WindowFixture f;
    f.enterAngle(QStringLiteral("45"));
    QGuiApplication::clipboard()->clear();
    f.angleBox()->setFocus();
    // Select all, then copy: the clipboard takes the box's text, and no image is placed alongside
    // it.
    QTest::keyClick(f.angleBox(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.angleBox(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), f.angleBox()->text());
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
}

void TestPicture::saveThroughTheDialog_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("written");
    // The first bytes tell the written format: the PNG signature or an XML declaration.
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("png") << QStringLiteral("*.png") << QStringLiteral("sheet.png")
                         << QStringLiteral("sheet.png") << QByteArray("\x89PNG");
    QTest::newRow("svg") << QStringLiteral("*.svg") << QStringLiteral("sheet.svg")
                         << QStringLiteral("sheet.svg") << QByteArray("<?xml");
    // A name without an extension gets the selected filter's extension.
    QTest::newRow("svg with no extension")
        << QStringLiteral("*.svg") << QStringLiteral("sheet") << QStringLiteral("sheet.svg")
        << QByteArray("<?xml");
    QTest::newRow("png with no extension")
        << QStringLiteral("*.png") << QStringLiteral("sheet") << QStringLiteral("sheet.png")
        << QByteArray("\x89PNG");
    // The name's extension decides over the filter, as on the command line.
    QTest::newRow("svg name under the png filter")
        << QStringLiteral("*.png") << QStringLiteral("drawing.svg")
        << QStringLiteral("drawing.svg") << QByteArray("<?xml");
    // The name's own extension, in any case, decides, and the name is written as typed.
    QTest::newRow("png name under the svg filter")
        << QStringLiteral("*.svg") << QStringLiteral("drawing.PNG")
        << QStringLiteral("drawing.PNG") << QByteArray("\x89PNG");
}

void TestPicture::saveThroughTheDialog()
{
    QFETCH(QString, filter);
    QFETCH(QString, fileName);
    QFETCH(QString, written);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WindowFixture f;
    f.lesson().setFunction(Function::Tangent);
    f.lesson().setAngle(45);
    // Ctrl+S works with focus anywhere in the window, here on a button.
    f.child("quitButton")->setFocus();
    QTest::keyClick(f.child("quitButton"), Qt::Key_S, Qt::ControlModifier);
    auto *dialog = f.window.findChild<QFileDialog *>(QStringLiteral("savePictureDialog"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    // The colour PNG and SVG, then the same in mono ink.
    QCOMPARE(dialog->nameFilters().size(), 4);
    for (const QString &name : dialog->nameFilters()) {
        if (name.contains(filter)) {
            dialog->selectNameFilter(name);
            break;
        }
    }
    QVERIFY(dialog->selectedNameFilter().contains(filter));
    dialog->setDirectory(dir.path());
    dialog->selectFile(dir.filePath(fileName));
    // accept() through the QDialog base acts as if the user pressed Save, without the file dialog
    // checking the name itself.
    static_cast<QDialog *>(dialog)->accept();

    // Exactly one file, the completed or typed name, is written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.startsWith(start));
    if (start == "\x89PNG") {
        QImage png;
        QVERIFY(png.loadFromData(data));
        // A PNG saved from the dialog has the same size as a copy: twice the drawing area's device
        // pixels.
        QCOMPARE(png.size(), f.graph()->size() * f.graph()->devicePixelRatioF() * 2);
    } else {
        QCOMPARE(parseSvg(data).title, QStringLiteral("正接の作図 45°"));
    }
}

void TestPicture::saveAsksBeforeReplacingACompletedName_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("replace") << true;
    QTest::newRow("keep") << false;
}

void TestPicture::saveAsksBeforeReplacingACompletedName()
{
    QFETCH(bool, answer);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("sheet.png"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    WindowFixture f;
    // The fixture's box gives this answer to the replace question and records the calls and the
    // text it was asked.
    f.box->answer = answer;
    f.child("quitButton")->setFocus();
    QTest::keyClick(f.child("quitButton"), Qt::Key_S, Qt::ControlModifier);
    auto *dialog = f.window.findChild<QFileDialog *>(QStringLiteral("savePictureDialog"));
    QVERIFY(dialog);
    dialog->setDirectory(dir.path());
    // "sheet" is completed to "sheet.png", which already exists, so the question is about the
    // completed name.
    dialog->selectFile(dir.filePath(QStringLiteral("sheet")));
    static_cast<QDialog *>(dialog)->accept();

    QCOMPARE(f.box->calls, 1);
    QCOMPARE(f.box->question, QStringLiteral("sheet.png は既にあります。置き換えますか？"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The old contents "kept" do not start with the PNG signature, so the file holds a PNG only
    // when the answer was to replace.
    QCOMPARE(file.readAll().startsWith("\x89PNG"), answer);
}

void TestPicture::saveFailureIsShown()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WindowFixture f;
    f.child("quitButton")->setFocus();
    QTest::keyClick(f.child("quitButton"), Qt::Key_S, Qt::ControlModifier);
    auto *dialog = f.window.findChild<QFileDialog *>(QStringLiteral("savePictureDialog"));
    QVERIFY(dialog);
    // The folder "gone" is never created, so the write fails with ENOENT.
    const QString target = dir.filePath(QStringLiteral("gone/sheet.png"));
    dialog->selectFile(target);
    static_cast<QDialog *>(dialog)->accept();

    auto *failure = f.window.findChild<QMessageBox *>(QStringLiteral("saveFailedBox"));
    QVERIFY(failure);
    QVERIFY(failure->isVisible());
    // The message shows the path with native separators, a newline, then the system's reason.
    QCOMPARE(failure->text(), QStringLiteral("%1 に保存できませんでした。\n%2")
                                  .arg(QDir::toNativeSeparators(target),
                                       QString::fromLocal8Bit(std::strerror(ENOENT))));
    failure->close();
    // The failed save creates neither the folder nor any file.
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestPicture::saveAsksBeforeReplacingATypedName()
{
    // The question is the program's own for a name as typed too, answered here: no.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("sheet.png"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    WindowFixture f;
    f.child("quitButton")->setFocus();
    QTest::keyClick(f.child("quitButton"), Qt::Key_S, Qt::ControlModifier);
    auto *dialog = f.window.findChild<QFileDialog *>(QStringLiteral("savePictureDialog"));
    QVERIFY(dialog);
    dialog->setDirectory(dir.path());
    // The full path of an existing file, typed with its extension, also gets the question.
    dialog->selectFile(existing);
    static_cast<QDialog *>(dialog)->accept();
    QCOMPARE(f.box->calls, 1);
    QCOMPARE(f.box->question, QStringLiteral("sheet.png は既にあります。置き換えますか？"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is unchanged, so the save did not go ahead after the question.
    QCOMPARE(file.readAll(), QByteArray("kept"));
}

void TestPicture::saveRefusesWhatIsNotARegularFile_data()
{
    // What stands at the name (a named pipe, or a link to one), the name typed in the dialog,
    // and the name refused, completed with the filter's extension where it had none.
    QTest::addColumn<QString>("standing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refused");
    QTest::newRow("named pipe") << "pipe" << "fifo.png" << "fifo.png";
    // The name "fifo" is completed to "fifo.png" before the check, so the pipe at the completed
    // name is found.
    QTest::newRow("named pipe at the completed name") << "pipe" << "fifo" << "fifo.png";
    // The link's target is relative, so it resolves inside the temporary folder.
    QTest::newRow("link to a named pipe") << "link" << "fifo.png" << "fifo.png";
}

void TestPicture::saveRefusesWhatIsNotARegularFile()
{
    // As --export refuses it: a box with the reason, no question first, and the pipe left as
    // it was (writing the file whole would have put a file in its place).
    QFETCH(QString, standing);
    QFETCH(QString, typed);
    QFETCH(QString, refused);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath(refused);
    // For a link, the pipe stands under the name "pipe" and the link takes the refused name;
    // otherwise the pipe itself takes it.
    const QString pipe = standing == u"link" ? dir.filePath(QStringLiteral("pipe")) : target;
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    if (standing == u"link")
        QCOMPARE(::symlink("pipe", QFile::encodeName(target).constData()), 0);
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    WindowFixture f;
    // The answer is yes, so only the refusal can stop the write.
    f.box->answer = true;
    f.child("quitButton")->setFocus();
    QTest::keyClick(f.child("quitButton"), Qt::Key_S, Qt::ControlModifier);
    auto *dialog = f.window.findChild<QFileDialog *>(QStringLiteral("savePictureDialog"));
    QVERIFY(dialog);
    dialog->setDirectory(dir.path());
    dialog->selectFile(dir.filePath(typed));
    static_cast<QDialog *>(dialog)->accept();

    // No question is asked before the refusal.
    QCOMPARE(f.box->calls, 0);
    auto *failure = f.window.findChild<QMessageBox *>(QStringLiteral("saveFailedBox"));
    QVERIFY(failure);
    QVERIFY(failure->isVisible());
    QCOMPARE(failure->text(),
             QStringLiteral("%1 に保存できませんでした。\nすでにあり、通常のファイルではありません。")
                 .arg(QDir::toNativeSeparators(target)));
    failure->close();
    // The folder holds the same entries as before, and no file has replaced the pipe or the link.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             before);
    struct stat status = {};
    // stat follows the link, so this checks that the pipe behind it is still a FIFO, whether it
    // was reached directly or through the link.
    QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

void TestPicture::graphIsTheWindowsFigure_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    // The sizes are window sizes in logical pixels; 900 × 485 is one case, and 400 × 240 and 700 ×
    // 400 check other shapes of the window.
    QTest::newRow("sin 30, default size, at 2") << Function::Sine << 30 << QSize(900, 485) << 2.0;
    QTest::newRow("tan 60, small, at 1") << Function::Tangent << 60 << QSize(400, 240) << 1.0;
    QTest::newRow("cos -100, at 1.5") << Function::Cosine << -100 << QSize(700, 400) << 1.5;
}

void TestPicture::graphIsTheWindowsFigure()
{
    QFETCH(Function, function);
    QFETCH(int, angle);
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    const Figure picture = Figure::ofGraph(size, function, qint16(angle));

    // The image is the window's own routine at the scale, pixel for pixel.
    QImage image;
    QVERIFY(image.loadFromData(picture.encode(Figure::Format::Png, scale), "PNG"));
    const QSize scaled(qRound(size.width() * scale), qRound(size.height() * scale));
    QCOMPARE(image.size(), scaled);
    // The expected image is drawn by drawGraph on white RGB32 with text antialiasing, scaled by
    // the same factor. The encoded PNG must equal it exactly after conversion to the same format.
    QImage expected(scaled, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        drawGraph(painter, QRectF(QPointF(0, 0), size), function, qint16(angle));
    }
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32), expected);

    // The vector page's units are the window's logical pixels.
    const Svg svg = parseSvg(picture.toSvg());
    // The SVG viewBox starts at 0,0 and is the window size in logical pixels, with no twips.
    QCOMPARE(svg.viewBox, QRectF(QPointF(0, 0), size));
    QCOMPARE(svg.title, GraphWindow::describe(function, qint16(angle)));
    // More than ten shapes shows that the graph's lines and labels are present, without fixing how
    // many there are.
    QVERIFY(svg.shapes.size() > 10);
}

void TestPicture::hugeGraphWindowCopiesTheFigureItShows()
{
    // A graph window larger than every screen shows the figure at the largest screen's size,
    // 1920 x 1200, and copies that, not an image the window's size.
    WindowFixture f;
    f.lesson().setAngle(120);
    GraphWindow *graph = f.window.graphWindow();
    // Hidden, so that no backing store of its size is made.
    graph->resize(3840, 2400);
    // The figure is clamped to 1920 × 1200, whatever the window's size.
    QCOMPARE(f.window.graphPicture().logicalSize(), QSize(1920, 1200));
    QGuiApplication::clipboard()->clear();
    // The window's own copy action, as Ctrl+C in it triggers it.
    graph->findChild<QAction *>(QStringLiteral("copyAction"))->trigger();
    const QImage copy = QGuiApplication::clipboard()->image();
    // The copy is the clamped figure at two times the device ratio, not the 3840 × 2400 window.
    QCOMPARE(copy.size(), QSize(1920, 1200) * graph->devicePixelRatioF() * 2);
    QCOMPARE(copy.convertToFormat(QImage::Format_RGB32),
             Figure::ofGraph(QSize(1920, 1200), Function::Sine, 120)
                 .toImage(2 * graph->devicePixelRatioF()));
}

void TestPicture::graphWindowCopiesAndSavesItsFigure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WindowFixture f;
    f.lesson().setAngle(120);
    GraphWindow *graph = f.window.graphWindow();
    graph->showBeside(&f.window);
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    // 640 × 360 leaves the full width for the figure, with the height reduced by the bands above
    // and below it.
    graph->resize(640, 360);
    // The figure, below the band of the window's controls.
    const QSize figure = graph->figureRect().size();
    QCOMPARE(figure.width(), 640);
    QVERIFY(figure.height() < 360);

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(graph, Qt::Key_C, Qt::ControlModifier);
    const QImage copy = QGuiApplication::clipboard()->image();
    // Between the band of the window's controls and the wave's panel.
    QCOMPARE(figure.height(), 360 - graph->header()->height() - graph->wavePanel()->height());
    QCOMPARE(copy.size(), figure * graph->devicePixelRatioF() * 2);
    // The copy is exactly the figure rebuilt with Figure::ofGraph at the same size and scale.
    QCOMPARE(copy.convertToFormat(QImage::Format_RGB32),
             Figure::ofGraph(figure, Function::Sine, 120)
                 .toImage(2 * graph->devicePixelRatioF()));

    QTest::keyClick(graph, Qt::Key_S, Qt::ControlModifier);
    auto *dialog = graph->findChild<QFileDialog *>(QStringLiteral("savePictureDialog"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // This loop selects each filter that mentions *.svg, so the last such filter stays selected.
    for (const QString &name : dialog->nameFilters()) {
        if (name.contains(QLatin1String("*.svg")))
            dialog->selectNameFilter(name);
    }
    dialog->selectFile(dir.filePath(QStringLiteral("graph.svg")));
    static_cast<QDialog *>(dialog)->accept();
    QFile file(dir.filePath(QStringLiteral("graph.svg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Svg svg = parseSvg(file.readAll());
    // The saved SVG's viewBox is the figure rect's size, not the window's.
    QCOMPARE(svg.viewBox, QRectF(QPointF(0, 0), QSizeF(figure)));
    QCOMPARE(svg.title, GraphWindow::describe(Function::Sine, 120));
    graph->close();
}

void TestPicture::withoutAWindowAsTheWindowShows_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<int>("angle");
    QTest::newRow("sine 30") << Function::Sine << 30;
    QTest::newRow("cosine -135") << Function::Cosine << -135;
    QTest::newRow("tangent 60") << Function::Tangent << 60;
    QTest::newRow("tangent 90") << Function::Tangent << 90;
}

void TestPicture::withoutAWindowAsTheWindowShows()
{
    // The command line draws the figure without making a window: the same page, font and
    // drawing as the window's at its first size.
    QFETCH(Function, function);
    QFETCH(int, angle);
    WindowFixture f;
    // A layout scale other than 1 changes the window's figure, so the comparison holds only at the
    // first size.
    if (f.window.layoutScale() != 1.0)
        QSKIP("the window's figure is compared at its first size");
    f.lesson().setFunction(function);
    f.lesson().setAngle(angle);
    const Figure shown = f.window.picture();
    const Figure alone = Figure::ofConstruction(function, qint16(angle));
    // Size, SVG bytes and a 2× image must all agree between the figure built alone and the
    // window's own.
    QCOMPARE(alone.logicalSize(), shown.logicalSize());
    QCOMPARE(alone.toSvg(), shown.toSvg());
    QCOMPARE(alone.toImage(2), shown.toImage(2));
    const Figure graph = f.window.graphPicture();
    // The graph window at its default size gives the same SVG as ofGraph at those dimensions.
    QCOMPARE(Figure::ofGraph(QSize(GraphWindow::kDefaultWidth, GraphWindow::kDefaultHeight),
                             function, qint16(angle))
                 .toSvg(),
             graph.toSvg());
}

void TestPicture::waveCurvesStayPathsInTheSvg()
{
    // y = 2 sin(2θ − π/3) + 1 with the cosine beside it: each curve one vector line of the
    // page, its points on the wave, and the formulas as text.
    GraphOptions options;
    // Read against the formula above, the Wave fields here give amplitude 2, θ factor 2, phase
    // −π/3 and offset 1.
    options.wave = Wave{2, 2, -std::numbers::pi / 3, 1};
    options.alongside = {Function::Cosine};
    const QSize size(GraphWindow::kDefaultWidth, GraphWindow::kDefaultHeight);
    const Svg svg = parseSvg(Figure::ofGraph(size, Function::Sine, 30, options).toSvg());
    const GraphGeometry::Layout l = GraphGeometry::layout(QRectF(QPointF(0, 0), size),
                                                          Function::Sine, 30, options.wave);
    // Inverts the layout's mapping: θ from x = range.first + (x − plotLeft) / degreeWidth, and y
    // from the page's y = (centre.y − y) / yUnit. Every point must lie within 0.02 of the wave,
    // and at least 100 points are needed, so short lines such as axes do not pass.
    const auto onWave = [&](const Shape &shape, Function function) {
        if (shape.kind != QLatin1String("line") || shape.points.size() < 100)
            return false;
        for (const QPointF &p : shape.points) {
            const double theta = l.range.first + (p.x() - l.plotLeft) / l.degreeWidth();
            const double y = (l.centre.y() - p.y()) / l.yUnit;
            if (std::abs(y - options.wave.value(function, theta)) > 0.02)
                return false;
        }
        return true;
    };
    QStringList strokes;
    for (Function function : {Function::Sine, Function::Cosine}) {
        const auto found = std::find_if(svg.shapes.begin(), svg.shapes.end(),
                                        [&](const Shape &shape) { return onWave(shape, function); });
        // Each function's curve must appear as one polyline whose every point lies on the wave.
        QVERIFY2(found != svg.shapes.end(), facts(function).option);
        strokes.append(found->stroke);
    }
    // The two curves must have different strokes.
    QCOMPARE_NE(strokes[0], strokes[1]);
    // A label is written in runs of one font each, one text element per run, in order.
    QString texts;
    for (const Shape &shape : svg.shapes) {
        if (shape.kind == QLatin1String("text"))
            texts += shape.text;
    }
    QVERIFY(texts.contains(QStringLiteral("y = 2 sin(2θ − π/3) + 1")));
    QVERIFY(texts.contains(QStringLiteral("y = 2 cos(2θ − π/3) + 1")));
    QVERIFY(texts.contains(QStringLiteral("周期 π")));
}

void TestPicture::keptCurvesInTheCopyAndTheSvg()
{
    // y = 2 sin θ and y = sin 2θ kept, then back to y = sin θ: both kept curves go with the
    // figure, in the copy and in the saved SVG, in their own colours with their formulas.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    graph->showBeside(&f.window);
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    WavePanel *panel = graph->wavePanel();
    // Amplitude 2 with factor 1 gives y = 2 sin θ; amplitude 1 with factor 2 gives y = sin 2θ.
    const Wave kept[] = {Wave{2, 1, 0, 0}, Wave{1, 2, 0, 0}};
    for (const Wave &wave : kept) {
        panel->setOptions(GraphOptions{wave});
        // Each wave is set on the panel, then kept, so the kept list holds both in this order.
        graph->keepAction()->trigger();
    }
    // After the reset the live curve is y = sin θ again, while the kept curves remain.
    panel->reset();
    const QSize figure = graph->figureRect().size();
    // The layout is computed for sine at angle 0 with the window's current options; the kept
    // curves are plotted through it.
    const GraphGeometry::Layout l = GraphGeometry::layout(QRectF(QPointF(0, 0), figure),
                                                          Function::Sine, 0, graph->options());

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(graph, Qt::Key_C, Qt::ControlModifier);
    const QImage copy = QGuiApplication::clipboard()->image();
    QVERIFY(!copy.isNull());
    // The copy's scale is taken from the widths: twice the device ratio when the figure is copied
    // at that factor.
    const double scale = copy.width() / double(figure.width());
    // At θ = −270° y = 2 sin θ is at its top, 2, where no other curve runs.
    const QPoint top = (l.toPlot(-270, 2) * scale).toPoint();
    const QColor ink(KeptCurves::colour(0));
    // The distance is the sum of the three channels' absolute differences, starting at the largest
    // possible value, 765.
    int nearest = 255 * 3;
    // Five pixels down the column allow for rounding of the curve's position.
    for (int dy = -2; dy <= 2; ++dy) {
        const QColor at = copy.pixelColor(top + QPoint(0, dy));
        nearest = std::min(nearest, std::abs(at.red() - ink.red())
                                        + std::abs(at.green() - ink.green())
                                        + std::abs(at.blue() - ink.blue()));
    }
    // Within 60 of the first kept curve's colour counts as that curve, which allows for
    // antialiasing.
    QVERIFY2(nearest < 60, qPrintable(QString::number(nearest)));

    QTest::keyClick(graph, Qt::Key_S, Qt::ControlModifier);
    auto *dialog = graph->findChild<QFileDialog *>(QStringLiteral("savePictureDialog"));
    QVERIFY(dialog);
    // As in the graph window test, the last filter that mentions *.svg ends up selected.
    for (const QString &name : dialog->nameFilters()) {
        if (name.contains(QLatin1String("*.svg")))
            dialog->selectNameFilter(name);
    }
    dialog->selectFile(dir.filePath(QStringLiteral("kept.svg")));
    static_cast<QDialog *>(dialog)->accept();
    QFile file(dir.filePath(QStringLiteral("kept.svg")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Svg svg = parseSvg(file.readAll());
    for (int i = 0; i < 2; ++i) {
        const auto onKept = [&](const Shape &shape) {
            if (shape.kind != QLatin1String("line") || shape.points.size() < 100
                || shape.stroke != QColor(KeptCurves::colour(i)).name()) {
                return false;
            }
            for (const QPointF &p : shape.points) {
                const double theta = l.range.first + (p.x() - l.plotLeft) / l.degreeWidth();
                const double y = (l.centre.y() - p.y()) / l.yUnit;
                // Each kept curve is checked against its own wave with the sine, within 0.02.
                if (std::abs(y - kept[i].value(Function::Sine, theta)) > 0.02)
                    return false;
            }
            return true;
        };
        QVERIFY2(std::any_of(svg.shapes.begin(), svg.shapes.end(), onKept), qPrintable(QString::number(i)));
    }
    QString texts;
    for (const Shape &shape : svg.shapes) {
        if (shape.kind == QLatin1String("text"))
            texts += shape.text;
    }
    // Each kept curve carries its formula as text in the saved SVG.
    QVERIFY(texts.contains(QStringLiteral("y = 2 sin θ")));
    QVERIFY(texts.contains(QStringLiteral("y = sin 2θ")));
    graph->close();
}

// QTEST_MAIN makes the application object the windows and the clipboard need, and runs each
// private slot with its data rows.
QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
