/*
 * Runs the built program, AMBERLIN_BINARY, as a child process in a temporary folder, then checks
 * its exit status, standard output and standard error byte for byte, and afterwards what it left
 * in that folder. runProgram strips the display variables, sets the desktop's language and waits
 * up to a minute for the program to finish; svgTitle and svgTexts read an exported SVG back.
 * Exports succeed with status 0 and print nothing. Refused arguments end with status 2 and one
 * line on standard error. Failures to write a file or to find a display end with status 1. Every
 * failing run is also checked for what it left behind in the folder.
 */
#include <QDir>
#include <QMap>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// The program as installed would be run by a worksheet script: on a machine with no display,
// no platform chosen and no Wayland, and, as under cron, no XDG_RUNTIME_DIR.
struct Run {
    // Stays −1 when the run times out or ends by a signal, so a comparison with any exit code then
    // fails.
    int status = -1;
    // Raw bytes of the two streams, compared as they are or decoded as UTF-8.
    QByteArray out;
    QByteArray err;
};

// The desktop's language as the script's environment gives it: English by LANGUAGE over
// whatever locale the tests run in, Japanese by LANG alone, and the C locale, which the
// program takes for Japanese.
enum class Desktop { English, Japanese, C };

// settings: variables set over that environment, such as a platform to open a window on.
Run runProgram(const QStringList &arguments, const QString &folder,
               Desktop desktop = Desktop::English, const std::function<void()> &inChild = {},
               const QMap<QString, QString> &settings = {})
{
    // Starts from the test's own environment, minus every variable through which the program could
    // reach a display or a runtime folder, so no run can open a window unless its settings bring a
    // platform back.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        environment.remove(QLatin1String(name));
    // Settings go in after the removals, so a row can put back any of those variables, such as
    // QT_QPA_PLATFORM.
    for (auto setting = settings.begin(); setting != settings.end(); ++setting)
        environment.insert(setting.key(), setting.value());
    if (desktop == Desktop::English) {
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    } else {
        // The variables that would outrank LANG are removed, so LANG alone decides: ja_JP.UTF-8
        // for Japanese, C for the C locale.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), desktop == Desktop::Japanese
                                                       ? QStringLiteral("ja_JP.UTF-8")
                                                       : QStringLiteral("C"));
    }
    QProcess process;
    process.setProcessEnvironment(environment);
    // The modifier runs in the child between fork and exec, so any limits or signal settings it
    // makes apply to the program alone, never to the test.
    if (inChild)
        process.setChildProcessModifier(inChild);
    // Relative names such as sheet.png are written to, and looked for in, the row's own temporary
    // folder.
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(AMBERLIN_BINARY), arguments);
    Run run;
    // Waits at most a minute; on a timeout or a crash, the Run is returned as it was made, with
    // status −1 and nothing read.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    // exitCode means something only after a normal exit, which the check above has ensured.
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString svgTitle(const QByteArray &data)
{
    QXmlStreamReader xml(data);
    // Descends only through svg elements and skips every other subtree, returning the text of the
    // first title found, or an empty string when there is none.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("title"))
            return xml.readElementText();
        if (xml.name() != QLatin1String("svg"))
            xml.skipCurrentElement();
    }
    return QString();
}

// Every text an SVG file writes, run after run, in order: a line of text is written as runs
// of its fonts.
QString svgTexts(const QByteArray &data)
{
    QString texts;
    QXmlStreamReader xml(data);
    // Takes every text element at any depth, with the text of its child elements, and joins them
    // with no separator; tests therefore look for a text with contains rather than comparing the
    // whole.
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
            texts += xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

} // namespace

// Needed for Desktop to serve as a column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(Desktop)

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void exports_data();
    void exports();
    void refusesBadWords_data();
    void refusesBadWords();
    void exportsTheCombinedWave_data();
    void exportsTheCombinedWave();
    void refusesWordsLeftToTheWindow_data();
    void refusesWordsLeftToTheWindow();
    void labelsAreDrawn_data();
    void labelsAreDrawn();
    void keptCurvesInTheExport();
    void helpAndVersion();
    void speaksTheLanguageOfTheRun_data();
    void speaksTheLanguageOfTheRun();
    void helpInTheLanguageOfTheRun_data();
    void helpInTheLanguageOfTheRun();
    void unwritableFileGivesTheReason();
    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void fullFileSystemGivesTheSystemsReason_data();
    void fullFileSystemGivesTheSystemsReason();
};

