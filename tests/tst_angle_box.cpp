#include "panel/angle_box.h"
#include "platform/gothic_font.h"
#include "trig/angle_text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <cmath>

namespace {

// The box as the main window has it: 45 by 25 pixels, the proportional Gothic face in bold
// 12 point, right-aligned.
constexpr QSize kBoxSize(45, 25);

QFont boxFont()
{
    return gothicFont(GothicFace::Proportional, 12, true);
}

// Where a line edit draws its text: the style's contents rect less the text margins and the
// two pixels QLineEdit keeps free at each side.
QRect textArea(const AngleBox &box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    option.state |= QStyle::State_Sunken;
    return box.style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, &box)
        .marginsRemoved(box.textMargins())
        .adjusted(2, 0, -2, 0);
}

} // namespace

class TestAngleBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsAtMost64Characters();
    void hugePasteReadsAsWhatIsKept();
    void fits_data();
    void fits();
    void tooLongEvenWhenSmallScrolls();
    void shortTextKeepsTheFont_data();
    void shortTextKeepsTheFont();
    void shortenedTextGetsTheFontBack();
    void newFontIsTheNewBase();

private:
    AngleBox *m_box = nullptr;
};

void TestAngleBox::init()
{
    m_box = new AngleBox;
    m_box->setFont(boxFont());
    m_box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_box->resize(kBoxSize);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
}

void TestAngleBox::cleanup()
{
    delete m_box;
    m_box = nullptr;
}

void TestAngleBox::keepsAtMost64Characters()
{
    QCOMPARE(m_box->maxLength(), 64);
    m_box->setText(QString(100, QLatin1Char('7')));
    QCOMPARE(m_box->text(), QString(64, QLatin1Char('7')));
}

void TestAngleBox::hugePasteReadsAsWhatIsKept()
{
    // The first 64 characters are a tiny number, 5e-62; the whole paste, with its exponent,
    // an infinite one that would be refused.
    const QString kept = QStringLiteral("0.") + QString(61, QLatin1Char('0')) + QLatin1Char('5');
    m_box->clear();
    m_box->insert(kept + QStringLiteral("e99999"));
    QCOMPARE(m_box->text(), kept);
    const AngleText::Angle read = AngleText::read(m_box->text());
    QVERIFY(read.isAngle());
    QCOMPARE(read.degrees, qint16(0));
}

void TestAngleBox::fits_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("lowest angle") << "-32768";
    QTest::newRow("highest angle, shown") << " 32767";
    QTest::newRow("radians") << "-32768π/180";
}

// Every character shows: the text's advance in the box's font fits where the box draws it,
// and after a repaint the first character has not been scrolled out of sight.
void TestAngleBox::fits()
{
    QFETCH(QString, text);
    m_box->setText(text);
    // QLineEdit scrolls unless the advance and a pixel for the cursor fit.
    const double advance = QFontMetricsF(m_box->font()).horizontalAdvance(text);
    QVERIFY2(std::ceil(advance) + 1 <= textArea(*m_box).width(),
             qPrintable(QStringLiteral("advance %1 in a text area %2 wide")
                            .arg(advance)
                            .arg(textArea(*m_box).width())));
    // The same face, only smaller.
    QCOMPARE(QFontInfo(m_box->font()).family(), QFontInfo(boxFont()).family());
    QCOMPARE(QFontInfo(m_box->font()).bold(), true);
    QVERIFY(m_box->font().pixelSize() < boxFont().pixelSize());

    m_box->grab(); // paints, and so places the text
    m_box->setCursorPosition(0);
    const QRect cursor = m_box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Right-aligned text that fits exactly starts one pixel left of the text area; one that
    // is scrolled starts further left.
    QVERIFY2(cursor.center().x() >= textArea(*m_box).left() - 1,
             qPrintable(QStringLiteral("first character at %1, text area from %2")
                            .arg(cursor.center().x())
                            .arg(textArea(*m_box).left())));
}

void TestAngleBox::tooLongEvenWhenSmallScrolls()
{
    m_box->setText(QString(64, QLatin1Char('8')));
    QCOMPARE(m_box->text().size(), 64);
    QCOMPARE(m_box->font().pixelSize(), 5);
    QCOMPARE(m_box->font().families(), boxFont().families());
}

void TestAngleBox::shortTextKeepsTheFont_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << "0";
    QTest::newRow("shown angle") << " 31";
    QTest::newRow("negative") << "-720";
    QTest::newRow("empty") << "";
}

void TestAngleBox::shortTextKeepsTheFont()
{
    QFETCH(QString, text);
    m_box->setText(text);
    QCOMPARE(m_box->font(), boxFont());
    QCOMPARE(m_box->font().pixelSize(), 16);
}

void TestAngleBox::shortenedTextGetsTheFontBack()
{
    m_box->setText(QStringLiteral("-32768"));
    QVERIFY(m_box->font().pixelSize() < 16);
    m_box->setText(QStringLiteral("-5"));
    QCOMPARE(m_box->font(), boxFont());
    // A wider box fits the long text at full size.
    m_box->setText(QStringLiteral("-32768"));
    m_box->resize(200, 25);
    QCOMPARE(m_box->font(), boxFont());
}

void TestAngleBox::newFontIsTheNewBase()
{
    m_box->setText(QStringLiteral("-5"));
    const QFont smaller = gothicFont(GothicFace::Proportional, 8);
    m_box->setFont(smaller);
    QCOMPARE(m_box->baseFont(), smaller);
    QCOMPARE(m_box->font(), smaller);
    m_box->setText(QStringLiteral("-32768"));
    QVERIFY(m_box->font().pixelSize() < smaller.pixelSize());
    QCOMPARE(m_box->baseFont(), smaller);
}

QTEST_MAIN(TestAngleBox)
#include "tst_angle_box.moc"
