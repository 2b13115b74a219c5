#include "journey.h"

#include <QFile>
#include <QFontMetricsF>
#include <QProcess>
#include <QLineF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

using namespace Layout;

namespace {

// What an SVG page of the figure shows, on the page's own coordinates: each text's box, and
// the red lines (the arm and the arc) and the blue one (the value line).
struct SvgText {
    QString text;
    QRectF box;
    QPointF baseline; // where the text starts on its baseline
};
struct SvgFigure {
    QList<SvgText> texts;
    QList<QLineF> lines;
};

QTransform transformOf(QStringView attribute)
{
    static const QRegularExpression matrix(QStringLiteral(R"(matrix\(([^)]*)\))"));
    const QRegularExpressionMatch found = matrix.match(attribute);
    if (!found.hasMatch())
        return QTransform();
    const QStringList numbers =
        found.captured(1).split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
    if (numbers.size() != 6)
        return QTransform();
    return QTransform(numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(),
                      numbers[3].toDouble(), numbers[4].toDouble(), numbers[5].toDouble());
}

QList<QPointF> pointsOf(const QString &points)
{
    QList<QPointF> found;
    for (const QString &pair : points.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(QLatin1Char(','));
        if (xy.size() == 2)
            found << QPointF(xy[0].toDouble(), xy[1].toDouble());
    }
    return found;
}

SvgFigure readSvg(const QByteArray &svg)
{
    SvgFigure figure;
    QXmlStreamReader xml(svg);
    QList<QTransform> transforms{QTransform()};
    QList<QString> strokes{QString()};
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            transforms.removeLast();
            strokes.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("g")) {
            transforms << transformOf(attributes.value(QLatin1String("transform")))
                                  * transforms.constLast();
            const QString stroke = attributes.value(QLatin1String("stroke")).toString();
            strokes << (stroke.isEmpty() ? strokes.constLast() : stroke);
        } else if (xml.name() == QLatin1String("polyline")) {
            const QString stroke = strokes.constLast().toLower();
            if (stroke != QLatin1String("#ff0000") && stroke != QLatin1String("#0000f0"))
                continue;
            const QList<QPointF> points =
                pointsOf(attributes.value(QLatin1String("points")).toString());
            for (qsizetype i = 1; i < points.size(); ++i)
                figure.lines << transforms.constLast().map(QLineF(points[i - 1], points[i]));
        } else if (xml.name() == QLatin1String("text")) {
            // The box as the program measures it: the advance and the line height of the face
            // at the text's size, from its baseline.
            QString family = attributes.value(QLatin1String("font-family")).toString();
            family = family.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('\'')).trimmed();
            QFont font(family);
            font.setPixelSize(qMax(1, qRound(attributes.value(QLatin1String("font-size")).toDouble())));
            const QFontMetricsF metrics(font);
            const QPointF baseline(attributes.value(QLatin1String("x")).toDouble(),
                                   attributes.value(QLatin1String("y")).toDouble());
            const QString text = xml.readElementText();
            const QRectF box(baseline.x(), baseline.y() - metrics.ascent(),
                             metrics.horizontalAdvance(text), metrics.height());
            const SvgText read{text, transforms.constLast().mapRect(box),
                               transforms.constLast().map(baseline)};
            // A text whose glyphs come from two faces is an element for each, one after the
            // other on the same baseline: they are one text again.
            if (!figure.texts.isEmpty()) {
                SvgText &previous = figure.texts.last();
                const double height = previous.box.height();
                if (std::abs(read.baseline.y() - previous.baseline.y()) < height / 10
                    && std::abs(read.baseline.x() - previous.box.right()) < height / 3) {
                    previous.text += read.text;
                    previous.box = previous.box.united(read.box);
                    continue;
                }
            }
            figure.texts << read;
        }
    }
    return figure;
}

// Whether a segment comes into a box: its points a hundredth of the box's height apart.
bool crosses(const QLineF &line, const QRectF &box)
{
    const int steps = std::max(1, int(std::ceil(line.length() / (box.height() / 100))));
    for (int i = 0; i <= std::min(steps, 200000); ++i) {
        if (box.contains(line.pointAt(double(i) / steps)))
            return true;
    }
    return false;
}

QString describe(const SvgText &text)
{
    return QStringLiteral("「%1」 at %2, %3")
        .arg(text.text)
        .arg(text.box.left(), 0, 'f', 1)
        .arg(text.box.top(), 0, 'f', 1);
}

// The labels' problems on the page: two that overlap, one that a red or blue line runs into.
// The boxes are taken a twentieth of their height in on each side, for the rounding of the
// page's numbers.
QString collisions(const SvgFigure &figure, const QStringList &expected)
{
    QString problems;
    QList<SvgText> labels;
    for (const SvgText &text : figure.texts) {
        // The axes' letters are the construction's own, not labels.
        if (text.text != QLatin1String("x") && text.text != QLatin1String("y"))
            labels << text;
    }
    for (const QString &text : expected) {
        if (std::none_of(labels.begin(), labels.end(),
                         [&](const SvgText &label) { return label.text == text; }))
            problems += QStringLiteral("no 「%1」 on the page; ").arg(text);
    }
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const double in = labels[i].box.height() / 20;
        const QRectF box = labels[i].box.adjusted(in, in, -in, -in);
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
            if (box.intersects(labels[j].box))
                problems += describe(labels[i]) + QStringLiteral(" over ") + describe(labels[j])
                            + QStringLiteral("; ");
        }
        for (const QLineF &line : figure.lines) {
            if (crosses(line, box))
                problems += describe(labels[i]) + QStringLiteral(" under a line; ");
        }
    }
    return problems;
}

