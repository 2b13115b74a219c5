#include "form_fixture.h"

#include <QAccessible>
#include <QTest>

namespace {

bool hasJapanese(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Every name, description and value in the accessible tree under an interface.
void collectTexts(QAccessibleInterface *interface, QStringList &texts, int depth = 0)
{
    if (!interface || depth > 20)
        return;
    for (const auto kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                            QAccessible::Help})
        texts << interface->text(kind);
    for (int i = 0; i < interface->childCount(); ++i)
        collectTexts(interface->child(i), texts, depth + 1);
}

QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    return QAccessible::queryAccessibleInterface(widget)->text(kind);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasAJapaneseName_data();
    void everyControlHasAJapaneseName();
    void dialogAndValueLabelsAreNamed();
    void drawingAreaDescribesThePicture();
    void lockedValuesStayHidden();
};

void TestAccessibility::everyControlHasAJapaneseName_data()
{
    QTest::addColumn<QString>("name");
    for (const char *control :
         {"Form1", "Frame1", "Frame2", "Frame3", "Frame4", "Command2(0)", "Command2(1)",
          "Command2(2)", "Command2(3)", "SinButton", "CosButton", "TanButton", "Graph",
          "Label3(0)", "Label3(1)", "Label3(2)", "SinLabel", "CosLabel", "TanLabel", "Command1",
          "Label4", "AngleTextBox", "Label1", "VScroll1", "ResetButton", "QuitButton", "Label2",
          "Label"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

void TestAccessibility::everyControlHasAJapaneseName()
{
    QFETCH(QString, name);
    FormFixture f;
    QWidget *control = name == QLatin1String("Form1") ? &f.form : f.child(qPrintable(name));
    const QString spoken = accessibleText(control, QAccessible::Name);
    QVERIFY2(hasJapanese(spoken), qPrintable(spoken));
}

void TestAccessibility::dialogAndValueLabelsAreNamed()
{
    FormFixture f;
    f.click("Command1");
    for (QWidget *child : f.form.passwordDialog()->findChildren<QWidget *>())
        QVERIFY2(hasJapanese(accessibleText(child, QAccessible::Name)), qPrintable(child->objectName()));
    // The value labels say which function they show.
    QVERIFY(accessibleText(f.child("SinLabel"), QAccessible::Name).contains(QStringLiteral("正弦")));
    QVERIFY(accessibleText(f.child("CosLabel"), QAccessible::Name).contains(QStringLiteral("余弦")));
    QVERIFY(accessibleText(f.child("TanLabel"), QAccessible::Name).contains(QStringLiteral("正接")));
}

void TestAccessibility::drawingAreaDescribesThePicture()
{
    FormFixture f;
    QWidget *graph = f.graph();
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("正弦の作図、角度 0 度"));
    f.enterAngle(QStringLiteral("30"));
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("正弦の作図、角度 30 度"));
    f.click("CosButton");
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("余弦の作図、角度 30 度"));
    QTest::keyClick(f.child("VScroll1"), Qt::Key_End);
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("余弦の作図、角度 -720 度"));
    f.click("TanButton");
    f.click("ResetButton");
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("正接の作図、角度 0 度"));
}

void TestAccessibility::lockedValuesStayHidden()
{
    FormFixture f;
    f.enterAngle(QStringLiteral("30"));
    const QStringList values = {QStringLiteral("0.5000"), QStringLiteral("0.8660"),
                                QStringLiteral("0.5774")};
    auto revealed = [&] {
        QStringList texts;
        collectTexts(QAccessible::queryAccessibleInterface(&f.form), texts);
        for (const QString &text : texts)
            for (const QString &value : values)
                if (text.contains(value))
                    return true;
        return false;
    };
    QVERIFY(!revealed());
    f.unlock();
    QVERIFY(revealed());
    QCOMPARE(accessibleText(f.child("SinLabel"), QAccessible::Name),
             QStringLiteral("正弦 sinθ の値 0.5000"));
    f.click("Command1");
    QVERIFY(!revealed());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
