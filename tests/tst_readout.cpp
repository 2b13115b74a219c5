/*
 * Exercises the locked readout of sine, cosine and tangent in the main window through
 * WindowFixture, whose beeper counts wrong-password beeps. showHideButton opens a non-modal
 * PasswordDialog while the values are locked, and locks at once while they are shown. A correct
 * password typed before OK shows the values for the angle at that moment. The expected password
 * comes from a SHA-256 digest in the INI settings, and the system-wide digest is preferred over
 * the user's. When neither exists, a built-in password applies. init points both settings scopes
 * at fresh temporary folders. Unlocked, a left click on a value label switches all three labels
 * between decimal and exact forms.
 */
#include "support/english_scope.h"
#include "support/window_fixture.h"
#include "trig/spoken_text.h"
#include "readout/password_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Looks a dialog button up by its object name, anywhere among the dialog's children.
QPushButton *dialogButton(WindowFixture &f, const char *name)
{
    return f.window.passwordDialog()->findChild<QPushButton *>(QLatin1String(name));
}

// Opens the dialog, types a password and presses OK.
void enterPassword(WindowFixture &f, const QString &typed)
{
    f.click("showHideButton");
    // QVERIFY returns from this helper only. After a failure the calling test still goes on, but
    // the failure is recorded.
    QVERIFY(f.window.passwordDialog()->isVisible());
    QTest::keyClicks(f.window.passwordDialog()->passwordBox(), typed);
    QTest::mouseClick(dialogButton(f, "okButton"), Qt::LeftButton);
}

// True only when all three value labels are empty.
bool labelsEmpty(const WindowFixture &f)
{
    return f.label("sineValue")->text().isEmpty() && f.label("cosineValue")->text().isEmpty()
           && f.label("tangentValue")->text().isEmpty();
}

} // namespace

class TestReadout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void passwords_data();
    void passwords();
    void lifecycle();
    void dialogLayout();
    void englishDialogFits();
    void dialogGrowsWithTheWindow_data();
    void dialogGrowsWithTheWindow();
    void enterAndEscapeDoNothing();
    void closingTheDialogCancels();
    void unlockedValuesFollowTheAngle();
    void teachersOwnPassword();
    void administratorsPasswordWins();
    void unreadableSettingKeepsTheLockShut();
    void exactValues_data();
    void exactValues();
    void exactValuesStayAcrossAngles();
    void onlyTheLeftButtonSwitchesTheForm_data();
    void onlyTheLeftButtonSwitchesTheForm();

private:
    // Re-created by every init so that no settings written by one test are seen by the next.
    std::unique_ptr<QTemporaryDir> m_settings;
    std::unique_ptr<QTemporaryDir> m_systemSettings;
};

void TestReadout::init()
{
    // Each test reads the settings from a folder of its own.
    m_settings = std::make_unique<QTemporaryDir>();
    // Redirects Qt's user-scope INI settings to the fresh folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings->path());
    // The XDG variables also move the user and system configuration folders, so system-wide
    // settings are read from the second temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings->path()));
    m_systemSettings = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_systemSettings->path()));
}

void TestReadout::cleanup()
{
    // Destroying each QTemporaryDir deletes its folder. The environment still names the deleted
    // paths until the next init replaces them.
    m_settings.reset();
    m_systemSettings.reset();
}

// The password must match exactly. Blanks are not trimmed, the comma is not accepted as a decimal
// point, and extra digits fail.
void TestReadout::passwords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("unlocks");
    QTest::newRow("right") << "3.162" << true;
    QTest::newRow("trailing blank") << "3.162 " << false;
    QTest::newRow("leading blank") << " 3.162" << false;
    QTest::newRow("extra digit") << "3.1620" << false;
    QTest::newRow("comma") << "3,162" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("pi") << "3.14159" << false;
}

