#include "journey.h"

#include <QTest>

#include <functional>
#include <optional>

using namespace Layout;
using Screenshot::Function;

// The graph window, opened with its button, following the angle typed in the main window.
class GraphJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    // The height of the curve's red point in the graph window: the mean row of the red pixels
    // in the window's right half, where the curve is (the circle and its arm are on the left).
    std::optional<double> curvePointRow(const TopLevel &graph) const
    {
        const QImage shot = m_desktop.grab(graph.geometry);
        double rows = 0;
        int count = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = shot.width() / 2; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                if (qRed(p) > 220 && qGreen(p) < 40 && qBlue(p) < 40) {
                    rows += y;
                    ++count;
                }
            }
        }
        if (count < 4)
            return std::nullopt;
        return rows / count;
    }

    std::optional<double> waitForPoint(const TopLevel &graph,
                                       const std::function<bool(double)> &wanted) const
    {
        std::optional<double> row;
        for (int tries = 0; tries < 50; ++tries) {
            row = curvePointRow(graph);
            if (row && wanted(*row))
                return row;
            QTest::qWait(100);
        }
        return row;
    }

private slots:
    void opensWithItsButtonAndFollows()
    {
        const QString caption = QStringLiteral("三角関数のグラフ");
        click(pixels(kGraphButton));
        QVERIFY2(waitForWindow(caption, true), "no window 「三角関数のグラフ」 after the button");
        const TopLevel graph = *findWindow(caption);
        QVERIFY2(graph.geometry.width() >= 600, "the graph window is smaller than its default");
        const std::optional<double> atZero = waitForPoint(graph, [](double) { return true; });
        QVERIFY2(atZero, "no red point on the curve at 0 degrees");

        // Typed in the main window, then Ctrl+G there brings the graph forward again.
        typeAngle(90);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 90)));
        m_desktop.keys({QStringLiteral("ctrl+g")});
        const double rise = graph.geometry.height() / 6.0;
        const std::optional<double> atRight =
            waitForPoint(graph, [&](double row) { return row < *atZero - rise; });
        QVERIFY2(atRight && *atRight < *atZero - rise,
                 qPrintable(QStringLiteral("the red point stands at row %1 at 90 degrees, %2 at 0")
                                .arg(atRight ? *atRight : -1)
                                .arg(*atZero)));
    }
};

E2E_JOURNEY("graph", GraphJourney);

#include "graph.moc"
