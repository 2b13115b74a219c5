#include "journey.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kDialogCaption = QStringLiteral("プリント作成");
const QString kSaveCaption = QStringLiteral("プリントの保存");

// The file once it is there and no longer growing, or false when the time is up.
bool waitForFile(const QString &path, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    qint64 size = -1;
    while (clock.elapsed() < milliseconds) {
        const QFileInfo file(path);
        if (file.exists() && file.size() > 0 && file.size() == size)
            return true;
        size = file.exists() ? file.size() : -1;
        QTest::qWait(200);
    }
    return false;
}

} // namespace

// 「プリント作成」 by the keyboard alone: its key in the main window, a preset chosen with its
// mnemonic and the arrow, 「保存」 with its own, the file's name typed into the save dialog;
// then the PDF read back. The program is then quit and started again: its save dialog opens
// in the folder saved to.
class WorksheetJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    // The window given the keyboard, as a window manager would; the pointer rests over its
    // corner.
    void focus(const TopLevel &window)
    {
        m_desktop.moveTo(window.geometry.topLeft() + QPoint(4, 4));
        if (m_desktop.focusedWindow() != window.id)
            m_desktop.run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window.id});
        awaitFocus(window.id);
    }

    // 「プリント作成」 opened by its key in the main window, with the keyboard.
    void openDialog()
    {
        focus(*findWindow(kMainCaption));
        m_desktop.keys({QStringLiteral("ctrl+shift+p")});
        QVERIFY2(waitForWindow(kDialogCaption, true), "the dialog did not open");
        focus(*findWindow(kDialogCaption));
    }

    // 「保存」 by its mnemonic, and the name typed into the save dialog.
    void saveAs(const QString &name)
    {
        m_desktop.keys({QStringLiteral("alt+s")});
        QVERIFY2(waitForWindow(kSaveCaption, true), "the save dialog did not open");
        focus(*findWindow(kSaveCaption));
        m_desktop.replaceText(name);
        QVERIFY2(waitForWindow(kSaveCaption, false), "the save dialog stayed open");
    }

    static QString textOf(const QString &pdf)
    {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        if (!text.waitForFinished(30000) || text.exitCode() != 0)
            return QString();
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    QTemporaryDir m_dir;

private slots:
    void presetSavedByKeys()
    {
        QVERIFY(m_dir.isValid());
        const QString pdf = m_dir.filePath(QStringLiteral("one-turn.pdf"));
        openDialog();
        if (QTest::currentTestFailed())
            return;
        // From 数学I's angles, the next preset: one turn's special angles.
        m_desktop.keys({QStringLiteral("alt+e"), QStringLiteral("Down")});
        saveAs(pdf);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(waitForFile(pdf, 10000), "nothing was saved");
        const QString read = textOf(pdf);
        // Sixteen angles over two pages, numbered, under the school line.
        QCOMPARE(read.count(QLatin1Char('\f')), 2);
        for (const QString &shown : {QStringLiteral("θ = 0°"), QStringLiteral("θ = 330°"),
                                     QStringLiteral("θ = 225°"), QStringLiteral("1 / 2"),
                                     QStringLiteral("2 / 2"), QStringLiteral("氏名")})
            QVERIFY2(read.contains(shown), qPrintable(shown + QStringLiteral(" not in:\n") + read));
        // The dialog stays open with its choices for the next sheet.
        QVERIFY(findWindow(kDialogCaption));
    }

    // The next run's 「保存」 opens where the last one saved: a bare name lands there.
    void folderKeptBetweenRuns()
    {
        // Escape closes the dialog, which stands over the main window.
        focus(*findWindow(kDialogCaption));
        m_desktop.keys({QStringLiteral("Escape")});
        QVERIFY2(waitForWindow(kDialogCaption, false), "Escape did not close the dialog");
        focus(*findWindow(kMainCaption));
        click(Layout::pixels(Layout::kQuitButton));
        QVERIFY2(waitForWindow(kQuitCaption, true), "the quit box did not open");
        focus(*findWindow(kQuitCaption));
        m_desktop.keys({QStringLiteral("y")});
        QVERIFY2(m_program.waitForExit(5000), "the program did not end on Yes");
        QString error;
        QVERIFY2(startAgain(&error), qPrintable(error));
        openDialog();
        if (QTest::currentTestFailed())
            return;
        saveAs(QStringLiteral("again.pdf"));
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(waitForFile(m_dir.filePath(QStringLiteral("again.pdf")), 10000),
                 "the save dialog did not open in the folder saved to before");
        QVERIFY(textOf(m_dir.filePath(QStringLiteral("again.pdf"))).contains(QStringLiteral("氏名")));
    }
};

E2E_JOURNEY("worksheet", WorksheetJourney);

#include "worksheet.moc"
