#include "journey.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <optional>

// Memory given back: the real program, taken to full screen and back to its first size, holds
// within a tenth of what it held at the start, read from the kernel's own account of it.
class MemoryJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    // The program's resident memory in kB, from /proc; 0 when it cannot be read.
    long residentKb() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_program.pid()));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toLong();
        }
        return 0;
    }

    bool waitForSize(QSize size)
    {
        for (int tries = 0; tries < 150; ++tries) {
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

    // A moment for what the program does after a change of size: the larger pictures freed
    // once the window is drawn at its new size, and the heap given back half a second later.
    static void letItSettle() { QTest::qWait(1500); }

private slots:
    void backFromFullScreen()
    {
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's allocator keeps freed blocks in quarantine and maps its own shadow:
        // the resident memory it shows is its own, and the Release build's pass measures this.
        QSKIP("memory is measured without AddressSanitizer");
#endif
        // Full screen is the window manager's to grant.
        QProcess manager;
        manager.start(QStringLiteral("openbox"), {});
        QVERIFY2(manager.waitForStarted(), "openbox did not start (is the package installed?)");
        const auto stopManager = qScopeGuard([&manager] { endProcess(manager); });
        letItSettle();
        const long fresh = residentKb();
        QVERIFY2(fresh > 0, "the program's memory could not be read");
        const QSize first = m_window.size();
        for (int round = 0; round < 2; ++round) {
            click(Layout::areaRect());
            awaitFocus(m_windowId);
            m_desktop.keys({QStringLiteral("F11")});
            QVERIFY2(waitForSize(QSize(1920, 1080)), "F11 did not fill the screen");
            // Drawn at the full size before it goes back.
            QTest::qWait(500);
            m_desktop.keys({QStringLiteral("F11")});
            QVERIFY2(waitForSize(first), "F11 did not bring back the first size");
            letItSettle();
        }
        const long after = residentKb();
        qInfo("VmRSS %ld kB at start, %ld kB back from full screen", fresh, after);
        QVERIFY2(after <= fresh * 11 / 10,
                 qPrintable(QStringLiteral("after full screen and back the program holds %1 kB, "
                                           "more than a tenth over the %2 kB it held at start")
                                .arg(after)
                                .arg(fresh)));
    }
};

E2E_JOURNEY("memory", MemoryJourney);

#include "memory.moc"