void TestCommandLine::exports_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("pngSize"); // empty for an SVG
    QTest::addColumn<QString>("svgTitle");
    // With no --scale a PNG comes out at scale 2: 770×882, twice the 385×441 of scale 1.
    QTest::newRow("png by default at twice the size")
        << QStringList{"--export", "sheet.png"} << "sheet.png" << QSize(770, 882) << QString();
    QTest::newRow("png at scale 1") << QStringList{"--export", "a.PNG", "--scale", "1"}
                                    << "a.PNG" << QSize(385, 441) << QString();
    // Scale 0.5 gives 192.5×220.5, rounded up to 193×221; options may also be joined to their
    // values with an equals sign.
    QTest::newRow("png at scale 0.5, rounded")
        << QStringList{"--scale=0.5", "--export=b.png", "--function=tan"} << "b.png"
        << QSize(193, 221) << QString();
    QTest::newRow("svg of the tangent at 45")
        << QStringList{"--export", "t.svg", "--function", "tan", "--angle", "45"} << "t.svg"
        << QSize() << QStringLiteral("正接の作図 45°");
    // −32768 and 32767 are the ends of a qint16, and both export; one past either end is refused
    // in refusesBadWords.
    QTest::newRow("svg of the cosine at the lowest angle")
        << QStringList{"--export", "c.svg", "--function", "cos", "--angle", "-32768"} << "c.svg"
        << QSize() << QStringLiteral("余弦の作図 -32768°");
    QTest::newRow("svg of the sine at the highest angle")
        << QStringList{"--angle", "32767", "--export", "s.svg"} << "s.svg" << QSize()
        << QStringLiteral("正弦の作図 32767°");
    // A graph has its own PNG size, 1800×970, the same here for cos as for the wave below.
    QTest::newRow("graph as png")
        << QStringList{"--export", "g.png", "--graph", "--function", "cos"} << "g.png"
        << QSize(1800, 970) << QString();
    QTest::newRow("graph as svg") << QStringList{"--graph", "--export", "g.svg", "--angle", "30"}
                                  << "g.svg" << QSize() << QStringLiteral("正弦のグラフ、θ = 30°");
    // Multiples of π become whole degrees: π/6 is 30° and 2π/3 is 120°.
    QTest::newRow("angle in radians") << QStringList{"--export", "r.svg", "--angle", "π/6"}
                                      << "r.svg" << QSize() << QStringLiteral("正弦の作図 30°");
    QTest::newRow("angle in radians with a coefficient")
        << QStringList{"--export", "r.svg", "--angle=2π/3", "--function", "cos"} << "r.svg"
        << QSize() << QStringLiteral("余弦の作図 120°");
    // Written as the radian label shows it, with a leading equals sign, a U+2212 minus and the rad
    // unit, the angle still reads as −45°.
    QTest::newRow("angle as the radian label shows it")
        << QStringList{"--export", "r.svg", "--angle", "= \u2212π/4 rad"} << "r.svg" << QSize()
        << QStringLiteral("正弦の作図 -45°");
    // π/7 is 25.71°, rounded to 26.
    QTest::newRow("angle in radians, rounded as the box rounds")
        << QStringList{"--export", "r.svg", "--angle", "pi/7"} << "r.svg" << QSize()
        << QStringLiteral("正弦の作図 26°");
    // 1 rad is 57.30° and gives 57; −2.5 rad is −143.24° and gives −143.
    QTest::newRow("angle in radians with their unit")
        << QStringList{"--export", "r.svg", "--angle", "1rad"} << "r.svg" << QSize()
        << QStringLiteral("正弦の作図 57°");
    QTest::newRow("angle in ラジアン")
        << QStringList{"--export", "r.svg", "--angle", "-2.5 ラジアン"} << "r.svg" << QSize()
        << QStringLiteral("正弦の作図 -143°");
    // Degrees as the angle box and --angles read them, whole.
    QTest::newRow("angle with an exponent")
        << QStringList{"--export", "d.svg", "--angle", "1e1"} << "d.svg" << QSize()
        << QStringLiteral("正弦の作図 10°");
    // Full-width digits read as ASCII, and 30.0 counts as whole.
    QTest::newRow("angle in full-width digits, a whole decimal")
        << QStringList{"--export", "d.svg", "--angle", "３０.0"} << "d.svg" << QSize()
        << QStringLiteral("正弦の作図 30°");
    QTest::newRow("angle with its degree sign")
        << QStringList{"--export", "d.svg", "--angle", "30度"} << "d.svg" << QSize()
        << QStringLiteral("正弦の作図 30°");
    // Scale 0.1, the smallest taken, gives 38.5×44.1, rounded to 39×44.
    QTest::newRow("png at the smallest scale")
        << QStringList{"--export", "m.png", "--scale", "0.1"} << "m.png" << QSize(39, 44)
        << QString();
    // The labels change no size: the PNG is 770×882, as without them.
    QTest::newRow("labels as png")
        << QStringList{"--export", "l.png", "--labels", "--function", "tan"} << "l.png"
        << QSize(770, 882) << QString();
    // --a to --d set the graph's wave; --c is an angle in radians and may be written with π.
    QTest::newRow("graph of a wave")
        << QStringList{"--export", "w.png", "--graph", "--a", "2", "--b", "2", "--c", "-π/3",
                       "--d", "1"}
        << "w.png" << QSize(1800, 970) << QString();
    // pi in ASCII letters reads as π, and with no --angle the graph's title gives θ = 0°.
    QTest::newRow("graph of a wave, c with an equals sign")
        << QStringList{"--export", "w.svg", "--graph", "--c=-2pi/3", "--a=-1/2", "--with", "cos"}
        << "w.svg" << QSize() << QStringLiteral("正弦のグラフ、θ = 0°");
    // --with takes a comma list of functions, and full-width digits and slash give b = 1/2.
    QTest::newRow("graph of the tangent with sine and cosine beside it")
        << QStringList{"--export", "w.svg", "--graph", "--function", "tan", "--with",
                       "sin,cos", "--b", "１／２"}
        << "w.svg" << QSize() << QStringLiteral("正接のグラフ、θ = 0°");
    // An SVG takes --scale without complaint, and only its title is checked.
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
    // Each row writes into a fresh folder, which is removed when the QTemporaryDir goes out of
    // scope.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The titles are the figures' Japanese ones.
    const Run run = runProgram(arguments, dir.path(), Desktop::Japanese);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    // Exactly one entry, hidden files counted, so no temporary or partial file is left beside the
    // export.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
    QFile written(dir.filePath(file));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray data = written.readAll();
    // An invalid QSize marks an SVG row; PNG rows decode the bytes and compare the pixel size.
    if (pngSize.isValid()) {
        QImage image;
        QVERIFY(image.loadFromData(data, "PNG"));
        QCOMPARE(image.size(), pngSize);
    } else {
        // Qualified, since the fetched QString named svgTitle hides the function of the same name.
        QCOMPARE(::svgTitle(data), svgTitle);
    }
}