void TestReadout::passwords()
{
    QFETCH(QString, typed);
    QFETCH(bool, unlocks);
    WindowFixture f;
    f.enterAngle(QStringLiteral("30"));
    enterPassword(f, typed);
    QVERIFY(!f.window.passwordDialog()->isVisible());
    QCOMPARE(f.window.lesson()->valuesShown(), unlocks);
    // Each wrong password gives exactly one beep, and a right one gives none.
    QCOMPARE(f.beeper->beeps, unlocks ? 0 : 1);
    QCOMPARE(labelsEmpty(f), !unlocks);
    if (unlocks)
        QCOMPARE(f.label("sineValue")->text(), QStringLiteral("0.5000"));
    // Whatever was typed is gone from the box.
    QVERIFY(f.window.passwordDialog()->passwordBox()->text().isEmpty());
}

void TestReadout::lifecycle()
{
    WindowFixture f;
    PasswordDialog *dialog = f.window.passwordDialog();
    f.click("showHideButton");
    QVERIFY(dialog->isVisible());
    QTest::keyClicks(dialog->passwordBox(), QStringLiteral("3.1"));
    // Pressed again while open: the dialog stays, with what was typed.
    f.click("showHideButton");
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->passwordBox()->text(), QStringLiteral("3.1"));
    QVERIFY(labelsEmpty(f));
    // The angle changes while the dialog is open; the values are those at the OK.
    QTest::keyClick(f.angleBox(), Qt::Key_Up);
    f.enterAngle(QStringLiteral("90"));
    // Appending to the text kept from before completes the built-in password, which proves the
    // second press left the box untouched.
    QTest::keyClicks(dialog->passwordBox(), QStringLiteral("62"));
    QTest::mouseClick(dialogButton(f, "okButton"), Qt::LeftButton);
    QVERIFY(f.window.lesson()->valuesShown());
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("1.0000"));
    QCOMPARE(f.label("tangentValue")->text(), QStringLiteral("××"));
    // Show/hide while unlocked locks at once, without the dialog.
    f.click("showHideButton");
    QVERIFY(!f.window.lesson()->valuesShown());
    QVERIFY(!dialog->isVisible());
    QVERIFY(labelsEmpty(f));
    // Open again: the box is empty, so OK alone does not unlock.
    f.click("showHideButton");
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->passwordBox()->text().isEmpty());
    // OK with an empty box is a wrong password, so it beeps and stays locked.
    QTest::mouseClick(dialogButton(f, "okButton"), Qt::LeftButton);
    QVERIFY(!f.window.lesson()->valuesShown());
    QCOMPARE(f.beeper->beeps, 1);
    // Cancel hides without a beep and forgets the text.
    f.click("showHideButton");
    QTest::keyClicks(dialog->passwordBox(), QStringLiteral("3.162"));
    QTest::mouseClick(dialogButton(f, "cancelButton"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QVERIFY(!f.window.lesson()->valuesShown());
    QCOMPARE(f.beeper->beeps, 1);
    QVERIFY(dialog->passwordBox()->text().isEmpty());
}

void TestReadout::dialogLayout()
{
    WindowFixture f;
    PasswordDialog *dialog = f.window.passwordDialog();
    f.click("showHideButton");
    // Waits for the window to be exposed, so that sizes and geometry are final before they are
    // compared.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("パスワードの入力"));
    // At scale 1 the dialog is 292 × 77, with the box at (80, 12).
    QCOMPARE(dialog->size(), QSize(292, 77));
    QCOMPARE(dialog->passwordBox()->geometry(), QRect(80, 12, 193, 21));
    QCOMPARE(dialogButton(f, "okButton")->text(), QStringLiteral("OK"));
    QCOMPARE(dialogButton(f, "cancelButton")->text(), QStringLiteral("キャンセル"));
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("promptLabel"))->text(),
             QStringLiteral("パスワード ："));
    QTest::keyClicks(dialog->passwordBox(), QStringLiteral("abc"));
    // The box echoes each typed character as an asterisk.
    QCOMPARE(dialog->passwordBox()->displayText(), QStringLiteral("***"));
    QCOMPARE(dialog->focusWidget(), dialog->passwordBox());
    // Focus goes from the box to OK and then to Cancel.
    QCOMPARE(dialog->passwordBox()->nextInFocusChain(), dialogButton(f, "okButton"));
    QCOMPARE(dialogButton(f, "okButton")->nextInFocusChain(), dialogButton(f, "cancelButton"));
    // The main window stays usable while the dialog is open.
    QVERIFY(!dialog->isModal());
    QTest::keyClick(f.angleBox(), Qt::Key_Up);
    // The angle starts at 0, so one Up step in the main window gives 1.
    QCOMPARE(f.window.lesson()->angle(), qint16(1));
}

