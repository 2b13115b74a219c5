#include "platform/gothic_font.h"
#include "platform/group_box_style.h"
#include "support/english_scope.h"
#include "support/window_fixture.h"

#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStyleFactory>
#include <QTest>

namespace {

// The files this process has mapped, each once.
QStringList mappedFiles()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf(" /");
        if (slash >= 0)
            files.insert(QString::fromUtf8(line.mid(slash + 1).trimmed()));
    }
    return files.values();
}

QStringList familiesOf(const QString &fontFile)
{
    QProcess query;
    query.start(QStringLiteral("fc-query"), {QStringLiteral("-f"), QStringLiteral("%{family}\\n"),
                                            fontFile});
    if (!query.waitForFinished(10000))
        return {};
    return QString::fromUtf8(query.readAllStandardOutput()).split(QRegularExpression("[,\\n]"),
                                                                Qt::SkipEmptyParts);
}

} // namespace

// What the program loads for its first picture: the Gothic faces it shows, and no image
// plugin, since nothing on it is read from an image file.
class TestFirstPicture : public QObject
{
    Q_OBJECT

private slots:
    // First, while nothing else in this process has loaded anything.
    void loadsOnlyWhatThePictureNeeds();
    void framePictureIsFusions();
    void groupBoxFramesAsFusionDrawsThem();
    void angleCaptionAsTheProportionalFaceDrawsIt();
    void englishAngleCaptionKeepsTheProportionalFace();
};

void TestFirstPicture::loadsOnlyWhatThePictureNeeds()
{
    WindowFixture f;
    QTRY_VERIFY(!f.graph()->image().isNull());
    f.window.repaint();

    QStringList gothic = gothicFont(GothicFace::Monospaced, 9).families()
                         + gothicFont(GothicFace::Proportional, 9).families();
    int fonts = 0;
    for (const QString &file : mappedFiles()) {
        QVERIFY2(!file.contains(QLatin1String("/imageformats/")), qPrintable(file));
        if (!file.endsWith(QLatin1String(".ttf")) && !file.endsWith(QLatin1String(".otf"))
            && !file.endsWith(QLatin1String(".ttc"))) {
            continue;
        }
        ++fonts;
        bool isGothic = false;
        for (const QString &family : familiesOf(file))
            isGothic = isGothic || gothic.contains(family);
        QVERIFY2(isGothic, qPrintable(file + QLatin1String(" is not a Gothic face")));
    }
    QVERIFY(fonts > 0);
}

// The frame's picture is made from its pixels, without reading Fusion's PNG: it is that PNG,
// pixel for pixel, as Qt reads it.
void TestFirstPicture::framePictureIsFusions()
{
    QImageReader reader(
        QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage fusions = reader.read();
    QVERIFY2(!fusions.isNull(), qPrintable(reader.errorString()));
    const QImage ours = GroupBoxStyle::framePicture();
    QCOMPARE(ours.size(), fusions.size());
    QCOMPARE(ours.format(), fusions.format());
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            QVERIFY2(ours.pixel(x, y) == fusions.pixel(x, y),
                     qPrintable(QStringLiteral("(%1, %2): %3 against Fusion's %4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(ours.pixel(x, y), 8, 16)
                                    .arg(fusions.pixel(x, y), 8, 16)));
        }
    }
}

void TestFirstPicture::groupBoxFramesAsFusionDrawsThem()
{
    WindowFixture f;
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QList<QGroupBox *> boxes = f.window.findChildren<QGroupBox *>();
    QCOMPARE(boxes.size(), 4);
    for (QGroupBox *box : boxes) {
        QVERIFY(dynamic_cast<GroupBoxStyle *>(box->style()));
        const QImage ours = box->grab().toImage();
        QStyle *own = box->style();
        box->setStyle(fusion.get());
        const QImage theirs = box->grab().toImage();
        box->setStyle(own);
        QVERIFY2(ours == theirs, qPrintable(box->objectName()));
    }
}

// The angle frame's caption, kanji only, is drawn in the monospaced face, which holds the same
// kanji as the proportional one; the picture is the same as in the proportional face, pixel for
// pixel.
void TestFirstPicture::angleCaptionAsTheProportionalFaceDrawsIt()
{
    WindowFixture f;
    auto *frame = f.window.findChild<QGroupBox *>(QStringLiteral("angleFrame"));
    QVERIFY(frame);
    const QFont ours = frame->font();
    QVERIFY(ours.families().contains(QStringLiteral("IPAGothic")));
    QCOMPARE(frame->title(), QStringLiteral("角度"));
    QFont proportional = gothicFont(GothicFace::Proportional, 9);
    proportional.setPixelSize(ours.pixelSize());
    const QImage monospacedPicture = frame->grab().toImage();
    frame->setFont(proportional);
    const QImage proportionalPicture = frame->grab().toImage();
    frame->setFont(ours);
    QVERIFY(!monospacedPicture.isNull());
    QCOMPARE(monospacedPicture, proportionalPicture);
}

// A caption with anything but kanji keeps its proportional face: 「Angle」 in English.
void TestFirstPicture::englishAngleCaptionKeepsTheProportionalFace()
{
    EnglishScope english;
    QVERIFY(english.installed());
    WindowFixture f;
    auto *frame = f.window.findChild<QGroupBox *>(QStringLiteral("angleFrame"));
    QVERIFY(frame);
    QCOMPARE(frame->title(), QStringLiteral("Angle"));
    QVERIFY(frame->font().families().contains(QStringLiteral("IPAPGothic")));
}

QTEST_MAIN(TestFirstPicture)
#include "tst_first_picture.moc"