void TestCommandLine::refusesBadWords_data()
{
    // Rows run on an English desktop, and each message is the whole line the program writes to
    // standard error, without its newline.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("angle not a number")
        << QStringList{"--export", "a.png", "--angle", "abc"}
        << "amberlin: --angle: 'abc' is not a whole number of degrees.";
    // A decimal passes only if it is whole: 1.5 is refused, while ３０.0 is taken in exports.
    QTest::newRow("angle not whole") << QStringList{"--export", "a.png", "--angle", "1.5"}
                                     << "amberlin: --angle: '1.5' is not a whole number of degrees.";
    QTest::newRow("angle of two numbers")
        << QStringList{"--export", "a.png", "--angle", "30 45"}
        << "amberlin: --angle: '30 45' is not a whole number of degrees.";
    QTest::newRow("angle with trailing letters")
        << QStringList{"--export", "a.png", "--angle", "30x"}
        << "amberlin: --angle: '30x' is not a whole number of degrees.";
    // 1radx here, and π/0 and 2Π/3 below, get the longer message that also names multiples of pi;
    // 30x above gets the degrees message only.
    QTest::newRow("radians with a trailing word")
        << QStringList{"--export", "a.png", "--angle", "1radx"}
        << "amberlin: --angle: '1radx' is neither a whole number of degrees nor a multiple of "
           "pi such as π/6.";
    // The range is judged after conversion: 572 rad is about 32773°, past 32767. Out-of-range
    // numbers are written unquoted, unlike unreadable text.
    QTest::newRow("radians with their unit above the range")
        << QStringList{"--export", "a.png", "--angle", "572rad"}
        << "amberlin: --angle: 572rad is out of range (-32768 to 32767).";
    QTest::newRow("angle above the range")
        << QStringList{"--export", "a.png", "--angle", "32768"}
        << "amberlin: --angle: 32768 is out of range (-32768 to 32767).";
    QTest::newRow("angle below the range")
        << QStringList{"--export", "a.png", "--angle", "-32769"}
        << "amberlin: --angle: -32769 is out of range (-32768 to 32767).";
    // Function names are taken in lower case only, so SIN is refused just as sec is.
    QTest::newRow("unknown function") << QStringList{"--export", "a.svg", "--function", "sec"}
                                      << "amberlin: --function: unknown function 'sec' (sin, "
                                         "cos or tan).";
    QTest::newRow("function in capitals")
        << QStringList{"--export", "a.svg", "--function", "SIN"}
        << "amberlin: --function: unknown function 'SIN' (sin, cos or tan).";
    // The extension decides the format: .PNG passes in exports, while .jpg and a name without an
    // extension are refused.
    QTest::newRow("unknown extension") << QStringList{"--export", "a.jpg"}
                                       << "amberlin: --export: 'a.jpg' is neither a .png nor a "
                                          ".svg file.";
    QTest::newRow("no extension") << QStringList{"--export", "sheet"}
                                  << "amberlin: --export: 'sheet' is neither a .png nor a .svg "
                                     "file.";
    // --scale must be a finite number above 0 and up to 10, so 0, 10.5 and inf all get the same
    // message.
    QTest::newRow("scale zero") << QStringList{"--export", "a.png", "--scale", "0"}
                                << "amberlin: --scale: '0' is not a number above 0 and up to 10.";
    QTest::newRow("scale too large")
        << QStringList{"--export", "a.png", "--scale", "10.5"}
        << "amberlin: --scale: '10.5' is not a number above 0 and up to 10.";
    QTest::newRow("scale not a number")
        << QStringList{"--export", "a.png", "--scale", "inf"}
        << "amberlin: --scale: 'inf' is not a number above 0 and up to 10.";
    // The unknown-option and missing-value messages are the wording of Qt's command-line parser,
    // as the row names in speaksTheLanguageOfTheRun_data call them.
    QTest::newRow("unknown option") << QStringList{"--export", "a.png", "--colour", "red"}
                                    << "amberlin: Unknown option 'colour'.";
    QTest::newRow("missing file") << QStringList{"--export"}
                                  << "amberlin: Missing value after '--export'.";
    // --angle, --graph and --labels are refused without --export.
    QTest::newRow("angle without export") << QStringList{"--angle", "30"}
                                          << "amberlin: --angle is used only with --export.";
    QTest::newRow("graph without export") << QStringList{"--graph"}
                                          << "amberlin: --graph is used only with --export.";
    // Flags take no value, even one joined with an equals sign.
    QTest::newRow("graph given a value") << QStringList{"--export", "a.png", "--graph=yes"}
                                         << "amberlin: Unexpected value after '--graph'.";
    QTest::newRow("word left over") << QStringList{"--export", "a.png", "b.png"}
                                    << "amberlin: unexpected argument 'b.png'.";
    QTest::newRow("radians over zero")
        << QStringList{"--export", "a.png", "--angle", "π/0"}
        << "amberlin: --angle: 'π/0' is neither a whole number of degrees nor a multiple of pi "
           "such as π/6.";
    QTest::newRow("capital pi") << QStringList{"--export", "a.png", "--angle", "2Π/3"}
                                << "amberlin: --angle: '2Π/3' is neither a whole number of "
                                   "degrees nor a multiple of pi such as π/6.";
    // 200π is 36000°.
    QTest::newRow("radians above the range")
        << QStringList{"--export", "a.png", "--angle", "200π"}
        << "amberlin: --angle: 200π is out of range (-32768 to 32767).";
    // Scales within range but under 0.1 get their own message; 1e-9 and 0.099 both fall short of
    // the 0.1 that exports take.
    QTest::newRow("scale too small to draw")
        << QStringList{"--export", "a.png", "--scale", "1e-9"}
        << "amberlin: --scale: '1e-9' is too small to draw the figure (0.1 at the least).";
    QTest::newRow("scale just below the smallest")
        << QStringList{"--export", "a.png", "--scale", "0.099"}
        << "amberlin: --scale: '0.099' is too small to draw the figure (0.1 at the least).";
    // Each option may be given only once, whether the second time is spaced or joined with an
    // equals sign.
    QTest::newRow("export twice") << QStringList{"--export", "a.png", "--export", "b.png"}
                                  << "amberlin: --export is given more than once.";
    QTest::newRow("angle twice") << QStringList{"--export", "a.png", "--angle", "1", "--angle=2"}
                                 << "amberlin: --angle is given more than once.";
    QTest::newRow("labels without export") << QStringList{"--labels"}
                                           << "amberlin: --labels is used only with --export.";
    QTest::newRow("labels given a value") << QStringList{"--export", "a.png", "--labels=no"}
                                          << "amberlin: Unexpected value after '--labels'.";
    QTest::newRow("labels twice") << QStringList{"--export", "a.png", "--labels", "--labels"}
                                  << "amberlin: --labels is given more than once.";
    QTest::newRow("graph twice") << QStringList{"--export", "a.png", "--graph", "--graph"}
                                 << "amberlin: --graph is given more than once.";
    // Control characters in a value are written escaped, as backslash-n and backslash-x1B, so the
    // message stays one line.
    QTest::newRow("newline and escape in a value")
        << QStringList{"--export", "a\nb\x1B.jpg"}
        << "amberlin: --export: 'a\\nb\\x1B.jpg' is neither a .png nor a .svg file.";
    QTest::newRow("wave without the graph")
        << QStringList{"--export", "a.png", "--a", "2"} << "amberlin: --a is used only with --graph.";
    // a and b cannot be 0, and −0 counts as 0.
    QTest::newRow("b of 0") << QStringList{"--export", "a.png", "--graph", "--b", "0"}
                            << "amberlin: --b: b cannot be 0.";
    QTest::newRow("a of minus 0") << QStringList{"--export", "a.png", "--graph", "--a=-0"}
                                  << "amberlin: --a: a cannot be 0.";
    // Ranges: a from −10 to 10, b's size from 0.1 to 10 (so 1/20 = 0.05 falls short), and c from
    // −4π to 4π.
    QTest::newRow("a out of range") << QStringList{"--export", "a.png", "--graph", "--a", "11"}
                                    << "amberlin: --a: '11' is out of range (-10 to 10).";
    QTest::newRow("b too small") << QStringList{"--export", "a.png", "--graph", "--b", "1/20"}
                                 << "amberlin: --b: '1/20' is out of range (its size from 0.1 "
                                    "to 10).";
    QTest::newRow("c out of range") << QStringList{"--export", "a.png", "--graph", "--c", "5π"}
                                    << "amberlin: --c: '5π' is out of range (-4π to 4π).";
    QTest::newRow("c unreadable") << QStringList{"--export", "a.png", "--graph", "--c", "π/"}
                                  << "amberlin: --c: 'π/' is neither a number nor a multiple "
                                     "of pi such as π/3.";
    // d takes a number or a fraction, but no π.
    QTest::newRow("d with pi") << QStringList{"--export", "a.png", "--graph", "--d", "π"}
                               << "amberlin: --d: 'π' is not a number or a fraction.";
    QTest::newRow("d twice") << QStringList{"--export", "a.png", "--graph", "--d", "1", "--d=2"}
                             << "amberlin: --d is given more than once.";
    QTest::newRow("unknown function beside")
        << QStringList{"--export", "a.png", "--graph", "--with", "cos,sec"}
        << "amberlin: --with: unknown function 'sec' (sin, cos or tan).";
    // --keep takes curves separated by semicolons, at most four, each written a,b,c,d with an
    // optional function and a colon before it.
    QTest::newRow("kept without the graph")
        << QStringList{"--export", "a.png", "--keep", "2"}
        << "amberlin: --keep is used only with --graph.";
    QTest::newRow("five kept")
        << QStringList{"--export", "a.png", "--graph", "--keep", "2;3;4;5;6"}
        << "amberlin: --keep: at most 4 curves can be kept.";
    // A curve's parts are separated by commas; 2,x has an unreadable part, and 1,1,0,0,1 has one
    // part too many.
    QTest::newRow("kept curve unreadable")
        << QStringList{"--export", "a.png", "--graph", "--keep", "2;2,x"}
        << "amberlin: --keep: '2,x' is not a curve written a,b,c,d (such as 2,1,π/3,0).";
    QTest::newRow("kept curve of five values")
        << QStringList{"--export", "a.png", "--graph", "--keep", "1,1,0,0,1"}
        << "amberlin: --keep: '1,1,0,0,1' is not a curve written a,b,c,d (such as 2,1,π/3,0).";
    // A kept curve with b = 0 gets the shorter message, which also covers b out of range.
    QTest::newRow("kept curve with b of 0")
        << QStringList{"--export", "a.png", "--graph", "--keep", "1,0"}
        << "amberlin: --keep: in '1,0', b is 0 or out of range.";
    QTest::newRow("kept curve of an unknown function")
        << QStringList{"--export", "a.png", "--graph", "--keep", "sec:1"}
        << "amberlin: --keep: unknown function 'sec' (sin, cos or tan).";
    // Missing parts take their defaults before curves are compared: 2 alone and sin:2,1 give the
    // same curve, so the function defaults to sin and b to 1.
    QTest::newRow("the same curve kept twice")
        << QStringList{"--export", "a.png", "--graph", "--keep", "2;sin:2,1"}
        << "amberlin: --keep: 'sin:2,1' is a curve kept already.";
    QTest::newRow("unshifted without the graph")
        << QStringList{"--export", "a.png", "--unshifted"}
        << "amberlin: --unshifted is used only with --graph.";
    QTest::newRow("c without a value") << QStringList{"--export", "a.png", "--graph", "--c"}
                                       << "amberlin: Missing value after '--c'.";
    // A word left over with nothing else: no window opens, no display is needed to say so.
    QTest::newRow("a word alone") << QStringList{"extra"}
                                  << "amberlin: unexpected argument 'extra'.";
    // The same holds with --lang beside the word: it is still refused before any window.
    QTest::newRow("a word beside --lang") << QStringList{"--lang", "en", "notes.txt"}
                                          << "amberlin: unexpected argument 'notes.txt'.";
    // An option followed by another option lacks its value, whatever words come after.
    QTest::newRow("title lacking its value")
        << QStringList{"--worksheet", "f.pdf", "--title", "--angles", "30"}
        << "amberlin: Missing value after '--title'.";
    QTest::newRow("worksheet lacking its file") << QStringList{"--worksheet", "--angles", "30"}
                                                << "amberlin: Missing value after '--worksheet'.";
    QTest::newRow("lang lacking its value before another option")
        << QStringList{"--lang", "--export", "a.png"} << "amberlin: Missing value after '--lang'.";
    QTest::newRow("title lacking its value before an unknown option")
        << QStringList{"--worksheet", "f.pdf", "--title", "--bogus"}
        << "amberlin: Missing value after '--title'.";
    QTest::newRow("angle lacking its value before another option")
        << QStringList{"--export", "a.png", "--angle", "--scale=2"}
        << "amberlin: Missing value after '--angle'.";
    // --compose takes two numbers, P and Q, joined by one comma; one number or three are refused
    // alike.
    QTest::newRow("compose of one number")
        << QStringList{"--export", "a.svg", "--graph", "--compose", "1"}
        << "amberlin: --compose: '1' is not two numbers P,Q separated by a comma (such as "
           "1,√3).";
    QTest::newRow("compose of three numbers")
        << QStringList{"--export", "a.svg", "--graph", "--compose", "1,2,3"}
        << "amberlin: --compose: '1,2,3' is not two numbers P,Q separated by a comma (such as "
           "1,√3).";
    // The message names the failing half as p or q; π is refused in either, and 11 is out of
    // range.
    QTest::newRow("compose with p unreadable")
        << QStringList{"--export", "a.svg", "--graph", "--compose", "x,1"}
        << "amberlin: --compose: 'x' for p is not a number.";
    QTest::newRow("compose with q in radians")
        << QStringList{"--export", "a.svg", "--graph", "--compose=1,π/3"}
        << "amberlin: --compose: 'π/3' for q is not a number.";
    QTest::newRow("compose with q past 10")
        << QStringList{"--export", "a.svg", "--graph", "--compose", "1,11"}
        << "amberlin: --compose: '11' for q is out of range (-10 to 10).";
    // 0/3 reads as 0, so with p = 0 both coefficients are 0.
    QTest::newRow("compose of two zeros")
        << QStringList{"--export", "a.png", "--graph", "--compose", "0,0/3"}
        << "amberlin: --compose: p and q cannot both be 0.";
    QTest::newRow("compose without the graph")
        << QStringList{"--export", "a.svg", "--compose", "1,1"}
        << "amberlin: --compose is used only with --graph.";
    // --compose cannot share a run with the wave's --a.
    QTest::newRow("compose with the wave's a")
        << QStringList{"--export", "a.svg", "--graph", "--compose", "1,1", "--a", "2"}
        << "amberlin: --compose and --a cannot be used together.";
    QTest::newRow("compose given twice")
        << QStringList{"--export", "a.svg", "--graph", "--compose", "1,1", "--compose", "3,4"}
        << "amberlin: --compose is given more than once.";
    // A tab in an option's name is escaped in the message, like the newline above.
    QTest::newRow("tab in an unknown option")
        << QStringList{"--export", "a.png", "--col\tour"}
        << "amberlin: Unknown option 'col\\tour'.";
}

