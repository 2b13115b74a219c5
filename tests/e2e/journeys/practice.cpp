#include "journey.h"

#include <QProcess>
#include <QTest>

#include <cmath>

using namespace Layout;
using Screenshot::Function;

// 練習 with real keys: the answers typed as a student types them, "√3/2" and "ルート3/2"
// among them, through xdotool into the real window, checked and marked ○.
class PracticeJourney : public Journey
{
    Q_OBJECT

public:
    using Journey::Journey;

private:
    // The button beside the labels' button, and where the marks stand in the value frame:
    // at the right end of each value label, a square as tall as its caption.
    // 「答え」/「次へ」 in the value frame: from the captions' left edge to 表示/非表示.
    static constexpr Twips kAnswerButton{240, 1140, 700, 255};
    static constexpr int kCaptionTops[3] = {240, 540, 840};

    // The second line of the figure's labels, 「= (…)」 under 「P(cos θ, sin θ)」, in the
    // window's pixels: the labels' corner is 2800 twips left of the area's centre and 3250
    // above it, a line is 255 twips; nothing of the construction reaches there.
    static QRect coordinatesRect()
    {
        const QRect area = areaRect();
        const int centreX = kDrawingArea.width / 2;
        const int centreY = kDrawingArea.height / 2;
        return QRect(area.left() + toPixels(centreX - 2800),
                     area.top() + toPixels(centreY - 3250 + 255), toPixels(1800), toPixels(240));
    }

    static QStringList coordinatesBlank(const QImage &strip)
    {
        return Screenshot::plainProblems(strip, Screenshot::kWhite, QStringLiteral("P's values"));
    }

    static QStringList coordinatesShown(const QImage &strip)
    {
        const Screenshot::Ink ink =
            Screenshot::inkWhere(strip, [](QRgb pixel) { return qGray(pixel) < 160; });
        if (ink.pixels < kLeastInk)
            return {QStringLiteral("no values beside P's coordinates (%1 dark pixels)")
                        .arg(ink.pixels)};
        return {};
    }

    // Each answer box shows a value in green: a lone "1" (tan 45°) is only a few pixels.
    static QStringList boxesShowValues(const QImage &frame)
    {
        QStringList problems;
        for (const Twips &value : {kSineValue, kCosineValue, kTangentValue}) {
            const Screenshot::Ink ink = Screenshot::inkOf(frame.copy(pixels(value)),
                                                          Screenshot::kGreen);
            if (ink.pixels < kLeastInk / 2)
                problems << QStringLiteral("an answer box shows no value (%1 green pixels)")
                                .arg(ink.pixels);
        }
        return problems;
    }

    // The cosine's and tangent's answer boxes hold no green digits (the sine's has the text
    // cursor).
    static QStringList openBoxesEmpty(const QImage &frame)
    {
        QStringList problems;
        for (const Twips &value : {kCosineValue, kTangentValue}) {
            const Screenshot::Ink ink = Screenshot::inkOf(frame.copy(pixels(value)),
                                                          Screenshot::kGreen);
            if (ink.pixels >= kLeastInk / 2)
                problems << QStringLiteral("an answer box shows %1 green pixels during the "
                                           "question")
                                .arg(ink.pixels);
        }
        return problems;
    }

    static QRect markRect(int row)
    {
        const QRect frame = pixels(kValueFrame);
        const int side = toPixels(255);
        const int right = toPixels(1080) + toPixels(1035);
        return QRect(frame.left() + right - side, frame.top() + toPixels(kCaptionTops[row]), side,
                     side);
    }

    // The angle the drawing area shows, among the special angles; -1 for none.
    int drawnAngle() const
    {
        const QImage area = grab(areaRect());
        for (int angle = 0; angle < 360; angle += 15) {
            if ((angle % 30 == 0 || angle % 45 == 0)
                && showsConstruction(Function::Sine, angle)(area).isEmpty())
                return angle;
        }
        return -1;
    }

