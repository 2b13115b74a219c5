// One save or print dialog at a time across the main window and the graph window: while one is
// open, the save and print commands of both are disabled and say why, and keys in the other
// window open no second dialog.
#include "support/window_fixture.h"
#include "plot/graph_window.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTest>

namespace {

const QString kWhy = QStringLiteral("図の保存か印刷のダイアログが開いている間は使えません");

QList<QDialog *> openDialogs()
{
    QList<QDialog *> open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            open.push_back(dialog);
    }
    return open;
}

// The save and print commands of both windows.
QList<QAction *> outputCommands(const WindowFixture &f)
{
    QList<QAction *> commands;
    for (QAction *action : f.window.findChildren<QAction *>()) {
        if (action->objectName() == u"saveAction" || action->objectName() == u"printAction")
            commands.push_back(action);
    }
    return commands;
}

// Ctrl and the key in the window, made active first, as a hand at its keyboard does. The key
// comes in through the platform, as the window system delivers it, shortcuts first.
void press(QWidget *window, Qt::Key key)
{
    window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QTest::keyClick(window->windowHandle(), key, Qt::ControlModifier);
}

} // namespace

class TestOutputDialogs : public QObject
{
    Q_OBJECT

private slots:
    void oneDialogAtATime_data();
    void oneDialogAtATime();
};

void TestOutputDialogs::oneDialogAtATime_data()
{
    QTest::addColumn<bool>("fromGraph"); // opened from the graph window, else the main window
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dialogName");
    QTest::newRow("save from the main window") << false << int(Qt::Key_S) << "savePictureDialog";
    QTest::newRow("print from the main window") << false << int(Qt::Key_P) << "printDialog";
    QTest::newRow("save from the graph window") << true << int(Qt::Key_S) << "savePictureDialog";
    QTest::newRow("print from the graph window") << true << int(Qt::Key_P) << "printDialog";
}

void TestOutputDialogs::oneDialogAtATime()
{
    QFETCH(bool, fromGraph);
    QFETCH(int, key);
    QFETCH(QString, dialogName);
    WindowFixture f;
    GraphWindow *graph = f.window.graphWindow();
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph));
    QWidget *opener = fromGraph ? static_cast<QWidget *>(graph) : &f.window;
    QWidget *other = fromGraph ? static_cast<QWidget *>(&f.window) : graph;
    const QList<QAction *> commands = outputCommands(f);
    QCOMPARE(commands.size(), 4);

    press(opener, Qt::Key(key));
    QList<QDialog *> open = openDialogs();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.constFirst()->objectName(), dialogName);
    QCOMPARE(open.constFirst()->parentWidget(), opener);
    // Both windows' commands are disabled and say why.
    for (const QAction *command : commands) {
        QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
        QCOMPARE(command->statusTip(), kWhy);
        QCOMPARE(command->toolTip(), kWhy);
    }
    // The other window's keys open nothing more.
    const QList<QDialog *> first = open;
    press(other, Qt::Key_S);
    press(other, Qt::Key_P);
    QCOMPARE(openDialogs(), first);

    open.constFirst()->reject();
    QTRY_VERIFY(openDialogs().isEmpty());
    for (const QAction *command : commands) {
        QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
        QCOMPARE(command->statusTip(), QString());
    }
    // Once it is closed, the other window opens its own.
    press(other, Qt::Key(key));
    open = openDialogs();
    QCOMPARE(open.size(), 1);
    QCOMPARE(open.constFirst()->parentWidget(), other);
    open.constFirst()->reject();
    QTRY_VERIFY(openDialogs().isEmpty());
}

QTEST_MAIN(TestOutputDialogs)
#include "tst_output_dialogs.moc"