void TestCommandLine::exportsTheCombinedWave_data()
{
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("1, √3") << "1,√3" << "三角関数の合成、y = sin θ + √3 cos θ = 2 sin(θ + π/3)"
                           << QStringList{"y = sin θ + √3 cos θ = 2 sin(θ + π/3)",
                                          "r = 2,  α = π/3", "(1, √3)", "y = sin θ",
                                          "y = √3 cos θ"};
    // The full-width comma and ルート16 read as 3 and √16 = 4, so this row draws the 3, 4 wave with
    // its α left as a letter.
    QTest::newRow("3, 4 typed in words") << "3，ルート16"
                                         << "三角関数の合成、y = 3 sin θ + 4 cos θ = 5 sin(θ + α)"
                                         << QStringList{"y = 3 sin θ + 4 cos θ = 5 sin(θ + α)",
                                                        "r = 5,  α は cos α = 3/5, sin α = 4/5 "
                                                        "を満たす角（α ≈ 53.1°）",
                                                        "(3, 4)", "y = 3 sin θ", "y = 4 cos θ"};
    // With q = −1 the cosine part is written −cos θ, with its 1 dropped.
    QTest::newRow("1, −1") << "1,-1" << "三角関数の合成、y = sin θ − cos θ = √2 sin(θ − π/4)"
                           << QStringList{"y = sin θ − cos θ = √2 sin(θ − π/4)",
                                          "r = √2,  α = −π/4", "(1, −1)", "y = −cos θ"};
}

