#include "support/window_fixture.h"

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
         {"mainWindow", "angleFrame", "valueFrame", "functionFrame", "guideModeGroup", "guideNoneButton", "guideCrossButton",
          "guideVerticalButton", "guideHorizontalButton", "sineButton", "cosineButton", "tangentButton", "drawingArea",
          "sineCaption", "cosineCaption", "tangentCaption", "sineValue", "cosineValue", "tangentValue", "showHideButton",
          "thetaLabel", "angleBox", "degreeSign", "angleScrollBar", "resetButton", "quitButton", "playButton", "hintLabel",
          "functionNameLabel"})
        QTest::newRow(control) << QString::fromLatin1(control);
}

void TestAccessibility::everyControlHasAJapaneseName()
{
    QFETCH(QString, name);
    WindowFixture f;
    QWidget *control = name == QLatin1String("mainWindow") ? &f.window : f.child(qPrintable(name));
    const QString spoken = accessibleText(control, QAccessible::Name);
    QVERIFY2(hasJapanese(spoken), qPrintable(spoken));
}

void TestAccessibility::dialogAndValueLabelsAreNamed()
{
    WindowFixture f;
    f.click("showHideButton");
    for (QWidget *child : f.window.passwordDialog()->findChildren<QWidget *>())
        QVERIFY2(hasJapanese(accessibleText(child, QAccessible::Name)), qPrintable(child->objectName()));
    // The value labels say which function they show.
    QVERIFY(accessibleText(f.child("sineValue"), QAccessible::Name).contains(QStringLiteral("正弦")));
    QVERIFY(accessibleText(f.child("cosineValue"), QAccessible::Name).contains(QStringLiteral("余弦")));
    QVERIFY(accessibleText(f.child("tangentValue"), QAccessible::Name).contains(QStringLiteral("正接")));
}

void TestAccessibility::drawingAreaDescribesThePicture()
{
    WindowFixture f;
    QWidget *graph = f.graph();
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("正弦の作図、角度 0 度"));
    f.enterAngle(QStringLiteral("30"));
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("正弦の作図、角度 30 度"));
    f.click("cosineButton");
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("余弦の作図、角度 30 度"));
    QTest::keyClick(f.child("angleScrollBar"), Qt::Key_End);
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("余弦の作図、角度 -720 度"));
    f.click("tangentButton");
    f.click("resetButton");
    QCOMPARE(accessibleText(graph, QAccessible::Description), QStringLiteral("正接の作図、角度 0 度"));
}

void TestAccessibility::lockedValuesStayHidden()
{
    WindowFixture f;
    f.enterAngle(QStringLiteral("30"));
    const QStringList values = {QStringLiteral("0.5000"), QStringLiteral("0.8660"),
                                QStringLiteral("0.5774")};
    auto revealed = [&] {
        QStringList texts;
        collectTexts(QAccessible::queryAccessibleInterface(&f.window), texts);
        for (const QString &text : texts)
            for (const QString &value : values)
                if (text.contains(value))
                    return true;
        return false;
    };
    QVERIFY(!revealed());
    f.unlock();
    QVERIFY(revealed());
    // At 30 degrees the value has an exact form too, and a screen reader hears both.
    QCOMPARE(accessibleText(f.child("sineValue"), QAccessible::Name),
             QStringLiteral("正弦 sinθ の値 0.5000、1/2"));
    f.click("showHideButton");
    QVERIFY(!revealed());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
