#include "journey.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QThread>

using namespace Layout;

namespace {

const QString kMainCaption = QStringLiteral("Amberlin");

// A screenshot is taken as settled when it is the same as one taken this long before.
constexpr int kSettleStepMs = 120;
constexpr int kSettleMaxMs = 2500;

} // namespace

Journey::Journey(const Options &options)
    : m_options(options)
{
}

QRect Journey::areaRect()
{
    return pixels(kDrawingArea);
}

QPoint Journey::areaOnScreen(QPoint areaPixel) const
{
    return onScreen(areaRect().topLeft() + areaPixel);
}

void Journey::click(QRect windowRect, int button)
{
    m_desktop.click(onScreen(windowRect), button);
}

void Journey::moveToArea(QPoint areaPixel)
{
    m_desktop.moveTo(areaOnScreen(areaPixel));
}

void Journey::typeAngle(int angle)
{
    click(inFrame(kAngleFrame, kAngleBox));
    awaitFocus(m_windowId);
    m_desktop.keys({QStringLiteral("ctrl+a")});
    m_desktop.type(QString::number(angle));
    m_desktop.keys({QStringLiteral("Return")});
}

void Journey::choose(Picture::Function function)
{
    switch (function) {
    case Picture::Function::Sine: click(inFrame(kFunctionFrame, kSineButton)); break;
    case Picture::Function::Cosine: click(inFrame(kFunctionFrame, kCosineButton)); break;
    case Picture::Function::Tangent: click(inFrame(kFunctionFrame, kTangentButton)); break;
    }
}

QImage Journey::grab(QRect region) const
{
    return m_desktop.grab(region.translated(m_window.topLeft()));
}

QString Journey::waitFor(QRect region, const Check &check, int milliseconds)
{
    return waitUntilPasses([&] { return check(grab(region)); }, milliseconds);
}

QString Journey::settled(QRect region, const Check &check)
{
    QElapsedTimer timer;
    timer.start();
    QImage last = grab(region);
    for (;;) {
        QThread::msleep(kSettleStepMs);
        const QImage now = grab(region);
        if (now == last || timer.elapsed() > kSettleMaxMs) {
            last = now;
            break;
        }
        last = now;
    }
    const QStringList problems = check(last);
    return problems.join(QStringLiteral("\n  "));
}

std::optional<TopLevel> Journey::findWindow(const QString &caption) const
{
    for (const TopLevel &window : m_desktop.windows(m_program.pid())) {
        if (window.caption == caption)
            return window;
    }
    return std::nullopt;
}

bool Journey::waitForWindow(const QString &caption, bool wanted, int milliseconds) const
{
    QElapsedTimer timer;
    timer.start();
    do {
        if (findWindow(caption).has_value() == wanted)
            return true;
        QThread::msleep(kPollMs);
    } while (timer.elapsed() < milliseconds);
    return false;
}

void Journey::awaitFocus(const QString &windowId) const
{
    QElapsedTimer timer;
    timer.start();
    while (m_desktop.focusedWindow() != windowId && timer.elapsed() < 2000)
        QThread::msleep(kPollMs);
}

void Journey::initTestCase()
{
    QString error;
    QVERIFY2(m_program.start(m_options.program, &error), qPrintable(error));
    QVERIFY2(waitForWindow(kMainCaption, true, 15000),
             qPrintable(QStringLiteral("no window captioned \"%1\" appeared; the program said: %2")
                            .arg(kMainCaption, m_program.output())));
    const TopLevel main = *findWindow(kMainCaption);
    m_window = main.geometry;
    m_windowId = main.id;
    QCOMPARE(m_window.size(), pixels(kWindow).size());
    // Let the first paint finish before the journey starts.
    settled(QRect(QPoint(0, 0), m_window.size()), [](const QImage &) { return QStringList(); });
}

void Journey::cleanup()
{
    if (!QTest::currentTestFailed())
        return;
    // The whole screen, dialogs included, for whoever reads the failure.
    QDir().mkpath(m_options.screenshots);
    QString file = m_options.name + QLatin1Char('-')
                   + QString::fromLatin1(QTest::currentTestFunction());
    if (const char *tag = QTest::currentDataTag())
        file += QLatin1Char('-') + QString::fromUtf8(tag);
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    const QString path = QDir(m_options.screenshots).filePath(file + QStringLiteral(".png"));
    if (m_desktop.grab(QGuiApplication::primaryScreen()->geometry()).save(path))
        qWarning("screenshot of the failure: %s", qPrintable(path));
}

void Journey::cleanupTestCase()
{
    m_program.stop();
}
