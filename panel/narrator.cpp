#include "narrator.h"

#include "canvas/construction_view.h"
#include "construction/labels.h"
#include "hand/turning.h"
#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "lesson/lesson.h"
#include "platform/description_events.h"
#include "trig/spoken_text.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <utility>

Narrator::Narrator(Lesson *lesson, Turning *turning, ConstructionView *picture, QObject *parent)
    : QObject(parent)
    , m_lesson(lesson)
    , m_turning(turning)
    , m_picture(picture)
    , m_turningUpdates(new QTimer(this))
{
    m_turningUpdates->setInterval(kTurningUpdateMs);
    connect(m_turningUpdates, &QTimer::timeout, this, [this] {
        announce(SpokenText::degrees(m_lesson->angle()));
    });
    connect(m_lesson, &Lesson::angleChanged, this, &Narrator::onChange);
    connect(m_lesson, &Lesson::functionChanged, this, &Narrator::onChange);
    connect(m_lesson, &Lesson::valuesVisibleChanged, this, &Narrator::onChange);
    connect(m_lesson, &Lesson::questionOpenChanged, this, &Narrator::onChange);
    // L says at once what the figure now carries.
    connect(m_lesson, &Lesson::labelsShownChanged, this, &Narrator::onChange);
    connect(m_turning, &Turning::turningChanged, this, &Narrator::onTurningChanged);
    connect(m_picture, &ConstructionView::armReleased, this, [this] {
        DescriptionEvents::setQuiet(m_turning->isTurning());
        describeState();
    });
    connect(m_lesson, &Lesson::guideModeChanged, this, &Narrator::onGuideModeChanged);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        // The control left behind gets its own description back, a moment later: a screen
        // reader speaks a change of description while the control still has its focus, and
        // this one is not news. The one arrived at says what it shows now, which it may not
        // have said while the angle turned.
        if (old && old == m_announcedOn) {
            m_announcedOn = nullptr;
            QTimer::singleShot(kRestoreDelayMs, this, [this, left = QPointer<QWidget>(old)] {
                if (left && left != QApplication::focusWidget() && left != m_announcedOn)
                    describe(left, ownDescription(left));
            });
        }
        if (!now)
            return;
        if (now == m_picture || m_describers.contains(now))
            describe(now, ownDescription(now));
        if (!m_pending.isEmpty())
            announce(std::exchange(m_pending, QString()));
    });
    describe(m_picture, ownDescription(m_picture));
}

QString Narrator::values(qint16 angle)
{
    QStringList parts;
    for (const Function function : kFunctions) {
        //: Read aloud: a function's name ("sine"), then its value in words ("1 over 2").
        parts << tr("%1 %2", "function and value")
                     .arg(facts(function).trSpokenName(),
                          FunctionValue(function, angle).spoken());
    }
    //: Between the three values read aloud.
    return parts.join(tr("、", "between values"));
}

QString Narrator::describe(Function function, qint16 angle, bool withValues)
{
    const QString construction = facts(function).trConstructionName();
    if (withValues) {
        //: Read aloud: the construction ("Sine construction"), the angle in degrees and in
        //: radians, then the three values.
        return tr("%1、角度 %2、%3、%4")
            .arg(construction, SpokenText::degrees(angle), SpokenText::radians(angle),
                 values(angle));
    }
    //: Read aloud: the construction ("Sine construction"), the angle in degrees and in radians.
    return tr("%1、角度 %2、%3")
        .arg(construction, SpokenText::degrees(angle), SpokenText::radians(angle));
}

void Narrator::setDescriber(QWidget *widget, std::function<QString()> describer)
{
    m_describers.insert(widget, std::move(describer));
    connect(widget, &QObject::destroyed, this, [this, widget] { m_describers.remove(widget); });
}

QString Narrator::labels(Function function, qint16 angle, bool withValues)
{
    // Which marks show does not hang on their sizes, only where they go does: any measure
    // will do for naming them.
    const auto measure = [](const QString &text) { return QSizeF(120.0 * text.size(), 240.0); };
    const Labels::Marks marks =
        Labels::marks(function, angle, Labels::Readings{withValues, false}, measure);
    // The letters that name points (O, P, A, T), in the order they are drawn.
    QStringList named;
    for (const Labels::Text &mark : marks.texts) {
        if (mark.text.size() == 1 && mark.text.front().isUpper() && !named.contains(mark.text))
            named << mark.text;
    }
    if (!marks.arc.isEmpty()) {
        //: Read aloud among the labels shown: the arc of the angle at O.
        named << tr("θ の弧");
    }
    const QString sine = facts(Function::Sine).trSpokenName();
    const QString cosine = facts(Function::Cosine).trSpokenName();
    //: Read aloud: P's coordinates as the labels write them, P(cos θ, sin θ); %1 is the
    //: cosine's spoken name, %2 the sine's.
    QString coordinates = tr("P の座標 %1 θ、%2 θ").arg(cosine, sine);
    if (withValues) {
        //: Read aloud: P's coordinates (%1), then their values in words, the cosine's (%2)
        //: and the sine's (%3).
        coordinates = tr("%1 イコール %2、%3")
                          .arg(coordinates, FunctionValue(Function::Cosine, angle).spoken(),
                               FunctionValue(Function::Sine, angle).spoken());
    }
    //: Read aloud: the marks the labels show (%1, 「O、P、θ の弧」), then P's coordinates (%2).
    return tr("ラベル %1、%2").arg(named.join(tr("、", "between values")), coordinates);
}

