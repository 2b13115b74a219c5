/*
 * Starts the program's window and dialogs in the language main() installs and checks their
 * captions, accessible names and Qt's own button and menu texts against both languages. main
 * chooses the language from the command line and desktop, installs Qt's translations for it,
 * strips --lang from the arguments before handing them to QTest::qExec, and gives the language to
 * TestLanguage. Each test opens its own WindowFixture and picks its expected text with inLanguage,
 * so any language that is not English expects the Japanese text. verifyWhole fails with every
 * caption captionOverflows reports as cut.
 */
#include "support/caption_overflow.h"
#include "support/window_fixture.h"

#include "app/command_line.h"
#include "plot/graph_window.h"
#include "platform/language.h"
#include "platform/message_box.h"
#include "platform/qt_translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <memory>

// The program in the language its desktop or --lang asks for, chosen and installed as main()
// does it. CTest runs this under --lang en on a Japanese desktop, under an English locale,
// and under a Japanese and the C locale; AMBERLIN_EXPECTED_LANGUAGE says which language each
// run must end in. Every caption and name of the main window, the password dialog, the quit
// box and the graph window is checked against its row in both languages, and nothing is cut.

namespace {

// Buttons give their text, labels theirs and group boxes their title; any other widget, and a null
// pointer, since qobject_cast yields null for it, gives an empty string.
QString caption(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return QString();
}

// Every caption of the window whole, or the ones cut named.
void verifyWhole(const QWidget &window)
{
    // Each cut caption is joined one per line into the failure message.
    const QStringList cut = captionOverflows(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

public:
    // The language is fixed here from what main installed, so expectations match the catalogue
    // actually in use.
    explicit TestLanguage(Language language)
        : m_language(language)
    {
    }

private slots:
    void chosenAsTheDesktopOrLangAsks();
    void mainWindow_data();
    void mainWindow();
    void qtsOwnTexts();
    void passwordDialog();
    void quitBox();
    void graphWindow();
    void nothingIsCutOff();

private:
    QString inLanguage(const char *japanese, const char *english) const
    {
        return QString::fromUtf8(m_language == Language::English ? english : japanese);
    }

    Language m_language;
};

void TestLanguage::chosenAsTheDesktopOrLangAsks()
{
    // Languages::named must accept the variable as a language code before the language chosen at
    // start is compared with it.
    const QString expected = qEnvironmentVariable("AMBERLIN_EXPECTED_LANGUAGE");
    QVERIFY2(Languages::named(expected), "AMBERLIN_EXPECTED_LANGUAGE is ja or en");
    QCOMPARE(Languages::code(m_language), expected);
}

void TestLanguage::mainWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("japaneseCaption");
    QTest::addColumn<QString>("englishCaption");
    QTest::addColumn<QString>("japaneseName");
    QTest::addColumn<QString>("englishName");
    // The row's tag is the control's object name; captions and names are UTF-8.
    const auto row = [](const char *control, const char *jaCaption, const char *enCaption,
                        const char *jaName, const char *enName) {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromUtf8(jaCaption)
                               << QString::fromUtf8(enCaption) << QString::fromUtf8(jaName)
                               << QString::fromUtf8(enName);
    };
    row("guideModeGroup", "ｶｰｿﾙ形状", "Guide lines", "ｶｰｿﾙ形状、補助線の形",
        "Guide lines, the lines that follow the pointer");
    row("guideNoneButton", "通常", "None", "通常、補助線なし", "None, no guide lines");
    row("guideHorizontalButton", "水平線", "Horizontal", "水平線、水平の補助線",
        "Horizontal, a horizontal guide line");
    row("guideVerticalButton", "垂直線", "Vertical", "垂直線、垂直の補助線",
        "Vertical, a vertical guide line");
    row("guideCrossButton", "十字線", "Cross", "十字線、十字の補助線", "Cross, cross lines");
    // An empty caption is expected where caption() reads nothing, as for frames and the drawing
    // area; an empty name expects no accessible name.
    row("functionFrame", "", "", "関数の選択", "Choice of function");
    row("sineButton", "Sin", "Sin", "Sin、正弦、サインの作図", "Sin, sine construction");
    row("cosineButton", "Cos", "Cos", "Cos、余弦、コサインの作図", "Cos, cosine construction");
    row("tangentButton", "Tan", "Tan", "Tan、正接、タンジェントの作図",
        "Tan, tangent construction");
    row("drawingArea", "", "", "作図領域", "Drawing area");
    row("valueFrame", "", "", "三角関数の値", "Trigonometric values");
    row("sineCaption", "sinθ =", "sinθ =", "sinθ =、正弦", "sine theta equals");
    row("tangentCaption", "tanθ =", "tanθ =", "tanθ =、正接", "tangent theta equals");
    row("sineValue", "", "", "正弦 sinθ の値、非表示", "Value of sine theta, hidden");
    row("showHideButton", "表示/非表示", "Show/Hide", "表示 非表示、数値の表示の切り替え",
        "Show Hide, show or hide the values");
    row("angleFrame", "角度", "Angle", "角度", "Angle");
    row("thetaLabel", "θ=", "θ=", "θ=、角度", "θ=, angle");
    row("angleBox", "", "", "角度、度", "Angle, degrees");
    row("degreeSign", "°", "°", "°、度", "°, degrees");
    row("angleScrollBar", "", "", "角度の調節", "Angle adjustment");
    row("resetButton", "0に戻す", "Back to 0", "0に戻す、角度を0に戻す",
        "Back to 0, set the angle back to 0");
    row("graphButton", "グラフ", "Graph", "グラフ、三角関数のグラフを開く",
        "Graph, open the trigonometric graphs");
    row("playButton", "回転", "Turn", "回転、角度の回転を始める", "Turn, start turning the angle");
    row("quitButton", "終了", "Quit", "終了", "Quit");
    row("labelsButton", "ラベル", "Labels", "ラベル、図に記号と値を書き込む",
        "Labels, write the marks and values on the figure");
    row("arrangeButton", "並べる", "Side by side", "並べる、二つのウィンドウを画面に並べる",
        "Side by side, put the two windows side by side on the screen");
    row("practiceButton", "練習", "Practice", "練習、角度を見て値を答える",
        "Practice, read the angle and give the values");
    row("figureAidsButton", "図", "Figure", "図、太線と三角形と符号",
        "Figure, bold lines, the triangle and the signs");
    row("worksheetButton", "プリント作成", "Worksheet", "プリント作成、印刷するワークシートを作る",
        "Worksheet, make a worksheet to print");
    row("hintLabel", "図の上で右クリック：補助線切替", "Right-click figure: guide lines", "", "");
    row("functionNameLabel", "sin(正弦)", "sin (sine)", "", "");
}

void TestLanguage::mainWindow()
{
    QFETCH(QString, control);
    QFETCH(QString, japaneseCaption);
    QFETCH(QString, englishCaption);
    QFETCH(QString, japaneseName);
    QFETCH(QString, englishName);
    const bool english = m_language == Language::English;
    WindowFixture f;
    // Looks the widget up by its object name from the row.
    const QWidget *widget = f.child(qPrintable(control));
    QCOMPARE(caption(widget), english ? englishCaption : japaneseCaption);
    QCOMPARE(widget->accessibleName(), english ? englishName : japaneseName);
    // The window's own accessible name is checked in every row.
    QCOMPARE(f.window.accessibleName(), inLanguage("Amberlin 三角関数", "Amberlin Trigonometry"));
}

// Qt's own texts come from its catalogue for the same language: the buttons of its dialogs
// and a text box's menu.
void TestLanguage::qtsOwnTexts()
{
    // These texts come from Qt's catalogue installed by main, not from the program's.
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), inLanguage("キャンセル", "Cancel"));
    QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), inLanguage("保存", "Save"));
    WindowFixture f;
    // The caller owns the menu createStandardContextMenu returns; the unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(f.angleBox()->createStandardContextMenu());
    // The part before the tab drops the shortcut text, leaving the first action's caption with its
    // mnemonic.
    QCOMPARE(menu->actions().constFirst()->text().section(QLatin1Char('\t'), 0, 0),
             inLanguage("元に戻す(&U)", "&Undo"));
}

