#pragma once

#include "lesson/function.h"
#include "lesson/guide_mode.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class ConstructionView;
class Lesson;
class QTimer;
class QWidget;
class Turning;

// What a screen reader hears of the lesson. Qt has no announcement a screen reader speaks;
// a change of the description of the control that has the keyboard is spoken. So after every
// change of angle or function that control's description says the construction and the
// angle in degrees and radians, and the values only while they are shown, in words
// (SpokenText). One control carries it at a time; the one before gets its own description
// back.
// While the angle turns by itself it says 「回転中」 and then only the angle, every two
// seconds, and on the stop 「停止」 with the whole state; while the arm is dragged nothing,
// and the state when it is let go.
class Narrator : public QObject
{
    Q_OBJECT

public:
    // How often the angle is said while it turns.
    static constexpr int kTurningUpdateMs = 2000;
    // How long a control the focus has left keeps what was last said on it.
    static constexpr int kRestoreDelayMs = 1000;

    // The lesson, the turning and the drawing area outlive the narrator.
    Narrator(Lesson *lesson, Turning *turning, ConstructionView *picture,
             QObject *parent = nullptr);

    // 「正弦の作図、角度 30度、6分のパイ ラジアン」, then, with values,
    // 「、サイン 2分の1、コサイン 2分のルート3、タンジェント 3分のルート3」: the exact forms where
    // the angle has them, the readout's decimals elsewhere.
    static QString describe(Function function, qint16 angle, bool withValues);
    // The values alone, as the description says them.
    static QString values(qint16 angle);
    // What the figure's labels show, said after the lesson's state while they are on:
    // 「ラベル O、P、θ の弧、P の座標 コサイン θ、サイン θ」, then, with values,
    // 「 イコール 2分のルート3、2分の1」.
    static QString labels(Function function, qint16 angle, bool withValues);

    // A control whose own description is made by its window, such as the graph window's
    // figure: it carries that description rather than the drawing area's when it has the
    // keyboard, and gets it back after an announcement.
    void setDescriber(QWidget *widget, std::function<QString()> describer);

    // Says the lesson's state on the control that has the keyboard, now.
    void describeState();
    // Says a text on the control that has the keyboard: a refusal, a change of mode. Heard
    // even when the same text was said last.
    void announce(const QString &text);
    // A key or an entry was refused: 「受け付けられません」 and the angle, which stays (the
    // question's, while one holds the lesson).
    void refuse();
    // The password typed was wrong; said once the dialog has gone and the keyboard is back.
    void refusePassword();

private:
    void onChange();
    void onTurningChanged(bool turning);
    void onGuideModeChanged(GuideMode mode);
    QString stateOf(QWidget *widget) const;
    // The lesson as the drawing area says it: the values only while they are visible, and
    // why the angle stays while a practice question holds it.
    QString lessonState() const;
    // Every control that describes the lesson but the one with the keyboard, up to date.
    void describeOthers(QWidget *focused);
    QString ownDescription(QWidget *widget) const;
    void describe(QWidget *widget, const QString &text);
    bool quiet() const;

    Lesson *m_lesson;
    Turning *m_turning;
    ConstructionView *m_picture;
    QTimer *m_turningUpdates;
    QHash<QWidget *, std::function<QString()>> m_describers;
    // The control that carries the last announcement, to give it its own description back.
    QPointer<QWidget> m_announcedOn;
    // Said when the keyboard next comes to a control: there was none that could carry it.
    QString m_pending;
};
