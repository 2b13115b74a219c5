#include "journey.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <optional>

using namespace Layout;
using Screenshot::Function;

// A lesson run from the graph window on a school laptop's screen, 1366 x 768 (the test's
// server is made that size for this journey): the window opens where it covers none of the
// main window's controls, and the point on its curve, dragged from 0° to 90° with Shift held,
// turns the main window's angle to 90.
class GraphLessonJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    static constexpr int kStepMs = 25;

    // The red point of the curve in the graph window, on the screen: the middle of the red
    // pixels in the window's right half, where the curve is.
    std::optional<QPoint> curvePoint(const QRect &graph) const
    {
        const QImage shot = m_desktop.grab(graph);
        qint64 xs = 0;
        qint64 ys = 0;
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = shot.width() / 2; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                if (qRed(p) > 220 && qGreen(p) < 40 && qBlue(p) < 40) {
                    xs += x;
                    ys += y;
                    ++count;
                }
            }
        }
        if (count < 4)
            return std::nullopt;
        return graph.topLeft() + QPoint(int(xs / count), int(ys / count));
    }

    // The main window's controls: the frames down its right side and the three buttons.
    QList<QRect> controlsOnScreen() const
    {
        QList<QRect> places;
        for (const Twips &control : {kFunctionFrame, kAngleFrame, kValueFrame, kGuideModeGroup,
                                     kGraphButton, kPlayButton, kQuitButton})
            places << pixels(control).translated(m_window.topLeft());
        return places;
    }

    // The yellow digits of the angle box.
    QList<QPoint> digitsOf(const QImage &box) const
    {
        QList<QPoint> found;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                if ((box.pixel(x, y) & 0xFFFFFF) == (Screenshot::kYellow & 0xFFFFFF))
                    found << QPoint(x, y);
            }
        }
        return found;
    }

private slots:
    void opensClearAndItsCurveTurnsTheAngle()
    {
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
        const QImage angleBoxAtZero = grab(inFrame(kAngleFrame, kAngleBox));
        const QString caption = QStringLiteral("三角関数のグラフ");
        click(pixels(kGraphButton));
        QVERIFY2(waitForWindow(caption, true), "no window 「三角関数のグラフ」 after the button");
        const QRect graph = findWindow(caption)->geometry;
        const QRect screen(0, 0, 1366, 768);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), screen);
        QVERIFY2(screen.contains(graph), "the graph window is partly off the screen");
        for (const QRect &control : controlsOnScreen()) {
            QVERIFY2(!graph.intersects(control),
                     qPrintable(QStringLiteral("the graph window (%1, %2, %3 x %4) covers a control")
                                    .arg(graph.x()).arg(graph.y()).arg(graph.width())
                                    .arg(graph.height())));
        }
        // And on the screen the controls still show: the angle box as it was at 0.
        E2E_EXPECT(waitFor(inFrame(kAngleFrame, kAngleBox), [&](const QImage &now) {
            return digitsOf(now) == digitsOf(angleBoxAtZero)
                       ? QStringList()
                       : QStringList(QStringLiteral("the angle box is covered or changed"));
        }));

        // The point at 0° stands in the middle of the θ axis, −360° to 360°, whose right end
        // is a little short of the window's edge: 90° is a quarter of the way on from there.
        std::optional<QPoint> atZero;
        for (int tries = 0; tries < 50 && !atZero; ++tries) {
            atZero = curvePoint(graph);
            if (!atZero)
                QTest::qWait(100);
        }
        QVERIFY2(atZero, "no red point on the graph window's curve at 0 degrees");
        const double degree = (graph.right() - 17 - atZero->x()) / 360.0;
        const QPoint target(atZero->x() + qRound(90 * degree), atZero->y() - 40);

        m_desktop.moveTo(*atZero);
        QThread::msleep(kStepMs);
        m_desktop.run({QStringLiteral("mousedown"), QStringLiteral("1")});
        m_desktop.run({QStringLiteral("keydown"), QStringLiteral("shift")});
        for (int step = 1; step <= 10; ++step) {
            QThread::msleep(kStepMs);
            m_desktop.moveTo(*atZero + (target - *atZero) * step / 10);
        }
        QThread::msleep(kStepMs);
        m_desktop.run({QStringLiteral("keyup"), QStringLiteral("shift")});
        m_desktop.run({QStringLiteral("mouseup"), QStringLiteral("1")});

        // The main window's angle is 90: its picture, and its box as 90 typed shows it.
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 90)));
        const QImage dragged = grab(inFrame(kAngleFrame, kAngleBox));
        QVERIFY2(digitsOf(dragged) != digitsOf(angleBoxAtZero), "the angle box still shows 0");
        click(inFrame(kAngleFrame, kAngleBox));
        awaitFocus(m_windowId);
        m_desktop.replaceText(QStringLiteral(" 90"));
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 90)));
        click(QRect(areaRect().topLeft() + QPoint(20, 20), QSize(1, 1)));
        E2E_EXPECT(waitFor(inFrame(kAngleFrame, kAngleBox), [&](const QImage &now) {
            return digitsOf(now) == digitsOf(dragged)
                       ? QStringList()
                       : QStringList(QStringLiteral("the box after the drag is not 90 typed"));
        }));
    }
};

E2E_JOURNEY("graph_lesson", GraphLessonJourney);

#include "graph_lesson.moc"