void TestLanguage::passwordDialog()
{
    WindowFixture f;
    f.click("showHideButton");
    PasswordDialog *dialog = f.window.passwordDialog();
    // The dialog may show only after the event loop runs, hence the retrying check.
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), inLanguage("パスワードの入力", "Enter password"));
    QStringList captions;
    for (const QWidget *control : dialog->findChildren<QWidget *>()) {
        if (!caption(control).isEmpty())
            captions << caption(control);
    }
    // Sorted, since findChildren order is not the on-screen order; sorting puts OK before the
    // Japanese texts.
    captions.sort();
    QCOMPARE(captions, m_language == Language::English
                           ? QStringList({"Cancel", "OK", "Password:"})
                           : QStringList({"OK", "キャンセル", "パスワード ："}));
    QCOMPARE(dialog->passwordBox()->accessibleName(), inLanguage("パスワード", "Password"));
    verifyWhole(*dialog);
    dialog->hide();
}

void TestLanguage::quitBox()
{
    WindowFixture f;
    // The fixture's box only records the question and title; a real yes/no box is built from them
    // to check Qt's button texts.
    f.click("quitButton");
    QCOMPARE(f.box->question, inLanguage("終了してよろしいですか？", "Quit?"));
    QCOMPARE(f.box->title, inLanguage("終了の確認", "Confirm quit"));
    const auto box = MessageBox::yesNoBox(&f.window, f.box->question, f.box->title);
    QCOMPARE(box->defaultButton()->text(), inLanguage("はい(&Y)", "&Yes"));
    QCOMPARE(box->escapeButton()->text(), inLanguage("いいえ(&N)", "&No"));
    box->show();
    // Waits until the box is shown and laid out before its captions are measured.
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    verifyWhole(*box);
}