void TestReadout::englishDialogFits()
{
    const EnglishScope english;
    // Everything after this line runs with English installed, so the dialog's texts are the
    // English ones.
    QVERIFY(english.installed());
    WindowFixture f;
    PasswordDialog *dialog = f.window.passwordDialog();
    f.click("showHideButton");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Enter password"));
    // The fixed layout is the Japanese one: every English caption fits whole within it.
    auto *prompt = dialog->findChild<QLabel *>(QStringLiteral("promptLabel"));
    QCOMPARE(prompt->text(), QStringLiteral("Password:"));
    QVERIFY(prompt->fontMetrics().horizontalAdvance(prompt->text())
            <= prompt->contentsRect().width());
    // The style's button margin is counted on both sides of the caption.
    const int margin = dialog->style()->pixelMetric(QStyle::PM_ButtonMargin);
    for (const auto &[name, caption] : {std::pair{"okButton", "OK"}, {"cancelButton", "Cancel"}}) {
        QPushButton *button = dialogButton(f, name);
        QCOMPARE(button->text(), QLatin1String(caption));
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin
                     <= button->width(),
                 name);
    }
    QCOMPARE(dialog->passwordBox()->accessibleName(), QStringLiteral("Password"));
    QCOMPARE(dialogButton(f, "okButton")->accessibleName(), QStringLiteral("OK, confirm"));
}

// Window sizes of 885 × 728 and 1180 × 970 are 1.5 and 2 times 590 × 485. For example, at 1.5 the
// box width 193 becomes 289.5, which rounds up to 290. The OK width 77 becomes 115.5, which rounds
// to 116. The 12-pixel font becomes 18 pixels.
void TestReadout::dialogGrowsWithTheWindow_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("openedFirst");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QRect>("ok");
    QTest::addColumn<int>("fontPixels");
    // 292 x 77 and the box at (80, 12, 193, 21), OK at (96, 48, 77, 21), times the scale to
    // the nearest pixel, halves up; the 9-point face is 12 pixels.
    QTest::newRow("1.5") << QSize(885, 728) << false << QSize(438, 116)
                         << QRect(120, 18, 290, 32) << QRect(144, 72, 116, 32) << 18;
    QTest::newRow("2") << QSize(1180, 970) << false << QSize(584, 154)
                       << QRect(160, 24, 386, 42) << QRect(192, 96, 154, 42) << 24;
    QTest::newRow("2, the dialog made before") << QSize(1180, 970) << true << QSize(584, 154)
                                               << QRect(160, 24, 386, 42)
                                               << QRect(192, 96, 154, 42) << 24;
    // A dialog already scaled to 1.5 returns to the unscaled geometry when the window goes back to
    // 590 × 485.
    QTest::newRow("back to 1") << QSize(590, 485) << true << QSize(292, 77)
                               << QRect(80, 12, 193, 21) << QRect(96, 48, 77, 21) << 12;
}