// The figure's texts as the program writes them: the formula, r and α, the point and the
// two parts.
void TestCommandLine::exportsTheCombinedWave()
{
    QFETCH(QString, pair);
    QFETCH(QString, title);
    QFETCH(QStringList, texts);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The pair goes in as one argument after --compose, on a Japanese desktop so that the title
    // comes out in Japanese.
    const Run run = runProgram({"--export", "c.svg", "--graph", "--compose", pair}, dir.path(),
                               Desktop::Japanese);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    QFile written(dir.filePath(QStringLiteral("c.svg")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray data = written.readAll();
    QCOMPARE(::svgTitle(data), title);
    const QString drawn = svgTexts(data);
    for (const QString &text : texts)
        QVERIFY2(drawn.contains(text), qPrintable(text + QStringLiteral(" not in ") + drawn));
}

void TestCommandLine::refusesBadWords()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run run = runProgram(arguments, dir.path());
    // Status 2 for every refused argument; the message is compared whole, with its final newline.
    QCOMPARE(run.status, 2);
    QCOMPARE(QString::fromUtf8(run.err), message + QLatin1Char('\n'));
    QCOMPARE(run.out, QByteArray());
    // Nothing is written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestCommandLine::labelsAreDrawn_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("bare");     // the page's texts without --labels
    QTest::addColumn<QString>("labelled"); // and with it: letters, never the values
    // Without --labels, only the axes' x and y are drawn. With it, O, the ticks 1 and −1 on each
    // axis, the point letters, the function, θ and P's coordinates follow, in the order they are
    // written.
    QTest::newRow("sine") << QStringList{"--angle", "30"} << "xy"
                          << QStringLiteral("xyO1\u22121""1\u22121Psin θθP(cos θ, sin θ)");
    // −390° is labelled −30° − 360°: the angle within one turn, and the turn taken off.
    QTest::newRow("tangent past a turn")
        << QStringList{"--angle", "-390", "--function", "tan"} << "xy"
        << QStringLiteral("xyO1\u22121""1\u22121APTtan θθ = \u221230° \u2212 360°P(cos θ, sin θ)");
}

void TestCommandLine::labelsAreDrawn()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, bare);
    QFETCH(QString, labelled);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Exports with the row's arguments plus the extra ones, and returns the text of every text
    // element, joined.
    const auto texts = [&](const QStringList &more) {
        const Run run = runProgram(QStringList{"--export", "p.svg"} + arguments + more, dir.path(),
                                   Desktop::Japanese);
        QFile written(dir.filePath(QStringLiteral("p.svg")));
        QString all;
        // A failed run or a missing file gives an empty string, which the comparison below then
        // rejects.
        if (run.status != 0 || !written.open(QIODevice::ReadOnly))
            return all;
        QXmlStreamReader xml(written.readAll());
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement
                && xml.name() == QLatin1String("text"))
                all += xml.readElementText();
        }
        return all;
    };
    QCOMPARE(texts({}), bare);
    QCOMPARE(texts({QStringLiteral("--labels")}), labelled);
}

