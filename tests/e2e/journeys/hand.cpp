#include "journey.h"

#include <QFile>
#include <QTest>
#include <QThread>

#include <cmath>
#include <numbers>

using namespace Layout;
using Screenshot::Function;

// The arm taken with the mouse and turned, and the angle turning by itself.
class HandJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    // The sine arm is taken 2000 twips out and then led round 2800 twips out.
    static constexpr double kGrip = 2000;
    static constexpr double kRound = 2800;

    // The area's pixel in a direction, counter-clockwise from the x axis, at a distance in
    // twips from the origin at the area's centre.
    static QPoint toward(double degrees, double twips)
    {
        const double a = degrees * std::numbers::pi / 180;
        const QSizeF area = areaRect().size();
        return QPoint(qRound(area.width() / 2 + twips * std::cos(a) / kTwipsPerPixel),
                      qRound(area.height() / 2 - twips * std::sin(a) / kTwipsPerPixel));
    }

    // Takes the arm at `from` degrees, leads it round in steps of ten degrees to `to` and
    // lets it go.
    void dragRound(int from, int to)
    {
        moveToArea(toward(from, kGrip));
        QThread::msleep(kStepMs);
        m_desktop.run({QStringLiteral("mousedown"), QStringLiteral("1")});
        const int step = to > from ? 10 : -10;
        for (int at = from; at != to;) {
            at = std::abs(to - at) < 10 ? to : at + step;
            QThread::msleep(kStepMs);
            moveToArea(toward(at, kRound));
        }
        QThread::msleep(kStepMs);
        m_desktop.run({QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    QImage angleBoxImage() const { return grab(inFrame(kAngleFrame, kAngleBox)); }

    // Where the pixels of a colour are. A control's frame may differ with the keyboard and
    // the pointer; its text does not.
    static QList<QPoint> pixelsOf(const QImage &image, QRgb colour)
    {
        QList<QPoint> found;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                    found << QPoint(x, y);
            }
        }
        return found;
    }
    // The digits of the angle box.
    static QList<QPoint> yellowPixels(const QImage &box) { return pixelsOf(box, Screenshot::kYellow); }
    // A button's caption: its dark pixels away from the edges, where the frame and the
    // focus mark are.
    static QList<QPoint> captionPixels(const QImage &button)
    {
        QList<QPoint> found;
        for (int y = 4; y < button.height() - 4; ++y) {
            for (int x = 4; x < button.width() - 4; ++x) {
                if (qGray(button.pixel(x, y)) < 128)
                    found << QPoint(x, y);
            }
        }
        return found;
    }

    // The angle box (its digits, as grabbed in `box`) shows a given angle, not negative: the
    // digits are those of the number typed into the box, read once the keyboard has gone back
    // to the area (no caret) by a click on the area away from the arm, which changes nothing.
    QString boxShows(const QImage &box, int angle, double awayFrom)
    {
        // Typed as the program writes an angle that is not negative: a blank in the sign's
        // place, which moves the digits by a fraction of a pixel.
        click(inFrame(kAngleFrame, kAngleBox));
        awaitFocus(m_windowId);
        m_desktop.replaceText(QLatin1Char(' ') + QString::number(angle));
        click(QRect(areaRect().topLeft() + toward(awayFrom + 180, 1500), QSize(1, 1)));
        const QList<QPoint> digits = yellowPixels(box);
        if (digits.isEmpty())
            return QStringLiteral("no digits in the angle box");
        return waitFor(inFrame(kAngleFrame, kAngleBox), [&](const QImage &now) {
            return yellowPixels(now) == digits ? QStringList()
                              : QStringList(QStringLiteral("the box differs from %1 typed").arg(angle));
        });
    }

    // CPU time the program has used, in clock ticks: utime and stime of /proc/<pid>/stat.
    qint64 cpuTicks() const
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(m_program.pid()));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray line = stat.readAll();
        // The name in parentheses may hold blanks: the fields are counted after its end.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        // Fields 14 and 15 of the line are the 12th and 13th after the name.
        if (fields.size() < 13)
            return -1;
        return fields[11].toLongLong() + fields[12].toLongLong();
    }

    static constexpr int kStepMs = 25;