void TestReadout::dialogGrowsWithTheWindow()
{
    QFETCH(QSize, window);
    QFETCH(bool, openedFirst);
    QFETCH(QSize, size);
    QFETCH(QRect, box);
    QFETCH(QRect, ok);
    QFETCH(int, fontPixels);
    WindowFixture f;
    // This branch creates the dialog and lets it reach scale 1.5 before the final resize, which
    // shows that an existing dialog follows later resizes too. QTRY_COMPARE keeps processing
    // events until the scale catches up with the resize.
    if (openedFirst) {
        f.window.passwordDialog();
        f.window.resize(885, 728);
        QTRY_COMPARE(f.window.passwordDialog()->layoutScale(), 1.5);
    }
    f.window.resize(window);
    QTRY_COMPARE(f.window.size(), window);
    f.click("showHideButton");
    PasswordDialog *dialog = f.window.passwordDialog();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->size(), size);
    // Minimum and maximum equal the size, so the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), size);
    QCOMPARE(dialog->maximumSize(), size);
    QCOMPARE(dialog->passwordBox()->geometry(), box);
    QCOMPARE(dialogButton(f, "okButton")->geometry(), ok);
    QCOMPARE(dialog->font().pixelSize(), fontPixels);
    QCOMPARE(dialogButton(f, "okButton")->font().pixelSize(), fontPixels);
}

void TestReadout::enterAndEscapeDoNothing()
{
    WindowFixture f;
    PasswordDialog *dialog = f.window.passwordDialog();
    f.click("showHideButton");
    QTest::keyClicks(dialog->passwordBox(), QStringLiteral("3.162"));
    // Return, Enter and Escape neither confirm nor cancel. The dialog stays open with its text,
    // and nothing beeps.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        QTest::keyClick(dialog->passwordBox(), key);
        QVERIFY(dialog->isVisible());
    }
    QVERIFY(!f.window.lesson()->valuesShown());
    QCOMPARE(dialog->passwordBox()->text(), QStringLiteral("3.162"));
    QCOMPARE(f.beeper->beeps, 0);
}

void TestReadout::closingTheDialogCancels()
{
    WindowFixture f;
    PasswordDialog *dialog = f.window.passwordDialog();
    f.click("showHideButton");
    QTest::keyClicks(dialog->passwordBox(), QStringLiteral("3.162"));
    // Closing the window acts like Cancel: the text is cleared, nothing beeps and the main window
    // stays open.
    QVERIFY(dialog->close());
    QVERIFY(!dialog->isVisible());
    QVERIFY(!f.window.lesson()->valuesShown());
    QCOMPARE(f.beeper->beeps, 0);
    QVERIFY(dialog->passwordBox()->text().isEmpty());
    QVERIFY(f.window.isVisible());
}

void TestReadout::unlockedValuesFollowTheAngle()
{
    WindowFixture f;
    f.unlock();
    // unlock() leaves the angle at 0, where the cosine is 1.0000.
    QCOMPARE(f.label("cosineValue")->text(), QStringLiteral("1.0000"));
    QTest::keyClick(f.child("angleScrollBar"), Qt::Key_End);
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("0.0000"));
    f.enterAngle(QStringLiteral("60"));
    QCOMPARE(f.label("tangentValue")->text(), QStringLiteral("1.7321"));
    // The tangent button leaves the angle at 60, so the sine stays 0.8660. Reset brings the angle
    // back to 0.
    f.click("tangentButton");
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("0.8660"));
    f.click("resetButton");
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("0.0000"));
}

void TestReadout::teachersOwnPassword()
{
    {
        // Writes the hex SHA-256 digest of a teacher's password into the user-scope settings. The
        // block ends the QSettings object, which writes it out before the file is checked.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope,
                           QLatin1String(PasswordLock::kOrganisation),
                           QLatin1String(PasswordLock::kApplication));
        const QByteArray digest =
            QCryptographicHash::hash("sankaku", QCryptographicHash::Sha256).toHex();
        settings.setValue(QLatin1String(PasswordLock::kDigestKey), QString::fromLatin1(digest));
    }
    // The INI file lands in the redirected user folder, under the organisation subfolder.
    QVERIFY(QFile::exists(m_settings->filePath(QStringLiteral("Amberlin/amberlin.ini"))));
    WindowFixture f;
    // Once a teacher's digest exists, the built-in password is refused.
    enterPassword(f, QStringLiteral("3.162"));
    QVERIFY(!f.window.lesson()->valuesShown());
    QCOMPARE(f.beeper->beeps, 1);
    enterPassword(f, QStringLiteral("sankaku"));
    QVERIFY(f.window.lesson()->valuesShown());
    QCOMPARE(f.beeper->beeps, 1);
}

