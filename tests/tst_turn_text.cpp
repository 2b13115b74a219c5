#include "support/english_scope.h"
#include "trig/turn_text.h"

#include <QTest>

// The arc's mark in English: the turns counted before the 360°. The Japanese
// marks are tested with the labels that draw them (tst_labels).
class TestTurnText : public QObject
{
    Q_OBJECT

private slots:
    void english_data();
    void english();
};

void TestTurnText::english_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QString>("text");
    QTest::newRow("within a turn") << 30 << u"θ"_qs;
    QTest::newRow("one turn") << 360 << u"θ = 360°"_qs;
    QTest::newRow("one turn and more") << 390 << u"θ = 30° + 360°"_qs;
    QTest::newRow("two turns") << 720 << u"θ = 2 × 360°"_qs;
    QTest::newRow("two turns and more") << 750 << u"θ = 30° + 2 × 360°"_qs;
    QTest::newRow("minus one turn and more") << -390 << u"θ = −30° − 360°"_qs;
    QTest::newRow("minus 91 turns") << -32768 << u"θ = −8° − 91 × 360°"_qs;
}

void TestTurnText::english()
{
    QFETCH(int, angle);
    QFETCH(QString, text);
    const EnglishScope english;
    QVERIFY(english.installed());
    QCOMPARE(TurnText::format(qint16(angle)), text);
}

QTEST_GUILESS_MAIN(TestTurnText)
#include "tst_turn_text.moc"
