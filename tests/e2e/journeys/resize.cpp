#include "journey.h"

#include <QTest>

#include <cmath>
#include <optional>

using namespace Layout;
using Screenshot::Function;

// The window grown by dragging its size and by the keys: the contents grow with it, in the
// middle of the window's grey, and the picture stays right at every size.
class ResizeJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    // A place of the layout grown by the scale, each number to the nearest pixel (halves up),
    // then moved by the grey margin.
    static QRect grown(QRect place, double scale, QPoint margin = {})
    {
        const auto times = [scale](int n) { return int(std::floor(n * scale + 0.5)); };
        return QRect(times(place.x()), times(place.y()), times(place.width()),
                     times(place.height()))
            .translated(margin);
    }

    // Resizes the window as a window manager would and waits until the server has it so.
    void resizeTo(QSize size)
    {
        m_desktop.run({QStringLiteral("windowsize"), m_windowId, QString::number(size.width()),
                       QString::number(size.height())});
        QVERIFY2(waitForSize(size), qPrintable(QStringLiteral("the window did not become %1 x %2")
                                                   .arg(size.width())
                                                   .arg(size.height())));
    }

    bool waitForSize(QSize size)
    {
        for (int tries = 0; tries < 100; ++tries) {
            if (const std::optional<TopLevel> main = findWindow(kMainCaption)) {
                if (main->geometry.size() == size) {
                    m_window = main->geometry;
                    return true;
                }
            }
            QTest::qWait(40);
        }
        return false;
    }

    QString pictureAt(double scale, QPoint margin, Function function, int angle)
    {
        return waitFor(grown(areaRect(), scale, margin), [=](const QImage &area) {
            return Screenshot::constructionProblems(area, function, angle, scale);
        });
    }

    void typeGrownAngle(int angle, double scale, QPoint margin)
    {
        click(grown(inFrame(kAngleFrame, kAngleBox), scale, margin));
        awaitFocus(m_windowId);
        m_desktop.replaceText(QString::number(angle));
    }

private slots:
    void grownByHalf()
    {
        // Out of the way of the screen's edges first: 885 x 728 does not fit below (169, 136)
        // on a screen 768 pixels high.
        m_desktop.run({QStringLiteral("windowmove"), m_windowId, QStringLiteral("0"),
                       QStringLiteral("0")});
        QTest::qWait(200);
        resizeTo(QSize(885, 728));
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(m_window.topLeft(), QPoint(0, 0));
        // The sine at 0 on an area of 578 x 662 at (24, 48), drawn afresh for the new size.
        E2E_EXPECT(pictureAt(1.5, {}, Function::Sine, 0));
        typeGrownAngle(30, 1.5, {});
        E2E_EXPECT(pictureAt(1.5, {}, Function::Sine, 30));
        click(grown(inFrame(kFunctionFrame, kTangentButton), 1.5));
        typeGrownAngle(135, 1.5, {});
        E2E_EXPECT(pictureAt(1.5, {}, Function::Tangent, 135));
        // The arrow keys erase the old arm and draw the next at the grown size.
        m_desktop.keys({QStringLiteral("Up"), QStringLiteral("Up")});
        E2E_EXPECT(pictureAt(1.5, {}, Function::Tangent, 137));
    }

    void centredInGrey()
    {
        // Wider than the height allows: 1000 x 728 is still 1.5, with (1000 - 885) / 2 = 57.5
        // pixels of grey on each side, 58 on the left.
        resizeTo(QSize(1000, 728));
        if (QTest::currentTestFailed())
            return;
        const QPoint margin(58, 0);
        E2E_EXPECT(pictureAt(1.5, margin, Function::Tangent, 137));
        E2E_EXPECT(settled(QRect(0, 0, 58, 728), [](const QImage &strip) {
            return Screenshot::plainProblems(strip, Screenshot::kWindowGrey,
                                          QStringLiteral("the left margin"));
        }));
        E2E_EXPECT(settled(QRect(943, 0, 57, 728), [](const QImage &strip) {
            return Screenshot::plainProblems(strip, Screenshot::kWindowGrey,
                                          QStringLiteral("the right margin"));
        }));
        click(grown(inFrame(kFunctionFrame, kSineButton), 1.5, margin));
        E2E_EXPECT(pictureAt(1.5, margin, Function::Sine, 137));
    }

    void sizeKeys()
    {
        // Ctrl+0: the first size, and the picture as it always was.
        click(grown(inFrame(kFunctionFrame, kSineButton), 1.5, QPoint(58, 0)));
        awaitFocus(m_windowId);
        m_desktop.keys({QStringLiteral("ctrl+0")});
        QVERIFY2(waitForSize(QSize(590, 485)), "Ctrl+0 did not bring back 590 x 485");
        E2E_EXPECT(pictureAt(1.0, {}, Function::Sine, 137));
        // A quarter more: 737.5 x 606.25, to whole pixels.
        m_desktop.keys({QStringLiteral("ctrl+plus")});
        QVERIFY2(waitForSize(QSize(738, 606)), "Ctrl++ did not grow the window to 738 x 606");
        E2E_EXPECT(pictureAt(1.25, {}, Function::Sine, 137));
        m_desktop.keys({QStringLiteral("ctrl+equal")});
        QVERIFY2(waitForSize(QSize(885, 728)), "Ctrl+= did not grow the window to 885 x 728");
        E2E_EXPECT(pictureAt(1.5, {}, Function::Sine, 137));
        m_desktop.keys({QStringLiteral("ctrl+minus")});
        QVERIFY2(waitForSize(QSize(738, 606)), "Ctrl+- did not shrink the window to 738 x 606");
        E2E_EXPECT(pictureAt(1.25, {}, Function::Sine, 137));
    }
};

E2E_JOURNEY("resize", ResizeJourney);

#include "resize.moc"
