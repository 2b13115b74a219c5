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
// then the PDF read back.
class WorksheetJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private slots:
    void presetSavedByKeys()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("one-turn.pdf"));
        // The desktop gives the window the keyboard, as a window manager would; the pointer
        // rests over the window's empty margin.
        m_desktop.moveTo(onScreen(QPoint(4, 4)));
        if (m_desktop.focusedWindow() != m_windowId)
            m_desktop.run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), m_windowId});
        awaitFocus(m_windowId);
        m_desktop.keys({QStringLiteral("ctrl+shift+p")});
        QVERIFY2(waitForWindow(kDialogCaption, true), "the dialog did not open");
        const TopLevel dialog = *findWindow(kDialogCaption);
        if (m_desktop.focusedWindow() != dialog.id)
            m_desktop.run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog.id});
        awaitFocus(dialog.id);
        // From 数学I's angles, the next preset: one turn's special angles.
        m_desktop.keys({QStringLiteral("alt+e"), QStringLiteral("Down")});
        m_desktop.keys({QStringLiteral("alt+s")});
        QVERIFY2(waitForWindow(kSaveCaption, true), "the save dialog did not open");
        const TopLevel save = *findWindow(kSaveCaption);
        if (m_desktop.focusedWindow() != save.id)
            m_desktop.run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), save.id});
        awaitFocus(save.id);
        m_desktop.replaceText(pdf);
        QVERIFY2(waitForWindow(kSaveCaption, false), "the save dialog stayed open");
        QVERIFY2(waitForFile(pdf, 10000), "nothing was saved");

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        QCOMPARE(text.exitCode(), 0);
        const QString read = QString::fromUtf8(text.readAllStandardOutput());
        // Sixteen angles over two pages, numbered, under the school line.
        QCOMPARE(read.count(QLatin1Char('\f')), 2);
        for (const QString &shown : {QStringLiteral("θ = 0°"), QStringLiteral("θ = 330°"),
                                     QStringLiteral("θ = 225°"), QStringLiteral("1 / 2"),
                                     QStringLiteral("2 / 2"), QStringLiteral("氏名")})
            QVERIFY2(read.contains(shown), qPrintable(shown + QStringLiteral(" not in:\n") + read));
        // The dialog stays open with its choices for the next sheet.
        QVERIFY(findWindow(kDialogCaption));
    }
};

E2E_JOURNEY("worksheet", WorksheetJourney);

#include "worksheet.moc"