void TestReadout::administratorsPasswordWins()
{
    // The school's digest in the system-wide settings, the teacher's in the user's.
    QVERIFY(QDir(m_systemSettings->path()).mkpath(QStringLiteral("Amberlin")));
    QVERIFY(QDir(m_settings->path()).mkpath(QStringLiteral("Amberlin")));
    // The same [readout] passwordSha256 line is written by hand to both scopes. A failed QVERIFY
    // in the lambda returns from the lambda only.
    const auto write = [](const QString &path, const char *password) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[readout]\npasswordSha256="
                   + QCryptographicHash::hash(password, QCryptographicHash::Sha256).toHex()
                   + "\n");
    };
    write(m_systemSettings->filePath(QStringLiteral("Amberlin/amberlin.ini")), "kyoushitsu");
    write(m_settings->filePath(QStringLiteral("Amberlin/amberlin.ini")), "sankaku");
    WindowFixture f;
    enterPassword(f, QStringLiteral("sankaku"));
    QVERIFY(!f.lesson().valuesShown());
    enterPassword(f, QStringLiteral("3.162"));
    QVERIFY(!f.lesson().valuesShown());
    // Both the teacher's password and the built-in one have been refused, one beep each.
    QCOMPARE(f.beeper->beeps, 2);
    enterPassword(f, QStringLiteral("kyoushitsu"));
    QVERIFY(f.lesson().valuesShown());
    QCOMPARE(f.beeper->beeps, 2);
}

void TestReadout::unreadableSettingKeepsTheLockShut()
{
    // A folder where the teacher's file should be: the shipped password no longer opens.
    QVERIFY(QDir(m_settings->path()).mkpath(QStringLiteral("Amberlin/amberlin.ini")));
    WindowFixture f;
    enterPassword(f, QStringLiteral("3.162"));
    QVERIFY(!f.lesson().valuesShown());
    QCOMPARE(f.beeper->beeps, 1);
    QVERIFY(labelsEmpty(f));
}

// Each list is ordered sine, cosine, tangent. Exact forms use √ and U+2212 minus, while decimals
// use the ASCII hyphen. At −270 the tangent is ×× in both forms.
void TestReadout::exactValues_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<QStringList>("exact");
    QTest::addColumn<QStringList>("decimal");
    QTest::newRow("60") << "60" << QStringList{"√3/2", "1/2", "√3"}
                        << QStringList{"0.8660", "0.5000", "1.7321"};
    QTest::newRow("135") << "135" << QStringList{"√2/2", "−√2/2", "−1"}
                         << QStringList{"0.7071", "-0.7071", "-1.0000"};
    QTest::newRow("15") << "15" << QStringList{"(√6−√2)/4", "(√6+√2)/4", "2−√3"}
                        << QStringList{"0.2588", "0.9659", "0.2679"};
    QTest::newRow("-270") << "-270" << QStringList{"1", "0", "××"}
                          << QStringList{"1.0000", "0.0000", "××"};
}

void TestReadout::exactValues()
{
    QFETCH(QString, angle);
    QFETCH(QStringList, exact);
    QFETCH(QStringList, decimal);
    WindowFixture f;
    f.enterAngle(angle);
    const char *const names[] = {"sineValue", "cosineValue", "tangentValue"};
    // Locked, a click changes nothing: the labels stay empty.
    f.click("tangentValue");
    QVERIFY(labelsEmpty(f));

    f.unlock();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f.label(names[i])->text(), decimal[i]);
    // A left click on any one label switches all three labels to the exact form.
    f.click("cosineValue");
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.label(names[i])->text(), exact[i]);
        // A screen reader hears both forms while they are shown, each in words.
        const QString name = f.label(names[i])->accessibleName();
        // SpokenText::value turns a displayed form into words. The label's accessible name must
        // hold the words for both forms.
        QVERIFY2(name.contains(SpokenText::value(exact[i]))
                     && name.contains(SpokenText::value(decimal[i])),
                 qPrintable(name));
    }
    // Another click, on any label, switches all three back to decimals.
    f.click("sineValue");
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f.label(names[i])->text(), decimal[i]);
}