void TestCommandLine::keptCurvesInTheExport()
{
    // Kept curves and the note that the moved sine lies on the plain cosine, written into the
    // exported page with the formulas; nothing of it without the options.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto texts = [&](const QStringList &more) {
        // The base run graphs sin(θ + π/2) with cos beside it; each call adds the given options to
        // it.
        const Run run = runProgram(QStringList{"--export", "k.svg", "--graph", "--c=π/2",
                                               "--with", "cos"} + more,
                                   dir.path(), Desktop::Japanese);
        QFile written(dir.filePath(QStringLiteral("k.svg")));
        QString all;
        if (run.status != 0 || !written.open(QIODevice::ReadOnly))
            return all;
        QXmlStreamReader xml(written.readAll());
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement
                && xml.name() == QLatin1String("text"))
                all += xml.readElementText();
        }
        return all;
    };
    // 2 keeps y = 2 sin θ; cos:1,2 keeps y = cos 2θ (a = 1, b = 2); and --unshifted adds the note
    // that sin(θ + π/2) overlaps cos θ.
    const QString kept = texts({QStringLiteral("--keep"), QStringLiteral("2;cos:1,2"),
                                QStringLiteral("--unshifted")});
    for (const char *text : {"y = 2 sin θ", "y = cos 2θ", "y = sin(θ + π/2) は y = cos θ と重なる"})
        QVERIFY2(kept.contains(QString::fromUtf8(text)), qPrintable(kept));
    const QString plain = texts({});
    // A failed run would also give an empty string and pass the absence checks below, so the plain
    // export must have written something.
    QVERIFY(!plain.isEmpty());
    for (const char *text : {"y = 2 sin θ", "y = cos 2θ", "重なる"})
        QVERIFY2(!plain.contains(QString::fromUtf8(text)), qPrintable(plain));
}

void TestCommandLine::helpAndVersion()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Version and help run on the English desktop and must write nothing to standard error.
    const Run version = runProgram({QStringLiteral("--version")}, dir.path());
    QCOMPARE(version.status, 0);
    // The version line is exact: the program's name, the AMBERLIN_VERSION macro and a newline on
    // standard output.
    QCOMPARE(version.out, QByteArray("amberlin " AMBERLIN_VERSION "\n"));
    QCOMPARE(version.err, QByteArray());

    const Run help = runProgram({QStringLiteral("--help")}, dir.path());
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QByteArray());
    // Help is searched only for each option's line, not compared whole.
    for (const char *option : {"--export <file>", "--function <function>", "--angle <degrees>",
                               "--graph", "--scale <n>", "--version"})
        QVERIFY2(help.out.contains(option), option);
}

void TestCommandLine::refusesWordsLeftToTheWindow_data()
{
    // Words with a single dash may be Qt's own options, with their values; the window judges
    // what Qt leaves of them before it opens, on a platform that can open it. Anything left
    // but --lang is refused as on the command line, in the run's language.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<QString>("message");
    // A lone letter after one dash is reported as unknown, with its dash dropped.
    QTest::newRow("a letter") << QStringList{"-x"} << Desktop::English
                              << "amberlin: Unknown option 'x'.";
    QTest::newRow("a word with one dash, in Japanese")
        << QStringList{"-xyz"} << Desktop::Japanese << "amberlin: 'xyz' は未知のオプションです。";
    // --lang ja turns the message Japanese on an English desktop, even though it comes after the
    // refused word.
    QTest::newRow("a letter beside --lang") << QStringList{"-x", "--lang", "ja"}
                                            << Desktop::English
                                            << "amberlin: 'x' は未知のオプションです。";
    // -qwindowgeometry takes 300x300 as its value, leaving only extra; -style and Fusion below are
    // handled the same way.
    QTest::newRow("a word after Qt's option and its value")
        << QStringList{"-qwindowgeometry", "300x300", "extra"} << Desktop::English
        << "amberlin: unexpected argument 'extra'.";
    QTest::newRow("a word after Qt's style") << QStringList{"-style", "Fusion", "notes.txt"}
                                             << Desktop::Japanese
                                             << "amberlin: 'notes.txt' は余計な引数です。";
}

