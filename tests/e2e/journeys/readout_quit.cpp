/*
 * Checks the value readout behind the password, then the quit box, on the one running program that
 * every slot shares. Each wrong password closes the dialog and leaves the value labels blank. The
 * right one, 3.162, shows their digits, and the show/hide button then blanks them at once without
 * asking again. The slots depend on running in the order written: showHideEmpties expects the
 * digits that rightPassword brought, and quitYes ends the program, so nothing can follow it.
 */
#include "journey.h"

#include <QTest>

#include <optional>

using namespace Layout;
using Screenshot::Function;

// The values behind the password, then the way out.
class ReadoutJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    // Opens the dialog with the show/hide button.
    std::optional<TopLevel> openPasswordDialog()
    {
        click(inFrame(kValueFrame, kShowHideButton));
        // Gives nullopt when no window with the password caption appears, so callers can fail with
        // their own message.
        if (!waitForWindow(kPasswordCaption, true))
            return std::nullopt;
        return findWindow(kPasswordCaption);
    }

    void enterPassword(const TopLevel &dialog, const QString &password)
    {
        const QPoint corner = dialog.geometry.topLeft();
        // The box and OK positions are laid out in the dialog's own coordinates, so they are
        // offset from its top-left corner on the screen.
        m_desktop.click(corner + pixels(kPasswordBox).center());
        awaitFocus(dialog.id);
        // An empty password types nothing, so the "empty" row presses OK on an empty box.
        if (!password.isEmpty())
            m_desktop.type(password);
        m_desktop.click(corner + pixels(kPasswordOk).center());
    }

    void openQuitBox()
    {
        click(pixels(kQuitButton));
        QVERIFY2(waitForWindow(kQuitCaption, true),
                 qPrintable(QStringLiteral("no box captioned %1").arg(kQuitCaption)));
        // The keys go to the box, which takes the keyboard as it shows; with no window
        // manager it is the pointer that decides if it does not.
        const TopLevel box = *findWindow(kQuitCaption);
        m_desktop.moveTo(box.geometry.topLeft() + QPoint(8, 8));
        awaitFocus(box.id);
    }

private slots:
    void wrongPassword_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("near miss") << QStringLiteral("3.161");
        QTest::newRow("too short") << QStringLiteral("3.16");
        QTest::newRow("too long") << QStringLiteral("3.1620");
        // A null QString is empty, so this row reaches enterPassword with nothing to type.
        QTest::newRow("empty") << QString();
    }

    void wrongPassword()
    {
        QFETCH(QString, password);
        // Each row starts from blank labels that stay blank; a row that showed digits would spoil
        // every row after it.
        E2E_EXPECT(settled(kValuesFrame, labelsBlank));
        const std::optional<TopLevel> dialog = openPasswordDialog();
        QVERIFY2(dialog, "the password dialog did not open");
        enterPassword(*dialog, password);
        QVERIFY2(waitForWindow(kPasswordCaption, false), "the password dialog stayed open");
        E2E_EXPECT(settled(kValuesFrame, labelsBlank));
    }

    void rightPassword()
    {
        const std::optional<TopLevel> dialog = openPasswordDialog();
        QVERIFY2(dialog, "the password dialog did not open");
        enterPassword(*dialog, QStringLiteral("3.162"));
        QVERIFY2(waitForWindow(kPasswordCaption, false), "the password dialog stayed open");
        E2E_EXPECT(waitFor(kValuesFrame, labelsShowDigits));
    }

    void showHideEmpties()
    {
        // The digits shown here come from rightPassword, which runs just before this slot.
        E2E_EXPECT(waitFor(kValuesFrame, labelsShowDigits, 1000));
        click(inFrame(kValueFrame, kShowHideButton));
        // At once, and without asking for the password.
        E2E_EXPECT(waitFor(kValuesFrame, labelsBlank, 1000));
        E2E_EXPECT(settled(kValuesFrame, labelsBlank));
        QVERIFY2(!findWindow(kPasswordCaption), "the password dialog opened");
    }

    void quitNo()
    {
        openQuitBox();
        // A QVERIFY2 failing inside openQuitBox returns only from that helper, so the slot checks
        // for the failure itself and stops before pressing keys.
        if (QTest::currentTestFailed())
            return;
        m_desktop.keys({QStringLiteral("n")});
        QVERIFY2(waitForWindow(kQuitCaption, false), "the quit box stayed open");
        // On No, the drawing must still show the sine construction at 0°.
        E2E_EXPECT(settled(areaRect(), showsConstruction(Function::Sine, 0)));
        QVERIFY2(m_program.running(), "the program ended on No");
        QVERIFY2(findWindow(kMainCaption), "the main window went on No");
    }

    void quitYes()
    {
        openQuitBox();
        if (QTest::currentTestFailed())
            return;
        m_desktop.keys({QStringLiteral("y")});
        // Yes must end the process within 5000 ms with a normal exit and code 0.
        QVERIFY2(m_program.waitForExit(5000), "the program did not end on Yes");
        QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program.exitCode(), 0);
    }
};

E2E_JOURNEY("readout_quit", ReadoutJourney);

#include "readout_quit.moc"
