/*
 * Drives the main window through a repeatable stream of random user events and checks what must
 * hold after each one. perform draws one event from the shared QRandomGenerator, applies it
 * through QTest or the WindowFixture, and returns a text naming it. randomEvents prefixes that
 * text with the seed and the event's index, so a failure can be replayed. After each event the
 * loop checks the function caption and the value labels. When the canvas shows no kGreen pixel, it
 * also compares the whole canvas with the CleanPictures drawing. Every draw comes from one
 * generator in a fixed order, so a seed fixes the entire sequence.
 */
#include "trig/value_format.h"
#include "support/clean_pictures.h"
#include "support/window_fixture.h"
#include "trig/angle_math.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

namespace {

// The colour a guide line is drawn in. Only red, green and blue are compared, because the scan
// below forces alpha to opaque before comparing.
const QRgb kGreen = qRgb(0, 240, 15);

// Stops at the first pixel whose colour equals kGreen and returns true. An image with no rows or
// columns gives false. Scan lines are read as QRgb, so the image must be in a 32-bit format.
bool hasGuideLinePixels(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000) == kGreen)
                return true;
    }
    return false;
}

} // namespace

// A long random sequence of what a user can do to the main window, from a fixed seed; after
// every event the state must be sound, and whenever no guide line is on the area the canvas
// must be a clean drawing of the current picture.
class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void randomEvents();

private:
    QString perform(WindowFixture &f, QRandomGenerator &random);
    static QString randomText(QRandomGenerator &random);
};

// Builds 0 to 7 characters, since bounded excludes its bound, so an empty text is as likely as any
// other length. Each character comes from an alphabet that mixes ASCII digits and signs, letters,
// a tab, and full-width digits, signs and space, for the fields that parse them.
QString TestMonkey::randomText(QRandomGenerator &random)
{
    static const QString alphabet =
        QStringLiteral("0123456789+-.eE aZ\t３．－Ｅ\u3000");
    QString text;
    const int length = random.bounded(8);
    for (int i = 0; i < length; ++i)
        text += alphabet.at(random.bounded(alphabet.size()));
    return text;
}

// Applies exactly one event and returns its description; the checks on the window run in the
// caller.
QString TestMonkey::perform(WindowFixture &f, QRandomGenerator &random)
{
    // Up and Down are each listed twice, so 4 of the 16 picks step the angle box.
    static const Qt::Key keys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_5, Qt::Key_9, Qt::Key_Minus,
                                   Qt::Key_Plus, Qt::Key_Period, Qt::Key_E, Qt::Key_A,
                                   Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Return,
                                   Qt::Key_Up, Qt::Key_Down, Qt::Key_Up, Qt::Key_Down};
    static const Qt::Key scrollKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                         Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    static const char *const buttons[] = {"sineButton", "cosineButton", "tangentButton",
                                          "resetButton", "guideNoneButton", "guideCrossButton",
                                          "guideVerticalButton", "guideHorizontalButton", "showHideButton",
                                          "quitButton"};
    static const char *const frames[] = {"angleFrame", "valueFrame", "functionFrame", "guideModeGroup", "quitButton"};

    PasswordDialog *dialog = f.window.passwordDialog();
    // An open dialog takes the event only one time in three. Otherwise the event goes to the
    // window behind it, so events arriving while the dialog is open are exercised too.
    if (dialog->isVisible() && random.bounded(3) == 0) {
        // One time in four the fixed text 3.162 is typed; otherwise the text is random.
        const QString typed = random.bounded(4) == 0 ? QStringLiteral("3.162") : randomText(random);
        dialog->passwordBox()->setText(typed);
        const char *button = random.bounded(2) ? "okButton" : "cancelButton";
        QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
        return QStringLiteral("dialog %1 with \"%2\"").arg(QLatin1String(button), typed);
    }

    // The point is drawn before the switch for every event, even events that don't use it. Moving
    // or dropping these draws would change every later event for a given seed. The graph needs a
    // non-zero width and height, because bounded needs a positive bound.
    const QSize area = f.graph()->size();
    const QPoint at(random.bounded(area.width()), random.bounded(area.height()));
    // Nine cases of equal weight. Keys in the angle box and mouse moves over the graph each take
    // two of the nine.
    switch (random.bounded(9)) {
    case 0:
    case 1: {
        const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
        QTest::keyClick(f.angleBox(), key);
        return QStringLiteral("key %1").arg(int(key), 0, 16);
    }
    case 2: {
        const Qt::Key key = scrollKeys[random.bounded(int(std::size(scrollKeys)))];
        QTest::keyClick(f.child("angleScrollBar"), key);
        return QStringLiteral("scroll key %1").arg(int(key), 0, 16);
    }
    case 3: {
        const char *name = buttons[random.bounded(int(std::size(buttons)))];
        f.click(name);
        return QStringLiteral("click %1").arg(QLatin1String(name));
    }
    case 4:
    case 5:
        QTest::mouseMove(f.graph(), at);
        return QStringLiteral("move %1,%2").arg(at.x()).arg(at.y());
    case 6: {
        const Qt::MouseButton button = random.bounded(2) ? Qt::RightButton : Qt::LeftButton;
        QTest::mouseClick(f.graph(), button, {}, at);
        return QStringLiteral("click %1 at %2,%3").arg(int(button)).arg(at.x()).arg(at.y());
    }
    case 7: {
        const char *name = frames[random.bounded(int(std::size(frames)))];
        // The point lies 1 to 3 pixels inside the frame's top-left corner, so the move lands on
        // the frame itself.
        QTest::mouseMove(f.child(name), QPoint(1 + random.bounded(3), 1 + random.bounded(3)));
        return QStringLiteral("over %1").arg(QLatin1String(name));
    }
    // Case 8 replaces the angle box's whole text and commits it with Return. The description reads
    // the box after the Return, so it shows whatever text was left there.
    default: {
        f.angleBox()->setText(randomText(random));
        QTest::keyClick(f.angleBox(), Qt::Key_Return);
        return QStringLiteral("enter \"%1\"").arg(f.angleBox()->text());
    }
    }
}