void TestCommandLine::refusesWordsLeftToTheWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(Desktop, desktop);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // A second folder stands in for the run's runtime and settings home, apart from the working
    // folder, so that each can be checked empty. The run gets the offscreen platform, so a window
    // could open with no display, and its config and state folders lie inside this home.
    QTemporaryDir home;
    QVERIFY(dir.isValid() && home.isValid());
    // Owner-only access on the runtime folder: Qt warns on standard error about a runtime folder
    // that others can reach, which would spoil the exact comparison of err.
    QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner
                                                   | QFile::ExeOwner));
    // A window that opened would keep the program running: the run would time out.
    const Run run = runProgram(arguments, dir.path(), desktop, {},
                               {{"QT_QPA_PLATFORM", "offscreen"},
                                {"XDG_RUNTIME_DIR", home.path()},
                                {"XDG_CONFIG_HOME", home.filePath("config")},
                                {"XDG_STATE_HOME", home.filePath("state")}});
    QCOMPARE(run.status, 2);
    QCOMPARE(QString::fromUtf8(run.err), message + QLatin1Char('\n'));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    // Not even a setting or a window's place is written.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestCommandLine::speaksTheLanguageOfTheRun_data()
{
    // The desktop's language, or --lang's; a refused --lang in the desktop's. With no display
    // and only --lang, the window is asked for, and the check for a display answers.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    const auto row = [](const char *name, const QStringList &arguments, Desktop desktop,
                        int status, const QString &message) {
        QTest::newRow(name) << arguments << desktop << status << message;
    };
    const QString notWhole = QStringLiteral("amberlin: --angle: 'abc' は整数の度数ではありません。");
    row("ja: angle not a number", {"--export", "a.png", "--angle", "abc"}, Desktop::Japanese, 2,
        notWhole);
    row("C: angle not a number", {"--export", "a.png", "--angle", "abc"}, Desktop::C, 2,
        notWhole);
    row("ja: angle out of range", {"--export", "a.png", "--angle", "32768"}, Desktop::Japanese, 2,
        "amberlin: --angle: 32768 は範囲外です（-32768 から 32767 まで）。");
    row("ja: Qt's unknown option", {"--export", "a.png", "--colour", "red"}, Desktop::Japanese,
        2, "amberlin: 'colour' は未知のオプションです。");
    row("C: Qt's missing value", {"--export"}, Desktop::C, 2,
        "amberlin: '--export' の後の値が欠けています。");
    row("ja: word left over", {"--export", "a.png", "b.png"}, Desktop::Japanese, 2,
        "amberlin: 'b.png' は余計な引数です。");
    row("C: export twice", {"--export", "a.png", "--export", "b.png"}, Desktop::C, 2,
        "amberlin: --export が二度以上指定されています。");
    // --mono alone gives nothing to export and is refused, naming --export, rather than opening
    // the window.
    row("ja: nothing to do", {"--mono"}, Desktop::Japanese, 2,
        "amberlin: することがありません。--export <file> が指定されていません。");
    row("ja: scale too small", {"--export", "a.png", "--scale", "0.05"}, Desktop::Japanese, 2,
        "amberlin: --scale: '0.05' では小さすぎて、図が描けません（0.1 以上）。");
    row("ja: wave's b of 0", {"--export", "a.png", "--graph", "--b", "0"}, Desktop::Japanese, 2,
        "amberlin: --b: b を 0 にはできません。");
    row("C: wave without the graph", {"--export", "a.png", "--with", "cos"}, Desktop::C, 2,
        "amberlin: --with は --graph と一緒にだけ使えます。");
    // --worksheet takes only a .pdf file, and --line-width takes a number from 0.25 to 8.
    row("ja: worksheet not a pdf", {"--worksheet", "w.png", "--angles", "30"}, Desktop::Japanese,
        2, "amberlin: --worksheet: 'w.png' は .pdf のファイルではありません。");
    row("C: line width too heavy", {"--export", "a.svg", "--line-width", "9"}, Desktop::C, 2,
        "amberlin: --line-width: '9' は 0.25 から 8 までの数ではありません。");
    // --lang wins over the desktop wherever it stands: first here, and last in the next row, where
    // it still turns the parser's own message English.
    row("en by --lang on a Japanese desktop",
        {"--lang", "en", "--export", "a.png", "--angle", "abc"}, Desktop::Japanese, 2, "amberlin: --angle: 'abc' is not a whole number of degrees.");
    row("en by --lang, Qt's own text", {"--export", "a.png", "--colour", "red", "--lang=en"},
        Desktop::C, 2, "amberlin: Unknown option 'colour'.");
    row("ja by --lang on an English desktop", {"--lang=ja", "--export", "a.jpg"},
        Desktop::English, 2,
        "amberlin: --export: 'a.jpg' は .png のファイルでも .svg のファイルでもありません。");
    // A refused --lang leaves the desktop's language in charge: fr is refused in Japanese on a
    // Japanese desktop and in English on an English one. EN in capitals and an empty value are
    // refused too.
    row("ja: lang fr", {"--lang", "fr"}, Desktop::Japanese, 2,
        "amberlin: --lang: 'fr' はこのプログラムの言語ではありません（ja か en）。");
    row("en: lang fr beside an export", {"--export", "a.png", "--lang", "fr"}, Desktop::English,
        2, "amberlin: --lang: 'fr' is not a language of this program (ja or en).");
    row("C: lang in capitals", {"--lang=EN"}, Desktop::C, 2,
        "amberlin: --lang: 'EN' はこのプログラムの言語ではありません（ja か en）。");
    row("en: lang empty", {"--lang="}, Desktop::English, 2,
        "amberlin: --lang: '' is not a language of this program (ja or en).");
    // With --lang's value missing, the C desktop's Japanese is used.
    row("C: lang without a value", {"--lang"}, Desktop::C, 2,
        "amberlin: '--lang' の後の値が欠けています。");
    row("en: lang without a value after an export", {"--export", "a.png", "--lang"},
        Desktop::English, 2, "amberlin: Missing value after '--lang'.");
    // --lang is refused when given twice, even with the same value both times, and the message is
    // in the desktop's language.
    row("ja: lang twice, in the desktop's language", {"--lang", "en", "--lang=en"},
        Desktop::Japanese, 2, "amberlin: --lang が二度以上指定されています。");
    row("en: lang twice beside an export", {"--lang", "ja", "--export", "a.png", "--lang", "ja"},
        Desktop::English, 2, "amberlin: --lang is given more than once.");
    const QString noDisplayJa = QStringLiteral(
        "amberlin: ディスプレイが見つかりません。DISPLAY も WAYLAND_DISPLAY も設定されていません");
    const QString noDisplayEn = QStringLiteral(
        "amberlin: no display found: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // No arguments, or --lang alone, ask for the window; with no display, the run ends with status
    // 1 and the message in the run's language.
    row("window: C", {}, Desktop::C, 1, noDisplayJa);
    row("window: English desktop", {}, Desktop::English, 1, noDisplayEn);
    row("window: en by --lang", {"--lang", "en"}, Desktop::Japanese, 1, noDisplayEn);
    row("window: ja by --lang=", {"--lang=ja"}, Desktop::English, 1, noDisplayJa);
    // A word left over is refused with status 2 before any display is looked for, here in English
    // from --lang on a C desktop.
    row("window: a word left over beside --lang, refused with no display",
        {"notes.txt", "--lang", "en"}, Desktop::C, 2, "amberlin: unexpected argument 'notes.txt'.");
    // As in refusesBadWords, an option followed by another option lacks its value; the message
    // here is in Japanese.
    row("ja: title lacking its value", {"--worksheet", "f.pdf", "--title", "--angles", "30"},
        Desktop::Japanese, 2, "amberlin: '--title' の後の値が欠けています。");
}

void TestCommandLine::speaksTheLanguageOfTheRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(Desktop, desktop);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run run = runProgram(arguments, dir.path(), desktop);
    QCOMPARE(run.status, status);
    QCOMPARE(QString::fromUtf8(run.err), message + QLatin1Char('\n'));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestCommandLine::helpInTheLanguageOfTheRun_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<QString>("firstLines"); // %1: the program as it was run
    QTest::addColumn<QString>("languageHelp"); // how --lang's line starts
    const QString english = QStringLiteral(
        "Usage: %1 [options]\n"
        "Shows sine, cosine and tangent as constructions on the unit circle.\n"
        "With --export, writes the picture to a file and shows no window.\n");
    const QString japanese = QStringLiteral(
        "使い方: %1 [オプション]\n"
        "正弦・余弦・正接を、単位円の上の作図で示します。\n"
        "--export を付けると、図をファイルに書き出し、ウィンドウは開きません。\n");
    const QString englishLanguage =
        QStringLiteral("The language of this run: ja (Japanese) or en");
    const QString japaneseLanguage = QStringLiteral("この実行の言語: ja（日本語）か en（英語）。");
    QTest::newRow("English desktop") << QStringList{"--help"} << Desktop::English << english
                                     << englishLanguage;
    QTest::newRow("Japanese desktop") << QStringList{"--help"} << Desktop::Japanese << japanese
                                      << japaneseLanguage;
    // -h is the short form of --help, and the C locale gives Japanese.
    QTest::newRow("C, -h") << QStringList{"-h"} << Desktop::C << japanese << japaneseLanguage;
    QTest::newRow("en by --lang") << QStringList{"--lang", "en", "--help"} << Desktop::Japanese
                                  << english << englishLanguage;
    QTest::newRow("ja by --lang=") << QStringList{"--help", "--lang=ja"} << Desktop::English
                                   << japanese << japaneseLanguage;
}

