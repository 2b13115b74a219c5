/*
 * Keeps a table of journey makers by name and gives the Journey base that each journey builds on.
 * The E2E_JOURNEY statics fill the table before main runs, and makeJourney reads it afterwards.
 * Every click, move and grab turns window pixels into screen pixels by adding m_window's top left.
 * So m_window and m_windowId must be set by initTestCase or startAgain before any input. The waits
 * poll every kPollMs until they pass or time runs out.
 */
#include "journey.h"

#include <QElapsedTimer>
#include <QHash>
#include <QTest>
#include <QThread>

using namespace Layout;

namespace {

// Filled by the journeys' files as the program starts, before main.
QHash<QString, JourneyMaker> &journeyMakers()
{
    // A function-local static is built on first use, so registrations from other files' static
    // initialisers never reach a table that has not yet been constructed.
    static QHash<QString, JourneyMaker> makers;
    return makers;
}

} // namespace

bool registerJourney(const QString &name, JourneyMaker make)
{
    // A second journey under the same name replaces the first.
    journeyMakers().insert(name, make);
    // The result only gives E2E_JOURNEY a static bool to initialise.
    return true;
}

std::unique_ptr<Journey> makeJourney(const Journey::Options &options)
{
    // For an unknown name, value() gives a null maker, so the result is nullptr.
    const JourneyMaker make = journeyMakers().value(options.name);
    return make ? make(options) : nullptr;
}

Journey::Journey(const Options &options)
    : m_options(options)
{
}

QPoint Journey::areaOnScreen(QPoint areaPixel) const
{
    // The area pixel is moved by the area's place in the window, then by the window's place on the
    // screen.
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
    // The text is replaced only once the window has the keyboard, so that the keys are not lost to
    // another window.
    awaitFocus(m_windowId);
    m_desktop.replaceText(QString::number(angle));
}

void Journey::choose(Screenshot::Function function)
{
    switch (function) {
    case Screenshot::Function::Sine: click(inFrame(kFunctionFrame, kSineButton)); break;
    case Screenshot::Function::Cosine: click(inFrame(kFunctionFrame, kCosineButton)); break;
    case Screenshot::Function::Tangent: click(inFrame(kFunctionFrame, kTangentButton)); break;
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
    return checkOnceSettled([&] { return grab(region); }, check);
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
    // A do-while checks at least once, even with a time of 0.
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
    // Gives up silently after 2000 ms.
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
    // QVERIFY2 returns when the window never appeared, so this line runs only after it was found.
    const TopLevel main = *findWindow(kMainCaption);
    m_window = main.geometry;
    m_windowId = main.id;
    // Every place in Layout assumes the window's layout size. A different size would put all
    // clicks and grabs off target.
    QCOMPARE(m_window.size(), pixels(kWindow).size());
    // Let the first paint finish before the journey starts.
    settled(QRect(QPoint(0, 0), m_window.size()), [](const QImage &) { return QStringList(); });
}

bool Journey::startAgain(QString *error)
{
    if (!m_program.start(m_options.program, error))
        return false;
    if (!waitForWindow(kMainCaption, true, 15000)) {
        *error = QStringLiteral("no window captioned \"%1\" appeared again").arg(kMainCaption);
        return false;
    }
    const TopLevel main = *findWindow(kMainCaption);
    // The restarted program's window may be placed anew, so both the geometry and the id are read
    // again.
    m_window = main.geometry;
    m_windowId = main.id;
    return true;
}

void Journey::cleanup()
{
    if (QTest::currentTestFailed())
        saveFailureScreenshot(m_desktop, m_options.screenshots, m_options.name);
}

void Journey::cleanupTestCase()
{
    m_program.stop();
}