private slots:
    void dragFromZeroToSixty()
    {
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
        dragRound(0, 60);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 60)));
        E2E_EXPECT(boxShows(angleBoxImage(), 60, 60));
    }

    void dragOverAWholeTurn()
    {
        typeAngle(300);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 300)));
        dragRound(300, 420);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 420)));
        // 420 and not 60: the box tells them apart.
        E2E_EXPECT(boxShows(angleBoxImage(), 420, 60));
    }

    void clickAwayChangesNothing()
    {
        typeAngle(30);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 30)));
        click(QRect(areaRect().topLeft() + toward(200, 1200), QSize(1, 1)));
        const QImage area = grab(areaRect());
        const QImage box = angleBoxImage();
        // Away from the arm, then on it without moving, then a drag begun away from it.
        click(QRect(areaRect().topLeft() + toward(135, kGrip), QSize(1, 1)));
        click(QRect(areaRect().topLeft() + toward(30, kGrip), QSize(1, 1)));
        moveToArea(toward(300, kGrip));
        m_desktop.run({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (const int at : {280, 260, 240}) {
            QThread::msleep(kStepMs);
            moveToArea(toward(at, kRound));
        }
        m_desktop.run({QStringLiteral("mouseup"), QStringLiteral("1")});
        E2E_EXPECT(settled(areaRect(), [&](const QImage &now) {
            return now == area ? QStringList() : QStringList(QStringLiteral("the picture changed"));
        }));
        QVERIFY2(angleBoxImage() == box, "the angle box changed");
    }

    void playForASecondAndStop()
    {
        typeAngle(0);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
        // The pointer is kept off the button when it is read, so that it is not lit up.
        const QRect button = pixels(kPlayButton);
        const QPoint offButton = pixels(kWindow).bottomRight() - QPoint(4, 4);
        m_desktop.moveTo(onScreen(offButton));
        QThread::msleep(200);
        // The caption is read as its dark text: the button's frame shows the keyboard focus.
        const QList<QPoint> playCaption = captionPixels(grab(button));
        QVERIFY(!playCaption.isEmpty());
        click(button);
        m_desktop.moveTo(onScreen(offButton));
        QString changed = waitFor(button, [&](const QImage &now) {
            return captionPixels(now) != playCaption ? QStringList()
                                      : QStringList(QStringLiteral("the caption stays 回転"));
        });
        E2E_EXPECT(changed);
        QThread::msleep(1000);
        click(button);
        m_desktop.moveTo(onScreen(offButton));
        E2E_EXPECT(waitFor(button, [&](const QImage &now) {
            return captionPixels(now) == playCaption ? QStringList()
                                      : QStringList(QStringLiteral("the caption is not 回転 again"));
        }));

        // Still once stopped, at some angle on from 0 within the turn.
        QImage still;
        E2E_EXPECT(settled(areaRect(), [&](const QImage &now) {
            still = now;
            return QStringList();
        }));
        int reached = -1;
        for (int angle = 1; angle < 360 && reached < 0; ++angle) {
            if (Screenshot::constructionProblems(still, Function::Sine, angle).isEmpty())
                reached = angle;
        }
        QVERIFY2(reached > 0, "the picture shows no angle on from 0");
        QThread::msleep(300);
        QVERIFY2(grab(areaRect()) == still, "the picture moved after stopping");
    }

    void typingOverTheTurningAngle()
    {
        // A student clicks the angle box while the angle turns, selects all with Ctrl+A and
        // types 120 with Enter, a hand's pauses between: the click stops the turning, the
        // selection stays and 120 is taken (not 115120, which would be refused and the turning
        // go on).
        typeAngle(0);
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
        const QRect area = areaRect();
        const QImage atRest = grab(area);
        click(pixels(kPlayButton));
        E2E_EXPECT(waitFor(area, [&](const QImage &now) {
            return now != atRest ? QStringList() : QStringList(QStringLiteral("nothing turns"));
        }));
        QThread::msleep(300);
        click(inFrame(kAngleFrame, kAngleBox));
        QThread::msleep(300);
        m_desktop.keys({QStringLiteral("ctrl+a")});
        QThread::msleep(300);
        m_desktop.type(QStringLiteral("120"));
        QThread::msleep(300);
        m_desktop.keys({QStringLiteral("Return")});
        E2E_EXPECT(waitFor(area, showsConstruction(Function::Sine, 120)));
        const QImage at120 = grab(area);
        QThread::msleep(300);
        QVERIFY2(grab(area) == at120, "the angle turned on after 120 was entered");
    }

    void restUsesNoCpu()
    {
        // After the turning stopped: no timer, no repaint, no work at all.
        QThread::msleep(300);
        const qint64 before = cpuTicks();
        QVERIFY(before >= 0);
        QThread::msleep(1000);
        const qint64 after = cpuTicks();
        // The kernel counts in ticks of 10 ms; one may fall on a stray event of the server.
        QVERIFY2(after - before <= 1,
                 qPrintable(QStringLiteral("%1 ticks of CPU in a second at rest").arg(after - before)));
    }
};

E2E_JOURNEY("hand", HandJourney);

#include "hand.moc"