void TestCommandLine::helpInTheLanguageOfTheRun()
{
    QFETCH(QStringList, arguments);
    QFETCH(Desktop, desktop);
    QFETCH(QString, firstLines);
    QFETCH(QString, languageHelp);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run help = runProgram(arguments, dir.path(), desktop);
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QByteArray());
    const QString out = QString::fromUtf8(help.out);
    // %1 is filled with AMBERLIN_BINARY, the path the program was started by, which the usage line
    // repeats.
    const QString expected = firstLines.arg(QStringLiteral(AMBERLIN_BINARY));
    // Only the opening lines are compared whole; the option list is searched below.
    QCOMPARE(out.left(expected.size()), expected);
    // A line starting with two spaces and --lang <language>, then one or more spaces of padding,
    // then the help text taken literally.
    const QRegularExpression languageLine(QStringLiteral("\n  --lang <language> +")
                                          + QRegularExpression::escape(languageHelp));
    QVERIFY2(out.contains(languageLine), qPrintable(out));
}

void TestCommandLine::unwritableFileGivesTheReason()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder named does not exist, so the program must report ENOENT, with strerror's own text
    // after the quoted name.
    const Run run = runProgram({QStringLiteral("--export"), QStringLiteral("missing/a.png")},
                               dir.path());
    // Status 1 means a failure to write, as against 2 for refused arguments.
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("amberlin: cannot write 'missing/a.png': %1\n")
                 .arg(QString::fromLocal8Bit(std::strerror(ENOENT))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestCommandLine::refusesWhatIsNotARegularFile_data()
{
    // The thing in the way: a named pipe, a device, a link to either, or a folder. The device
    // is a null device of the test's own, never the system's: a program that replaced it
    // would replace the system's /dev/null.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type"); // what lstat(2) sees, S_IFIFO and the like
    QTest::addColumn<QString>("linkTo"); // for a link, made in the same folder first
    QTest::addColumn<int>("linkToType");
    QTest::newRow("named pipe") << "fifo.png" << int(S_IFIFO) << QString() << 0;
    // Each link's target is made first, under the plain name given, and the link points to it by
    // that relative name.
    QTest::newRow("link to a named pipe") << "link.png" << int(S_IFLNK) << "pipe" << int(S_IFIFO);
    QTest::newRow("device") << "null.png" << int(S_IFCHR) << QString() << 0;
    QTest::newRow("link to a device") << "null.svg" << int(S_IFLNK) << "null" << int(S_IFCHR);
    QTest::newRow("folder") << "folder.png" << int(S_IFDIR) << QString() << 0;
}

void TestCommandLine::refusesWhatIsNotARegularFile()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(QString, linkTo);
    QFETCH(int, linkToType);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    // Makes a folder or a named pipe, or, for any other kind, the character device the data's
    // comment describes; it returns 0 on success, like the calls it makes.
    const auto make = [](const QString &at, int kind) {
        const QByteArray where = QFile::encodeName(at);
        if (kind == S_IFDIR)
            return ::mkdir(where, 0755);
        if (kind == S_IFIFO)
            return ::mkfifo(where, 0644);
        return ::mknod(where, S_IFCHR | 0666, makedev(1, 3));
    };
    if (type == S_IFLNK) {
        // Making a device node needs root, so EPERM skips the row rather than failing it.
        if (make(dir.filePath(linkTo), linkToType) != 0 && errno == EPERM)
            QSKIP("Making a device node takes root.");
        // The link's target is relative, so it resolves inside the temporary folder.
        QCOMPARE(::symlink(QFile::encodeName(linkTo), QFile::encodeName(path)), 0);
    } else if (make(path, type) != 0) {
        if (errno == EPERM)
            QSKIP("Making a device node takes root.");
        QFAIL(std::strerror(errno));
    }
    // QDir::System is needed for the pipe and the device to be listed at all.
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                            | QDir::System;
    const QStringList before = QDir(dir.path()).entryList(all);
    // Only the name is passed, and the working folder holds the thing in the way.
    const Run run = runProgram({QStringLiteral("--export"), name}, dir.path());
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("amberlin: --export: '%1' exists and is not a regular file.\n")
                 .arg(name));
    // Nothing is touched: the same names, the thing in the way as it was.
    QCOMPARE(QDir(dir.path()).entryList(all), before);
    struct stat status;
    // lstat, not stat, so a link is checked as a link and must not have been replaced.
    QCOMPARE(::lstat(QFile::encodeName(path), &status), 0);
    // st_mode & S_IFMT keeps only the file-type bits, which are compared with the row's S_IF
    // constant.
    QCOMPARE(int(status.st_mode & S_IFMT), type);
}

void TestCommandLine::fullFileSystemGivesTheSystemsReason_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("png") << "a.png";
    QTest::newRow("svg") << "a.svg";
}

void TestCommandLine::fullFileSystemGivesTheSystemsReason()
{
    // A file size limit makes write(2) fail as a full disk does, with a reason of its own
    // (EFBIG), without a file system to fill. The signal it would send is ignored, as a
    // program that handles the error sees it.
    QFETCH(QString, file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run run = runProgram({QStringLiteral("--export"), file}, dir.path(), Desktop::English,
                               [] {
        // Left to its default, SIGXFSZ would end the program by a signal and leave status −1; with
        // the signal ignored, the oversized write fails with EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits of 2000 bytes, small enough that either export fails partway
        // through its write.
        const rlimit limit{2000, 2000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    // The program must report the system's reason after the quoted name and leave no partial file,
    // as the folder check below requires.
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("amberlin: cannot write '%1': %2\n")
                 .arg(file, QString::fromLocal8Bit(std::strerror(EFBIG))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