// The arm: the longest of the red and blue lines (the value line is a point at 90° and 180°),
// from O outward, as a unit direction on the page (y down).
QPointF armDirection(const SvgFigure &figure)
{
    QLineF longest;
    for (const QLineF &line : figure.lines) {
        if (line.length() > longest.length())
            longest = line;
    }
    if (longest.length() == 0)
        return QPointF();
    return QPointF(longest.dx(), longest.dy()) / longest.length();
}

} // namespace

// A teacher's lesson on a 1920 × 1080 projector: full screen, labels on, stopping at 90° and
// 180° (where P once sat on 「sin θ」 and the arc cut through it); each state saved as SVG
// through 図の保存 and read back: every label clear of the others, the arm, the arc and the
// value line.
class LabelsJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;
    ~LabelsJourney() override
    {
        if (m_windowManager.state() != QProcess::NotRunning) {
            m_windowManager.terminate();
            if (!m_windowManager.waitForFinished(3000))
                m_windowManager.kill();
        }
    }

private:
    // The angle box of the full-screen window: the layout grown by the scale, in the middle.
    QRect grownAngleBox() const
    {
        const double scale = std::min(1920.0 / 590, 1080.0 / 485);
        const auto times = [scale](int n) { return int(std::floor(n * scale + 0.5)); };
        const QRect place = inFrame(kAngleFrame, kAngleBox);
        const QPoint margin((1920 - times(590) + 1) / 2, (1080 - times(485) + 1) / 2);
        return QRect(times(place.x()), times(place.y()), times(place.width()),
                     times(place.height()))
            .translated(margin);
    }

    bool waitForFullScreen()
    {
        for (int tries = 0; tries < 100; ++tries) {
            if (const std::optional<TopLevel> main = findWindow(kMainCaption)) {
                if (main->geometry == QRect(0, 0, 1920, 1080)) {
                    m_window = main->geometry;
                    return true;
                }
            }
            QTest::qWait(40);
        }
        return false;
    }

    // Saves the figure through 図の保存 (Ctrl+S) and gives the page.
    QByteArray saved(const QString &name)
    {
        const QString path = m_folder.filePath(name);
        awaitFocus(m_windowId);
        m_desktop.keys({QStringLiteral("ctrl+s")});
        const QString caption = QStringLiteral("図の保存");
        if (!waitForWindow(caption, true))
            return QByteArray();
        QTest::qWait(300);
        m_desktop.keys({QStringLiteral("ctrl+a")});
        m_desktop.type(path);
        m_desktop.keys({QStringLiteral("Return")});
        waitForWindow(caption, false);
        for (int tries = 0; tries < 100; ++tries) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                const QByteArray svg = file.readAll();
                if (svg.trimmed().endsWith("</svg>"))
                    return svg;
            }
            QTest::qWait(50);
        }
        return QByteArray();
    }

    QTemporaryDir m_folder;
    // Full screen is the window manager's to grant: openbox, as on a teacher's desktop.
    QProcess m_windowManager;

private slots:
    void fullScreenStops()
    {
        QVERIFY(m_folder.isValid());
        click(pixels(kLabelsButton));
        typeAngle(90);
        m_windowManager.setProcessChannelMode(QProcess::ForwardedChannels);
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        QVERIFY2(m_windowManager.waitForStarted(), "openbox did not start");
        QTest::qWait(1000);
        m_desktop.run({QStringLiteral("windowactivate"), m_windowId});
        awaitFocus(m_windowId);
        m_desktop.keys({QStringLiteral("F11")});
        QVERIFY2(waitForFullScreen(), "F11 did not fill the 1920 x 1080 screen");

        const QStringList expected = {QStringLiteral("O"), QStringLiteral("P"),
                                      QStringLiteral("sin θ"), QStringLiteral("θ"),
                                      QStringLiteral("P(cos θ, sin θ)")};
        const QByteArray at90 = saved(QStringLiteral("at90.svg"));
        QVERIFY2(!at90.isEmpty(), "no SVG saved at 90°");
        const SvgFigure figure90 = readSvg(at90);
        const QPointF up = armDirection(figure90);
        QVERIFY2(std::abs(up.x()) < 0.01 && up.y() < -0.99, "the arm on the page is not at 90°");
        QCOMPARE(collisions(figure90, expected), QString());

        click(grownAngleBox());
        awaitFocus(m_windowId);
        m_desktop.replaceText(QStringLiteral("180"));
        QTest::qWait(200);
        const QByteArray at180 = saved(QStringLiteral("at180.svg"));
        QVERIFY2(!at180.isEmpty(), "no SVG saved at 180°");
        const SvgFigure figure180 = readSvg(at180);
        const QPointF left = armDirection(figure180);
        QVERIFY2(std::abs(left.y()) < 0.01 && left.x() < -0.99, "the arm on the page is not at 180°");
        QCOMPARE(collisions(figure180, expected), QString());
    }
};

E2E_JOURNEY("labels", LabelsJourney);

#include "labels.moc"