void TestLanguage::graphWindow()
{
    WindowFixture f;
    f.click("graphButton");
    GraphWindow *graph = f.window.graphWindow();
    QTRY_VERIFY(graph->isVisible());
    QCOMPARE(graph->windowTitle(), inLanguage("三角関数のグラフ", "Trigonometric graphs"));
    const auto button = [graph](const char *name) {
        // A missing child gives a null pointer, which caption() turns into an empty string, so the
        // comparison fails instead of crashing.
        return caption(graph->findChild<QWidget *>(QLatin1String(name)));
    };
    QCOMPARE(button("graph_labelsAction"), inLanguage("ラベル", "Labels"));
    QCOMPARE(button("graph_playAction"), inLanguage("回転", "Turn"));
    QCOMPARE(button("graph_arrangeAction"), inLanguage("並べる", "Side by side"));
    QCOMPARE(button("graph_worksheetAction"), inLanguage("プリント作成", "Worksheet"));
    QCOMPARE(button("graph_trueScaleAction"), inLanguage("実寸", "True scale"));
    QCOMPARE(button("waveResetButton"), inLanguage("元に戻す", "Reset"));
    QCOMPARE(graph->findChild<QWidget *>(QStringLiteral("aBox"))->accessibleName(),
             inLanguage("a、縦の倍率", "a, vertical stretch"));
    verifyWhole(*graph);
}

// At the first size, at twice that size, and while turning (the play button reads 停止 / Stop).
void TestLanguage::nothingIsCutOff()
{
    WindowFixture f;
    verifyWhole(f.window);
    // At this size the layout scale becomes 2; it follows the resize through the event loop, hence
    // the retrying check.
    f.window.resize(1180, 970);
    QTRY_COMPARE(f.window.layoutScale(), 2.0);
    verifyWhole(f.window);
    f.click("playButton");
    QCOMPARE(f.child<QPushButton>("playButton")->text(), inLanguage("停止", "Stop"));
    verifyWhole(f.window);
    // Stops the turning so the fixture closes idle.
    f.click("playButton");
}

int main(int argc, char **argv)
{
    // The application must exist before translations can be installed on it.
    QApplication app(argc, argv);
    const Language language = CommandLine::windowLanguage(argc, argv);
    QtTranslations::install(&app, language);
    // Qt Test's own options, without the program's --lang.
    QStringList arguments = QCoreApplication::arguments();
    // "--lang en" drops both entries and "--lang=en" drops one: prog --lang en -v2 becomes prog
    // -v2. A trailing --lang with no value is kept.
    for (qsizetype i = 1; i < arguments.size();) {
        if (arguments.at(i) == QLatin1String("--lang") && i + 1 < arguments.size())
            arguments.remove(i, 2);
        else if (arguments.at(i).startsWith(QLatin1String("--lang=")))
            arguments.remove(i);
        else
            ++i;
    }
    TestLanguage test(language);
    // Qt Test sees only its own options, and the test object carries the language.
    return QTest::qExec(&test, arguments);
}

#include "tst_language.moc"
