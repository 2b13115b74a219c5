#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cerrno>
#include <cstring>

namespace {

// The program as installed would be run by a worksheet script: on a machine with no display,
// no platform chosen and no Wayland.
struct Run {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

Run runProgram(const QStringList &arguments, const QString &folder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(AMBERLIN_BINARY), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString svgTitle(const QByteArray &data)
{
    QXmlStreamReader xml(data);
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("title"))
            return xml.readElementText();
        if (xml.name() != QLatin1String("svg"))
            xml.skipCurrentElement();
    }
    return QString();
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void exports_data();
    void exports();
    void refusesBadWords_data();
    void refusesBadWords();
    void helpAndVersion();
    void unwritableFileGivesTheReason();
};

void TestCommandLine::exports_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("pngSize"); // empty for an SVG
    QTest::addColumn<QString>("svgTitle");
    QTest::newRow("png by default at twice the size")
        << QStringList{"--export", "sheet.png"} << "sheet.png" << QSize(770, 882) << QString();
    QTest::newRow("png at scale 1") << QStringList{"--export", "a.PNG", "--scale", "1"}
                                    << "a.PNG" << QSize(385, 441) << QString();
    QTest::newRow("png at scale 0.5, rounded")
        << QStringList{"--scale=0.5", "--export=b.png", "--function=tan"} << "b.png"
        << QSize(193, 221) << QString();
    QTest::newRow("svg of the tangent at 45")
        << QStringList{"--export", "t.svg", "--function", "tan", "--angle", "45"} << "t.svg"
        << QSize() << QStringLiteral("正接の作図 45°");
    QTest::newRow("svg of the cosine at the lowest angle")
        << QStringList{"--export", "c.svg", "--function", "cos", "--angle", "-32768"} << "c.svg"
        << QSize() << QStringLiteral("余弦の作図 -32768°");
    QTest::newRow("svg of the sine at the highest angle")
        << QStringList{"--angle", "32767", "--export", "s.svg"} << "s.svg" << QSize()
        << QStringLiteral("正弦の作図 32767°");
    QTest::newRow("graph as png")
        << QStringList{"--export", "g.png", "--graph", "--function", "cos"} << "g.png"
        << QSize(1800, 970) << QString();
    QTest::newRow("graph as svg") << QStringList{"--graph", "--export", "g.svg", "--angle", "30"}
                                  << "g.svg" << QSize() << QStringLiteral("正弦のグラフ、θ = 30°");
    QTest::newRow("svg ignores the scale")
        << QStringList{"--export", "n.svg", "--scale", "3"} << "n.svg" << QSize()
        << QStringLiteral("正弦の作図 0°");
}

void TestCommandLine::exports()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QSize, pngSize);
    QFETCH(QString, svgTitle);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run run = runProgram(arguments, dir.path());
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    QFile written(dir.filePath(file));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray data = written.readAll();
    if (pngSize.isValid()) {
        QImage image;
        QVERIFY(image.loadFromData(data, "PNG"));
        QCOMPARE(image.size(), pngSize);
    } else {
        QCOMPARE(::svgTitle(data), svgTitle);
    }
}

void TestCommandLine::refusesBadWords_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("angle not a number")
        << QStringList{"--export", "a.png", "--angle", "abc"}
        << "amberlin: --angle: 'abc' is not a whole number of degrees.";
    QTest::newRow("angle not whole") << QStringList{"--export", "a.png", "--angle", "1.5"}
                                     << "amberlin: --angle: '1.5' is not a whole number of degrees.";
    QTest::newRow("angle above the range")
        << QStringList{"--export", "a.png", "--angle", "32768"}
        << "amberlin: --angle: 32768 is out of range (-32768 to 32767).";
    QTest::newRow("angle below the range")
        << QStringList{"--export", "a.png", "--angle", "-32769"}
        << "amberlin: --angle: -32769 is out of range (-32768 to 32767).";
    QTest::newRow("unknown function") << QStringList{"--export", "a.svg", "--function", "sec"}
                                      << "amberlin: --function: unknown function 'sec' (sin, "
                                         "cos or tan).";
    QTest::newRow("function in capitals")
        << QStringList{"--export", "a.svg", "--function", "SIN"}
        << "amberlin: --function: unknown function 'SIN' (sin, cos or tan).";
    QTest::newRow("unknown extension") << QStringList{"--export", "a.jpg"}
                                       << "amberlin: --export: 'a.jpg' is neither a .png nor a "
                                          ".svg file.";
    QTest::newRow("no extension") << QStringList{"--export", "sheet"}
                                  << "amberlin: --export: 'sheet' is neither a .png nor a .svg "
                                     "file.";
    QTest::newRow("scale zero") << QStringList{"--export", "a.png", "--scale", "0"}
                                << "amberlin: --scale: '0' is not a number above 0 and up to 10.";
    QTest::newRow("scale too large")
        << QStringList{"--export", "a.png", "--scale", "10.5"}
        << "amberlin: --scale: '10.5' is not a number above 0 and up to 10.";
    QTest::newRow("scale not a number")
        << QStringList{"--export", "a.png", "--scale", "inf"}
        << "amberlin: --scale: 'inf' is not a number above 0 and up to 10.";
    QTest::newRow("unknown option") << QStringList{"--export", "a.png", "--colour", "red"}
                                    << "amberlin: Unknown option 'colour'.";
    QTest::newRow("missing file") << QStringList{"--export"}
                                  << "amberlin: Missing value after '--export'.";
    QTest::newRow("angle without export") << QStringList{"--angle", "30"}
                                          << "amberlin: --angle is used only with --export.";
    QTest::newRow("graph without export") << QStringList{"--graph"}
                                          << "amberlin: --graph is used only with --export.";
    QTest::newRow("graph given a value") << QStringList{"--export", "a.png", "--graph=yes"}
                                         << "amberlin: Unexpected value after '--graph'.";
    QTest::newRow("word left over") << QStringList{"--export", "a.png", "b.png"}
                                    << "amberlin: unexpected argument 'b.png'.";
}

void TestCommandLine::refusesBadWords()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run run = runProgram(arguments, dir.path());
    QCOMPARE(run.status, 2);
    QCOMPARE(QString::fromUtf8(run.err), message + QLatin1Char('\n'));
    QCOMPARE(run.out, QByteArray());
    // Nothing is written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestCommandLine::helpAndVersion()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run version = runProgram({QStringLiteral("--version")}, dir.path());
    QCOMPARE(version.status, 0);
    QCOMPARE(version.out, QByteArray("amberlin " AMBERLIN_VERSION "\n"));
    QCOMPARE(version.err, QByteArray());

    const Run help = runProgram({QStringLiteral("--help")}, dir.path());
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QByteArray());
    for (const char *option : {"--export <file>", "--function <function>", "--angle <degrees>",
                               "--graph", "--scale <n>", "--version"})
        QVERIFY2(help.out.contains(option), option);
}

void TestCommandLine::unwritableFileGivesTheReason()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run run = runProgram({QStringLiteral("--export"), QStringLiteral("missing/a.png")},
                               dir.path());
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("amberlin: cannot write 'missing/a.png': %1\n")
                 .arg(QString::fromLocal8Bit(std::strerror(ENOENT))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
