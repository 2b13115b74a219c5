#include "wayland_journey.h"

#include "checks.h"
#include "layout.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <algorithm>

using namespace Layout;
using Screenshot::Function;

namespace {

constexpr int kWindowMs = 20000;

QRect screenRect()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

WaylandJourney::WaylandJourney(const QString &program, const Compositor &compositor,
                               const QString &screenshots)
    : m_programPath(program)
    , m_compositor(compositor)
    , m_screenshots(screenshots)
{
}

QRect WaylandJourney::findWindow() const
{
    const QImage screen = m_desktop.grab(screenRect());
    int left = screen.width(), top = screen.height(), right = -1, bottom = -1;
    for (int y = 0; y < screen.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            // The main window's background, which runs along all four of its edges.
            if ((line[x] & 0xFFFFFF) != (Screenshot::kWindowGrey & 0xFFFFFF))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QPoint WaylandJourney::areaOnScreen(QPoint areaPixel) const
{
    return onScreen(areaRect().topLeft() + areaPixel);
}

QImage WaylandJourney::grab(QRect region) const
{
    return m_desktop.grab(region.translated(m_window.topLeft()));
}

QString WaylandJourney::waitFor(QRect region, const Check &check, int milliseconds) const
{
    return waitUntilPasses([&] { return check(grab(region)); }, milliseconds);
}

QString WaylandJourney::settled(QRect region, const Check &check) const
{
    return checkOnceSettled([&] { return grab(region); }, check);
}

void WaylandJourney::initTestCase()
{
    // A Wayland client only: with no X display named, the program cannot fall back to X11.
    m_program.setEnvironment(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    m_program.setEnvironment(QStringLiteral("WAYLAND_DISPLAY"), m_compositor.socketName());
    m_program.setEnvironment(QStringLiteral("XDG_RUNTIME_DIR"), m_compositor.runtimeDir());
    m_program.setEnvironment(QStringLiteral("DISPLAY"), QString());
    // The compositor draws the pointer into its output: out of the way, beside the window.
    m_desktop.moveTo(QPoint(2, 2));
    QString error;
    QVERIFY2(m_program.start(m_programPath, &error), qPrintable(error));

    const QSize expected = pixels(kWindow).size();
    QElapsedTimer timer;
    timer.start();
    do {
        m_window = findWindow();
        if (m_window.size() == expected)
            break;
        QThread::msleep(kPollMs);
    } while (timer.elapsed() < kWindowMs && m_program.running());
    QVERIFY2(m_window.size() == expected,
             qPrintable(QStringLiteral("no window of %1x%2 pixels appeared (found %3x%4 at "
                                       "%5,%6); the program said: %7\nthe compositor said: %8")
                            .arg(expected.width())
                            .arg(expected.height())
                            .arg(m_window.width())
                            .arg(m_window.height())
                            .arg(m_window.x())
                            .arg(m_window.y())
                            .arg(m_program.output(), m_compositor.log())));
    settled(QRect(QPoint(0, 0), m_window.size()), [](const QImage &) { return QStringList(); });
}

void WaylandJourney::startUp()
{
    E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
}

void WaylandJourney::typedAngle()
{
    // The keyboard reaches the angle box through the compositor.
    m_desktop.click(onScreen(inFrame(kAngleFrame, kAngleBox).center()));
    m_desktop.replaceText(QStringLiteral("30"));
    E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 30)));
    // The red arm's end, 1.1 units out at 30 degrees, is where the geometry puts it.
    const Screenshot::Construction predicted = Screenshot::predict(Function::Sine, 30);
    QVERIFY(!predicted.arm.isEmpty());
    const QImage area = grab(areaRect());
    const Screenshot::Area reading(area);
    const QPoint armEnd = reading.pixelOf(predicted.arm.first().to);
    QVERIFY2(reading.hasNear(armEnd, Screenshot::kArm, 1),
             qPrintable(QStringLiteral("no red near the arm's end at %1,%2")
                            .arg(armEnd.x())
                            .arg(armEnd.y())));
}

void WaylandJourney::guideLines()
{
    // Cross lines, chosen by their button; the pointer's moves bring them along.
    m_desktop.click(onScreen(inFrame(kGuideModeGroup, kModeButton[1]).center()));
    QPoint pointer(100, 300);
    m_desktop.moveTo(areaOnScreen(pointer));
    E2E_EXPECT(waitFor(areaRect(), showsGuides(pointer, true, true)));
    // Moved on, the lines follow and leave nothing behind.
    pointer = QPoint(250, 90);
    m_desktop.moveTo(areaOnScreen(pointer));
    E2E_EXPECT(waitFor(areaRect(), showsGuides(pointer, true, true)));
    // The right button takes them away and moves on to the vertical line alone.
    m_desktop.click(areaOnScreen(pointer), 3);
    E2E_EXPECT(waitFor(areaRect(), noGuides));
    pointer = QPoint(200, 330);
    m_desktop.moveTo(areaOnScreen(pointer));
    E2E_EXPECT(waitFor(areaRect(), showsGuides(pointer, false, true)));
    // Over a frame they go, and the construction under them is whole again.
    m_desktop.moveTo(onScreen(pixels(kFunctionFrame).topLeft() + QPoint(142, 50)));
    E2E_EXPECT(waitFor(areaRect(), noGuides));
    E2E_EXPECT(settled(areaRect(), showsConstruction(Function::Sine, 30)));
}

void WaylandJourney::cleanup()
{
    if (QTest::currentTestFailed())
        saveFailureScreenshot(m_desktop, m_screenshots, QStringLiteral("wayland"));
}

void WaylandJourney::cleanupTestCase()
{
    m_program.stop();
}