QString Narrator::lessonState() const
{
    const bool withValues = FunctionValue::mayBeShown(*m_lesson);
    QString state = describe(m_lesson->function(), m_lesson->angle(), withValues);
    if (m_lesson->labelsShown()) {
        //: Read aloud: the lesson's state (%1), then the labels shown on the figure (%2).
        state = tr("%1。%2", "state and labels")
                    .arg(state, labels(m_lesson->function(), m_lesson->angle(), withValues));
    }
    if (!m_lesson->questionOpen())
        return state;
    //: Read aloud: the lesson's state (%1) while a practice question holds it.
    return tr("%1。練習の問題に答えている間は、角度を変えられません").arg(state);
}

QString Narrator::ownDescription(QWidget *widget) const
{
    if (widget == m_picture)
        return lessonState();
    if (const auto describer = m_describers.constFind(widget); describer != m_describers.cend())
        return (*describer)();
    return QString();
}

QString Narrator::stateOf(QWidget *widget) const
{
    if (m_describers.contains(widget))
        return ownDescription(widget);
    return lessonState();
}

void Narrator::describe(QWidget *widget, const QString &text)
{
    if (widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

bool Narrator::quiet() const
{
    return m_turning->isTurning() || m_picture->armTaken();
}

void Narrator::onChange()
{
    if (quiet()) {
        DescriptionEvents::setQuiet(true);
        return;
    }
    describeState();
}

void Narrator::describeOthers(QWidget *focused)
{
    if (m_announcedOn && m_announcedOn != focused) {
        describe(m_announcedOn, ownDescription(m_announcedOn));
        m_announcedOn = nullptr;
    }
    if (focused != m_picture)
        describe(m_picture, ownDescription(m_picture));
    for (auto it = m_describers.cbegin(); it != m_describers.cend(); ++it) {
        if (it.key() != focused)
            describe(it.key(), it.value()());
    }
}

void Narrator::describeState()
{
    QWidget *focused = QApplication::focusWidget();
    describeOthers(focused);
    if (!focused)
        return;
    describe(focused, stateOf(focused));
    m_announcedOn = focused;
}

void Narrator::announce(const QString &text)
{
    QWidget *focused = QApplication::focusWidget();
    if (focused && !focused->isVisible())
        focused = nullptr;
    if (m_announcedOn && m_announcedOn != focused)
        describe(m_announcedOn, ownDescription(m_announcedOn));
    m_announcedOn = focused;
    if (!focused) {
        m_pending = text;
        return;
    }
    // The same text again would be no change, and nothing would be heard: a blank comes
    // first, which a screen reader passes over.
    if (focused->accessibleDescription() == text)
        focused->setAccessibleDescription(QString());
    focused->setAccessibleDescription(text);
}

void Narrator::onTurningChanged(bool turning)
{
    DescriptionEvents::setQuiet(turning);
    if (turning) {
        //: Read aloud when the angle starts turning by itself.
        announce(tr("回転中"));
        m_turningUpdates->start();
        return;
    }
    m_turningUpdates->stop();
    describeOthers(QApplication::focusWidget());
    //: Read aloud when the angle stops turning: %1 is what the focused control shows now.
    announce(tr("停止、%1").arg(stateOf(QApplication::focusWidget())));
}

void Narrator::refuse()
{
    const QString angle = SpokenText::degrees(m_lesson->angle());
    if (m_lesson->questionOpen()) {
        //: Read aloud when a key or a drag would change the angle of a practice question:
        //: %1 is the angle kept, in words.
        announce(tr("受け付けられません、練習の問題の角度 %1 のままです").arg(angle));
        return;
    }
    //: Read aloud when a key or a typed angle is refused: %1 is the angle kept, in words.
    announce(tr("受け付けられません、角度 %1").arg(angle));
}

void Narrator::refusePassword()
{
    // The dialog is still in front while it reports the password; once it has gone, the
    // keyboard comes back to the main window and the news is said there.
    QTimer::singleShot(0, this, [this] { announce(tr("パスワードが違います")); });
}

void Narrator::onGuideModeChanged(GuideMode mode)
{
    static constexpr const char *kModes[] = {
        QT_TR_NOOP("補助線なし"),
        QT_TR_NOOP("十字の補助線"),
        QT_TR_NOOP("垂直の補助線"),
        QT_TR_NOOP("水平の補助線"),
    };
    announce(tr(kModes[int(mode)]));
}