    // The right answers as a student writes them, with the root as given.
    static QStringList answers(int angle, const QString &root)
    {
        // sine, cosine, tangent of each special angle in one turn, by 15 degrees.
        static const char *const table[24][3] = {
            {"0", "1", "0"},       {nullptr, nullptr, nullptr}, {"1/2", "R3/2", "1/R3"},
            {"R2/2", "1/R2", "1"}, {"R3/2", "1/2", "R3"},     {nullptr, nullptr, nullptr},
            {"1", "0", "なし"},     {nullptr, nullptr, nullptr}, {"R3/2", "-1/2", "-R3"},
            {"R2/2", "-R2/2", "-1"}, {"1/2", "-R3/2", "-R3/3"}, {nullptr, nullptr, nullptr},
            {"0", "-1", "0"},      {nullptr, nullptr, nullptr}, {"-1/2", "-R3/2", "R3/3"},
            {"-R2/2", "-R2/2", "1"}, {"-R3/2", "-1/2", "R3"},   {nullptr, nullptr, nullptr},
            {"-1", "0", "×"},      {nullptr, nullptr, nullptr}, {"-R3/2", "1/2", "-R3"},
            {"-R2/2", "R2/2", "-1"}, {"-1/2", "R3/2", "-1/R3"}, {nullptr, nullptr, nullptr},
        };
        QStringList result;
        for (const char *form : table[angle / 15])
            result << QString::fromUtf8(form).replace(QLatin1Char('R'), root);
        return result;
    }

    // xdotool types a character the keymap lacks by binding it to a spare key for a moment;
    // the program, reading the keymap again when told of the change, may find the key bound
    // back already and lose the character. So the characters of the answers are bound to
    // spare keys for the whole journey first, with xmodmap, and xdotool types them as keys.
    static QString bindToSpareKeys(const QString &characters)
    {
        QProcess list;
        list.start(QStringLiteral("xmodmap"), {QStringLiteral("-pke")});
        if (!list.waitForFinished(5000) || list.exitCode() != 0)
            return QStringLiteral("xmodmap -pke failed (the package x11-xserver-utils)");
        QList<int> spare;
        for (const QByteArray &line : list.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            // "keycode  93 =" with nothing after it.
            if (words.size() == 3 && words[0] == "keycode" && words[2] == "=")
                spare << words[1].toInt();
        }
        QStringList expressions;
        QString bound;
        for (const QChar c : characters) {
            if (bound.contains(c))
                continue;
            if (spare.isEmpty())
                return QStringLiteral("no spare key left for %1").arg(c);
            bound += c;
            const QString keysym =
                QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
            expressions << QStringLiteral("-e")
                        << QStringLiteral("keycode %1 = U%2").arg(spare.takeLast()).arg(keysym);
        }
        QProcess bind;
        bind.start(QStringLiteral("xmodmap"), expressions);
        if (!bind.waitForFinished(5000) || bind.exitCode() != 0)
            return QStringLiteral("xmodmap could not bind the keys: %1")
                .arg(QString::fromLocal8Bit(bind.readAllStandardError()));
        return QString();
    }

    // Whether a mark is there and whether it is ○: a ring leaves its middle empty, a × crosses
    // there.
    QString markIsCircle(int row) const
    {
        const QImage mark = grab(markRect(row));
        const auto dark = [](QRgb pixel) { return qGray(pixel) < 96; };
        const Screenshot::Ink ink = Screenshot::inkWhere(mark, dark);
        if (ink.pixels < kLeastInk)
            return QStringLiteral("no mark in row %1 (%2 dark pixels)").arg(row).arg(ink.pixels);
        const QPoint middle = mark.rect().center();
        const Screenshot::Ink centre =
            Screenshot::inkWhere(mark.copy(QRect(middle - QPoint(1, 1), QSize(3, 3))), dark);
        if (centre.pixels > 0)
            return QStringLiteral("the mark in row %1 is no ○").arg(row);
        return QString();
    }

