#include "journey.h"

#include <QTest>

using namespace Layout;
using Screenshot::Function;

// Start-up and every way of changing the angle.
class AngleJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    Screenshot::Ink angleInk() const
    {
        return Screenshot::inkOf(grab(inFrame(kAngleFrame, kAngleBox)), Screenshot::kYellow);
    }

    int m_zeroWidth = 0;

private slots:
    void startUp()
    {
        // The sine picture at 0 degrees: the arm along the positive x axis.
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));

        const QImage box = grab(inFrame(kAngleFrame, kAngleBox));
        const Screenshot::Ink yellow = Screenshot::inkOf(box, Screenshot::kYellow);
        QVERIFY2(yellow.pixels >= kLeastInk,
                 qPrintable(QStringLiteral("the angle box has %1 yellow pixels").arg(yellow.pixels)));
        const Screenshot::Ink black = Screenshot::inkOf(box, Screenshot::kBlack);
        QVERIFY2(black.pixels > box.width() * box.height() / 2,
                 qPrintable(QStringLiteral("the angle box is not black: %1 of %2 pixels")
                                .arg(black.pixels)
                                .arg(box.width() * box.height())));
        m_zeroWidth = yellow.width;

        // The values are hidden: their labels are plain black.
        E2E_EXPECT(labelsBlank(grab(kValuesFrame)).join(QLatin1Char('\n')));
    }

    void scrollBarArrows()
    {
        // From start-up, where the thumb is at 0. Each arrow moves the thumb one step; the
        // angle is the thumb's value turned round, so the upper arrow adds a degree.
        const QRect bar = inFrame(kAngleFrame, kScrollBar);
        const QRect up(bar.left(), bar.top(), bar.width(), 8);
        const QRect down(bar.left(), bar.bottom() - 7, bar.width(), 8);
        struct Step {
            const char *arrow;
            QRect place;
            int angle;
        };
        const Step steps[] = {
            {"up", up, 1}, {"up", up, 2}, {"down", down, 1}, {"down", down, 0}, {"down", down, -1},
        };
        for (const Step &step : steps) {
            click(step.place);
            const QString problems = waitFor(areaRect(), showsConstruction(Function::Sine, step.angle));
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QStringLiteral("after the %1 arrow, expecting %2 degrees: %3")
                                    .arg(QString::fromLatin1(step.arrow))
                                    .arg(step.angle)
                                    .arg(problems)));
        }
    }

    void typedAngle_data()
    {
        QTest::addColumn<int>("angle");
        for (const int angle : {30, -60, 135, 200})
            QTest::addRow("%d", angle) << angle;
    }

    void typedAngle()
    {
        QFETCH(int, angle);
        typeAngle(angle);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, angle)));
        // The box keeps the typed text, wider than the single 0 of start-up.
        const Screenshot::Ink ink = angleInk();
        QVERIFY2(ink.width > m_zeroWidth,
                 qPrintable(QStringLiteral("yellow text %1 px wide, the start-up 0 was %2 px")
                                .arg(ink.width)
                                .arg(m_zeroWidth)));
    }

    void radiansTyped()
    {
        // Small text is smoothed: its ink is every pixel much darker than the frame's grey.
        const auto radianInk = [this] {
            return Screenshot::inkWhere(grab(inFrame(kAngleFrame, kRadianLabel)),
                                     [](QRgb p) { return qGray(p) < 96; });
        };
        typeAngle(0);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
        const Screenshot::Ink zero = radianInk();
        QVERIFY2(zero.pixels >= kLeastInk, "no \"= 0 rad\" under the angle box");

        // Typed through the keyboard. xdotool types π by binding a spare key to it for a
        // moment; a program that reads the new key map late misses the π and reads "/6" as 0,
        // so the typing is tried again, a few times at most.
        QString problems;
        for (int attempt = 0; attempt < 3; ++attempt) {
            click(inFrame(kAngleFrame, kAngleBox));
            m_desktop.replaceText(QStringLiteral("π/6"));
            problems = waitFor(areaRect(), showsConstruction(Function::Sine, 30), 2000);
            if (problems.isEmpty())
                break;
        }
        E2E_EXPECT(problems);
        // "= π/6 rad" is wider than "= 0 rad", and ends at the same right edge.
        const Screenshot::Ink sixth = radianInk();
        QVERIFY2(sixth.width > zero.width,
                 qPrintable(QStringLiteral("the radian label is %1 px wide at 30 degrees, %2 px at 0")
                                .arg(sixth.width)
                                .arg(zero.width)));

        // A radian with its unit is a radian, not a degree: 1 rad is drawn at 57°.
        click(inFrame(kAngleFrame, kAngleBox));
        m_desktop.replaceText(QStringLiteral("1rad"));
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 57)));
    }

    void arrowKeys_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("to");
        QTest::newRow("up from 30") << 30 << QStringList{QStringLiteral("Up")} << 31;
        QTest::newRow("down from 30") << 30 << QStringList{QStringLiteral("Down")} << 29;
        QTest::newRow("three down from 1")
            << 1 << QStringList(3, QStringLiteral("Down")) << -2;
        QTest::newRow("two up from -1") << -1 << QStringList(2, QStringLiteral("Up")) << 1;
    }

    void arrowKeys()
    {
        QFETCH(int, from);
        QFETCH(QStringList, keys);
        QFETCH(int, to);
        typeAngle(from);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, from)));
        // The angle box keeps the keyboard after the typing.
        m_desktop.keys(keys);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, to)));
        QVERIFY2(angleInk().pixels > 0, "no yellow text in the angle box");
    }

    void resetButton()
    {
        typeAngle(45);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 45)));
        const int typedWidth = angleInk().width;

        click(inFrame(kAngleFrame, kResetButton));
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
        // The box shows the single 0 again.
        const Screenshot::Ink ink = angleInk();
        QVERIFY2(ink.pixels > 0 && ink.width < typedWidth,
                 qPrintable(QStringLiteral("yellow text %1 px wide (%2 pixels), \"45\" was %3 px")
                                .arg(ink.width)
                                .arg(ink.pixels)
                                .arg(typedWidth)));
    }
};

E2E_JOURNEY("angle", AngleJourney);

#include "angle.moc"