void TestMonkey::randomEvents()
{
    // The seed and the event count come from the environment when set, so a failure can be
    // replayed. qEnvironmentVariableIntValue gives 0 for a value that isn't a number.
    const quint32 seed = qEnvironmentVariableIsSet("AMBERLIN_MONKEY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("AMBERLIN_MONKEY_SEED"))
                             : 20261213u;
    const int events = qEnvironmentVariableIsSet("AMBERLIN_MONKEY_EVENTS")
                           ? qEnvironmentVariableIntValue("AMBERLIN_MONKEY_EVENTS")
                           : 3000;
    QRandomGenerator random(seed);
    WindowFixture f;
    CleanPictures clean(f.window);
    // Counts the events after which the canvas was compared with its clean drawing.
    int cleanChecks = 0;
    for (int i = 0; i < events; ++i) {
        const QString event = perform(f, random);
        const QByteArray where = QStringLiteral("seed %1, event %2: %3")
                                     .arg(seed).arg(i).arg(event).toUtf8();
        QVERIFY2(f.window.isVisible(), where);
        // The caption names the function whose picture is drawn.
        static const QString captions[] = {QStringLiteral("sin(正弦)"),
                                           QStringLiteral("cos(余弦)"),
                                           QStringLiteral("tan(正接)")};
        // The captions are indexed by the function's integer value, so their order sin, cos, tan
        // must match that value's 0, 1, 2.
        QVERIFY2(f.label("functionNameLabel")->text()
                     == captions[int(f.window.lesson()->function())],
                 where);
        QLabel *sine = f.label("sineValue");
        if (f.window.lesson()->valuesShown()) {
            const double a = AngleMath::radians(f.window.lesson()->angle());
            // Only the sine label is compared with a freshly computed value. The cosine and
            // tangent labels are checked only for being empty when the values are hidden.
            QVERIFY2(sine->text() == formatValue(std::sin(a)), where);
        } else {
            QVERIFY2(sine->text().isEmpty() && f.label("cosineValue")->text().isEmpty()
                         && f.label("tangentValue")->text().isEmpty(),
                     where);
        }
        // While a guide line is on the canvas the image can't match a clean drawing, so the
        // comparison is skipped then.
        if (!hasGuideLinePixels(f.graph()->image())) {
            ++cleanChecks;
            QVERIFY2(f.graph()->image() == clean.of(f.window), where);
        }
    }
    // The sequence must have reached the states it is meant to check.
    QVERIFY(cleanChecks > events / 10);
    // With the default 3000 events, the check above needs more than 300 clean comparisons; an
    // event count of 0 fails it. The fixture's box must also have recorded at least one call.
    QVERIFY(f.box->calls > 0);
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