    QString waitForCircles()
    {
        QString problems;
        QElapsedTimer timer;
        timer.start();
        do {
            problems.clear();
            for (int row = 0; row < 3; ++row)
                problems += markIsCircle(row);
            if (problems.isEmpty())
                return problems;
            QTest::qWait(100);
        } while (timer.elapsed() < 5000);
        return problems;
    }

private slots:
    void roundByKeyboard()
    {
        E2E_EXPECT(bindToSpareKeys(QStringLiteral("√ルートなし×")));
        E2E_EXPECT(waitFor(areaRect(), showsConstruction(Function::Sine, 0)));
        click(pixels(kPracticeButton));
        awaitFocus(m_windowId);
        // The round starts on the angles as the choice stands.
        m_desktop.keys({QStringLiteral("Return")});
        // Ten different angles out of sixteen: at least two of them have √3/2 in their
        // sine or cosine, so that both ways of writing the root are typed.
        bool typedRootSign = false;
        bool typedRootWord = false;
        for (int question = 0; question < 10 && !(typedRootSign && typedRootWord); ++question) {
            int angle = -1;
            QElapsedTimer timer;
            timer.start();
            while ((angle = drawnAngle()) < 0 && timer.elapsed() < 5000)
                QTest::qWait(100);
            QVERIFY2(angle >= 0, "no special angle is drawn");
            const bool hasRootThree = answers(angle, QStringLiteral("R")).join(QString())
                                          .contains(QStringLiteral("R3/2"));
            const QString root = hasRootThree && !typedRootWord && typedRootSign
                                     ? QStringLiteral("ルート")
                                     : QStringLiteral("√");
            const QStringList typed = answers(angle, root);
            for (int row = 0; row < 3; ++row) {
                m_desktop.type(typed[row]);
                if (row < 2)
                    m_desktop.keys({QStringLiteral("Tab")});
            }
            m_desktop.keys({QStringLiteral("Return")});
            const QString problems = waitForCircles();
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QStringLiteral("at %1 degrees, typed %2: %3")
                                    .arg(angle)
                                    .arg(typed.join(QStringLiteral(", ")), problems)));
            if (hasRootThree) {
                (root == QStringLiteral("√") ? typedRootSign : typedRootWord) = true;
            }
            // The next question.
            m_desktop.keys({QStringLiteral("Return")});
            QTest::qWait(200);
        }
        QVERIFY(typedRootSign);
        QVERIFY(typedRootWord);

        // Ctrl+R ends the practice: the value labels are back, blank while locked.
        m_desktop.keys({QStringLiteral("ctrl+r")});
        E2E_EXPECT(waitFor(kValuesFrame, labelsBlank));
    }

    // The teacher's way before a class: the labels on, the values unlocked with the password,
    // then a round of three questions. No value shows until a question is checked, and then
    // the right ones do.
    void roundWithValuesUnlocked()
    {
        click(pixels(kLabelsButton));
        click(inFrame(kValueFrame, kShowHideButton));
        QVERIFY2(waitForWindow(kPasswordCaption, true), "the password dialog did not open");
        const TopLevel dialog = *findWindow(kPasswordCaption);
        m_desktop.click(dialog.geometry.topLeft() + pixels(kPasswordBox).center());
        awaitFocus(dialog.id);
        m_desktop.type(QStringLiteral("3.162"));
        m_desktop.click(dialog.geometry.topLeft() + pixels(kPasswordOk).center());
        E2E_EXPECT(waitFor(kValuesFrame, labelsShowDigits));
        E2E_EXPECT(waitFor(coordinatesRect(), coordinatesShown));

        click(pixels(kPracticeButton));
        awaitFocus(m_windowId);
        // The round starts on the angles as the choice stands.
        m_desktop.keys({QStringLiteral("Return")});
        for (int question = 0; question < 3; ++question) {
            E2E_EXPECT(waitFor(coordinatesRect(), coordinatesBlank));
            E2E_EXPECT(settled(coordinatesRect(), coordinatesBlank));
            E2E_EXPECT(settled(kValuesFrame, openBoxesEmpty));
            // 「答え」: checked, the right values in the boxes and beside P.
            click(inFrame(kValueFrame, kAnswerButton));
            E2E_EXPECT(waitFor(kValuesFrame, boxesShowValues));
            E2E_EXPECT(waitFor(coordinatesRect(), coordinatesShown));
            // Enter on 「次へ」: the next question.
            m_desktop.keys({QStringLiteral("Return")});
        }
        E2E_EXPECT(waitFor(coordinatesRect(), coordinatesBlank));
        m_desktop.keys({QStringLiteral("ctrl+r")});
        E2E_EXPECT(waitFor(kValuesFrame, labelsShowDigits));
    }
};

E2E_JOURNEY("practice", PracticeJourney);

#include "practice.moc"
