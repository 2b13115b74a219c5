#include "angle_panel.h"

#include "angle_box.h"
#include "hand/turning.h"
#include "lesson/lesson.h"
#include "platform/reversed_scroll_bar.h"
#include "readout/radian_label.h"
#include "trig/angle_text.h"
#include "trig/radian_text.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

AnglePanel::AnglePanel(Lesson *lesson, Turning *turning, QWidget *parent)
    : QGroupBox(parent)
    , m_lesson(lesson)
    , m_turning(turning)
{
    // The order of making is the order of stacking: the degree sign lies one pixel over the
    // angle box.
    m_thetaLabel = new QLabel(this);
    m_angleBox = new AngleBox(this);
    m_degreeSign = new QLabel(this);
    m_radianLabel = new RadianLabel(this);
    m_scrollBar = new QScrollBar(Qt::Vertical, this);
    ReversedScrollBar::install(m_scrollBar);
    m_resetButton = new QPushButton(this);

    m_scrollBar->setRange(kScrollMin, kScrollMax);
    m_scrollBar->setPageStep(kScrollPageStep);
    m_scrollBar->setSingleStep(1);
    m_scrollBar->setValue(0);
    m_scrollBar->setFocusPolicy(Qt::StrongFocus);
    // The classic flat scroll bar: the look of the rest of the window, and a fraction of
    // the cost of the default style's gradients, which it repaints at every step.
    if (QStyle *classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(m_scrollBar);
        m_scrollBar->setStyle(classic);
    }
    m_thetaLabel->setBuddy(m_angleBox);

    connect(m_angleBox, &AngleBox::entered, this, &AnglePanel::onEntered);
    connect(m_angleBox, &AngleBox::stepRequested, this, [this](int degrees) {
        m_turning->stop();
        turnBy(degrees);
    });
    // What the user does in the box stays, a selection as much as a text typed: the turning
    // would write over it at its next step.
    connect(m_angleBox, &AngleBox::acting, m_turning, &Turning::stop);
    connect(m_angleBox, &AngleBox::keyPressed, this, &AnglePanel::angleBoxKeyPressed);
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        m_turning->stop();
        // The thumb runs from 720 at the top down to -720 at the bottom.
        m_lesson->setAngle(-value);
    });
    connect(m_lesson, &Lesson::angleChanged, this, &AnglePanel::onAngleChanged);
    connect(m_lesson, &Lesson::questionOpenChanged, this, &AnglePanel::hold);
    showRadians();
}

void AnglePanel::hold(bool held)
{
    // The box and the scroll bar change nothing but the angle, which a question holds; the
    // reset button follows its command.
    const QString why = held ? tr("練習の問題に答えている間は使えません") : QString();
    for (QWidget *control : std::initializer_list<QWidget *>{m_angleBox, m_scrollBar}) {
        control->setEnabled(!held);
        control->setToolTip(why);
        control->setAccessibleDescription(why);
    }
}

void AnglePanel::onEntered()
{
    m_turning->stop();
    // The box keeps degrees as typed. Radians ("1rad", "π/7") are taken as the whole degrees
    // they round to, and the box shows those degrees beside its degree sign, so that it never
    // reads "1rad°" and the rounding is in sight. A number beyond the range of an angle, or a
    // text that is no angle, is refused.
    const AngleText::Angle typed = AngleText::read(m_angleBox->text());
    if (!typed.isAngle()) {
        emit refused();
        return;
    }
    m_keepTypedAngle = !typed.inRadians;
    m_lesson->setAngle(typed.degrees);
    m_keepTypedAngle = false;
    if (typed.inRadians)
        m_angleBox->setText(AngleText::format(m_lesson->angle()));
}

void AnglePanel::turnBy(int degrees)
{
    if (!m_lesson->turnBy(degrees))
        emit refused();
}

void AnglePanel::reset()
{
    m_turning->stop();
    m_lesson->setAngle(0);
    m_angleBox->setText(QStringLiteral("0"));
}

void AnglePanel::onAngleChanged()
{
    if (!m_keepTypedAngle) {
        // A box all selected (Tab selects it on the way in) stays so while the angle turns,
        // so that what is typed next replaces the whole angle.
        const bool allSelected = m_angleBox->hasSelectedText()
                                 && m_angleBox->selectedText() == m_angleBox->text();
        m_angleBox->setText(AngleText::format(m_lesson->angle()));
        if (allSelected)
            m_angleBox->selectAll();
    }
    showRadians();
}

void AnglePanel::showRadians()
{
    m_radianLabel->setText(RadianText::label(m_lesson->angle()));
}