void TestReadout::exactValuesStayAcrossAngles()
{
    WindowFixture f;
    f.enterAngle(QStringLiteral("30"));
    f.unlock();
    f.click("sineValue");
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("1/2"));
    // A step to an angle without exact forms shows its decimals; the next multiple of 15
    // shows its exact forms again, unclicked.
    QTest::keyClick(f.angleBox(), Qt::Key_Up);
    // At 31 degrees there is no exact form, so the decimals show while the exact choice stays in
    // force.
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("0.5150"));
    f.enterAngle(QStringLiteral("45"));
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("√2/2"));
    // Clicked again, the decimals, and they stay.
    f.click("sineValue");
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("0.7071"));
    f.enterAngle(QStringLiteral("60"));
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("0.8660"));
    // No exact forms at other angles: a click keeps the decimals.
    f.enterAngle(QStringLiteral("26"));
    // A click at an angle without exact forms leaves the choice unchanged. That is why the click
    // at 90 is the one that brings the exact forms back, and the cosine shows "0".
    f.click("sineValue");
    QCOMPARE(f.label("sineValue")->text(), QStringLiteral("0.4384"));
    QCOMPARE(f.label("tangentValue")->text(), QStringLiteral("0.4877"));
    // Hidden and shown again, the decimals.
    f.enterAngle(QStringLiteral("90"));
    f.click("sineValue");
    QCOMPARE(f.label("tangentValue")->text(), QStringLiteral("××"));
    QCOMPARE(f.label("cosineValue")->text(), QStringLiteral("0"));
    f.click("showHideButton");
    QVERIFY(labelsEmpty(f));
    // Locking and unlocking again resets the readout to decimals.
    f.unlock();
    QCOMPARE(f.label("cosineValue")->text(), QStringLiteral("0.0000"));
}

void TestReadout::onlyTheLeftButtonSwitchesTheForm_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("sine");
    // Left switches to the exact √2/2, while right and middle leave the decimal 0.7071.
    const struct {
        const char *name;
        Qt::MouseButton button;
        const char16_t *sine;
    } buttons[] = {
        {"left", Qt::LeftButton, u"√2/2"},
        {"right", Qt::RightButton, u"0.7071"},
        {"middle", Qt::MiddleButton, u"0.7071"},
    };
    // This gives three labels times three buttons, nine rows in all.
    for (const char *label : {"sineValue", "cosineValue", "tangentValue"})
        for (const auto &b : buttons)
            QTest::addRow("%s on %s", b.name, label)
                << QString::fromLatin1(label) << b.button << QString::fromUtf16(b.sine);
}

void TestReadout::onlyTheLeftButtonSwitchesTheForm()
{
    QFETCH(QString, label);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, sine);
    WindowFixture f;
    f.enterAngle(QStringLiteral("45"));
    f.unlock();
    QLabel *clicked = f.label(qPrintable(label));
    QTest::mouseClick(clicked, button);
    QCOMPARE(f.label("sineValue")->text(), sine);
    // Then a left click and another: the form switches and comes back, whatever it was.
    QTest::mouseClick(clicked, Qt::LeftButton);
    // Whatever form the first click left, each later left click flips it, and two flips restore
    // it.
    QVERIFY(f.label("sineValue")->text() != sine);
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(f.label("sineValue")->text(), sine);
}

QTEST_MAIN(TestReadout)
#include "tst_readout.moc"
