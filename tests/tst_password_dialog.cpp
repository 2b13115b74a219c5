/*
 * Checks that the PasswordDialog's password box gives no character of what is typed to
 * accessibility: not in what its interface answers, not in the events it sends. listen is
 * installed as QAccessible's update handler for each test and records every event, with its text,
 * in g_heard. propertiesOf gathers every text the box's interface answers on request.
 * passwordNeverHeard types, reads the properties, empties the box one of several ways, then
 * searches both records and checks the announced lengths add up. otherBoxesAreHeardAsTyped checks
 * a plain QLineEdit is still heard character by character.
 */
#include "readout/password_dialog.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// One accessibility event as a listener of the bus would get it.
struct Heard {
    QAccessible::Event type;
    QObject *object;
    // What the event carries: the inserted or removed text, removed|inserted for an update, the
    // new value, or empty for other kinds.
    QString text;
};

// Filled by listen and emptied by init and cleanup, so each test sees only the events of its own
// run.
QList<Heard> g_heard;

// Each cast matches the event class Qt sends for that type. The object is kept as given, to tell
// the box's events from others.
void listen(QAccessibleEvent *event)
{
    Heard heard{event->type(), event->object(), QString()};
    switch (event->type()) {
    case QAccessible::TextInserted:
        heard.text = static_cast<QAccessibleTextInsertEvent *>(event)->textInserted();
        break;
    case QAccessible::TextRemoved:
        heard.text = static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved();
        break;
    case QAccessible::TextUpdated: {
        const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        // Kept as one string split at the bar later, so both sides can be searched for password
        // characters and counted.
        heard.text = updated->textRemoved() + QLatin1Char('|') + updated->textInserted();
        break;
    }
    case QAccessible::ValueChanged:
        heard.text = static_cast<QAccessibleValueChangeEvent *>(event)->value().toString();
        break;
    default:
        break;
    }
    g_heard.append(heard);
}

// Every text the accessible interface of the box gives on request.
QStringList propertiesOf(QLineEdit *box)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(box);
    QStringList texts;
    for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                            QAccessible::Help})
        texts << interface->text(kind);
    QAccessibleTextInterface *text = interface->textInterface();
    const int count = text->characterCount();
    texts << text->text(0, count);
    // Offsets run from 0 to count inclusive, so the position after the last character is asked
    // too, for each boundary kind, at, before and after it.
    for (int offset = 0; offset <= count; ++offset) {
        for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                    QAccessible::LineBoundary}) {
            int start = 0;
            int end = 0;
            // start and end are written by each call but not kept; only the returned texts are
            // searched.
            texts << text->textAtOffset(offset, boundary, &start, &end)
                  << text->textBeforeOffset(offset, boundary, &start, &end)
                  << text->textAfterOffset(offset, boundary, &start, &end);
        }
    }
    return texts;
}

} // namespace

class TestPasswordDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void passwordNeverHeard_data();
    void passwordNeverHeard();
    void otherBoxesAreHeardAsTyped();
};

void TestPasswordDialog::initTestCase()
{
    // The bridge to the test's own AT-SPI bus comes up: from then on the widgets announce
    // their changes, as they do when a screen reader runs.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
}

void TestPasswordDialog::init()
{
    // The listener stands where the platform's bridge would; the dialog puts its filter in
    // front of it.
    QAccessible::installUpdateHandler(&listen);
    g_heard.clear();
}

void TestPasswordDialog::cleanup()
{
    // Removed so that no event of a later test reaches g_heard through listen.
    QAccessible::installUpdateHandler(nullptr);
    g_heard.clear();
}

void TestPasswordDialog::passwordNeverHeard_data()
{
    QTest::addColumn<QString>("emptying");
    QTest::newRow("OK") << "ok";
    QTest::newRow("cancel") << "cancel";
    QTest::newRow("closing the dialog") << "close";
    QTest::newRow("select all, delete") << "select all";
    QTest::newRow("backspace per character") << "backspace";
    QTest::newRow("typed over with a selection") << "type over";
}

void TestPasswordDialog::passwordNeverHeard()
{
    QFETCH(QString, emptying);
    // Each character of this text, the dot included, is looked for in every record, so even a lone
    // 2 heard anywhere fails the row.
    const QString password = QStringLiteral("3.162");
    PasswordDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit *box = dialog.passwordBox();
    QTest::keyClicks(box, password);
    QCOMPARE(box->text(), password);
    // Read while the whole password is in the box, before it is emptied.
    const QStringList properties = propertiesOf(box);

    if (emptying == QLatin1String("ok")) {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    } else if (emptying == QLatin1String("cancel")) {
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
    } else if (emptying == QLatin1String("close")) {
        QVERIFY(dialog.close());
    } else if (emptying == QLatin1String("select all")) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
    } else if (emptying == QLatin1String("backspace")) {
        for (int i = 0; i < password.size(); ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        // Select all, then type 2: the box is left holding one character, which is why the text
        // may have at most one character afterwards.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("2"));
    }
    QVERIFY(box->text().size() <= 1);

    // Nothing the box announces or answers holds a character of the password.
    for (const QString &text : properties) {
        for (const QChar c : password)
            QVERIFY2(!text.contains(c), qPrintable(QStringLiteral("property '%1'").arg(text)));
    }
    // Only lengths are counted. Backspacing announces five insertions and five removals, 5 − 5 = 0
    // left. Typing over removes 5 and inserts 6 in all, leaving 1, the 2 in the box. So masked
    // texts must keep the length of what they stand for.
    int insertedByBox = 0;
    int removedByBox = 0;
    for (const Heard &heard : std::as_const(g_heard)) {
        // Every event is searched, whatever object sent it; the 2 left after typing over is a
        // password character too and must not be heard.
        for (const QChar c : password)
            QVERIFY2(!heard.text.contains(c),
                     qPrintable(QStringLiteral("event %1 '%2'").arg(int(heard.type)).arg(heard.text)));
        // Only the box's own events enter the counts.
        if (heard.object != box)
            continue;
        if (heard.type == QAccessible::TextInserted)
            insertedByBox += int(heard.text.size());
        if (heard.type == QAccessible::TextRemoved)
            removedByBox += int(heard.text.size());
        if (heard.type == QAccessible::TextUpdated) {
            insertedByBox += int(heard.text.section(QLatin1Char('|'), 1).size());
            removedByBox += int(heard.text.section(QLatin1Char('|'), 0, 0).size());
        }
    }
    // A screen reader still hears that each character was typed and that the box emptied.
    QCOMPARE(insertedByBox - removedByBox, int(box->text().size()));
    QVERIFY(insertedByBox >= password.size());
    QVERIFY(removedByBox >= password.size());
}

void TestPasswordDialog::otherBoxesAreHeardAsTyped()
{
    // The filter is for password boxes only: a plain box is heard character by character.
    PasswordDialog dialog;
    QLineEdit plain;
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    // The dialog is made but not shown and stays alive through the typing, so the plain box is
    // heard while a dialog exists.
    QTest::keyClicks(&plain, QStringLiteral("30"));
    QStringList inserted;
    for (const Heard &heard : std::as_const(g_heard)) {
        if (heard.object == &plain && heard.type == QAccessible::TextInserted)
            inserted << heard.text;
    }
    // Each key gives its own insertion event carrying the real character.
    QCOMPARE(inserted, (QStringList{"3", "0"}));
}

QTEST_MAIN(TestPasswordDialog)
#include "tst_password_dialog.moc"
