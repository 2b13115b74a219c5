#include "construction_view.h"

#include "hand/arm_reach.h"
#include "hand/step_keys.h"
#include "trig/angle_snap.h"
#include "hand/turning.h"
#include "lesson/function_table.h"
#include "lesson/function_value.h"
#include "lesson/lesson.h"
#include "platform/colours.h"
#include "platform/gothic_font.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {

// The focus frame in the grey margin around the area, in logical pixels: a gap, then the
// frame's width.
constexpr int kFocusFrameGap = 1;
constexpr int kFocusFrameWidth = 2;

} // namespace

ConstructionView::ConstructionView(Lesson *lesson, Turning *turning, QWidget *parent)
    : DrawingSurface(parent)
    , m_lesson(lesson)
    , m_turning(turning)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    if (parent)
        parent->installEventFilter(this);

    connect(this, &DrawingSurface::paintNeeded, this, &ConstructionView::maintainGraph);
    connect(this, &DrawingSurface::mouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, float x, float y) {
                onMouseMove(buttons, modifiers, x, y);
            });
    connect(this, &DrawingSurface::mousePressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, float x, float y) {
                onMouseDown(button, x, y);
            });
    connect(this, &DrawingSurface::mouseReleased, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, float x, float y) {
                onMouseUp(button, x, y);
            });
    connect(m_lesson, &Lesson::angleChanged, this, &ConstructionView::maintainGraph);
    connect(m_lesson, &Lesson::functionChanged, this, &ConstructionView::drawAfresh);
    connect(m_lesson, &Lesson::labelsShownChanged, this, &ConstructionView::maintainLabels);
    // The aids come and go as the labels do: what goes is drawn again in white, and the
    // picture and the guide lines over it.
    for (const auto changed : {&Lesson::boldLinesChanged, &Lesson::triangleShownChanged,
                               &Lesson::signsShownChanged})
        connect(m_lesson, changed, this, &ConstructionView::maintainLabels);
    for (const auto changed : {&Lesson::valuesVisibleChanged, &Lesson::exactValuesShownChanged}) {
        connect(m_lesson, changed, this, [this] {
            if (m_lesson->labelsShown())
                maintainLabels();
        });
    }
    connect(m_turning, &Turning::stepped, this, &ConstructionView::followGuideLines);
}

QFont ConstructionView::labelFont()
{
    return gothicFont(GothicFace::Proportional, 9);
}

Constructions::LabelReadings ConstructionView::labelReadings(const Lesson &lesson)
{
    if (!lesson.labelsShown())
        return std::nullopt;
    return Labels::Readings{FunctionValue::mayBeShown(lesson), lesson.exactValuesShown()};
}

FigureAids ConstructionView::figureAids(const Lesson &lesson)
{
    return {lesson.boldLines(), lesson.triangleShown(), lesson.signsShown()};
}

void ConstructionView::maintainGraph()
{
    m_constructions.draw(*this, m_lesson->function(), m_lesson->angle(),
                         labelReadings(*m_lesson), figureAids(*m_lesson));
}

void ConstructionView::maintainLabels()
{
    // The old labels' white may have crossed the guide lines: they are drawn again over it.
    maintainGraph();
    followGuideLines();
}

void ConstructionView::drawAfresh()
{
    // The only clearing of the area: the old construction is not erased line by line.
    Cls();
    maintainGraph();
}

void ConstructionView::redrawGuideLines()
{
    if (m_guideLines.redraw(*this, m_lesson->guideMode()))
        maintainGraph();
}

void ConstructionView::hideGuideLines()
{
    if (m_guideLines.hide(*this, m_lesson->guideMode()))
        maintainGraph();
}

void ConstructionView::followGuideLines()
{
    // Lines on the area are drawn again over the new picture; hidden ones stay hidden, the
    // pointer being elsewhere.
    if (m_guideLines.cursorShown())
        redrawGuideLines();
}

bool ConstructionView::event(QEvent *event)
{
    // While the arm is held, Escape lets it go back, even in full screen, where the key
    // otherwise leaves full screen.
    if (event->type() == QEvent::ShortcutOverride && m_drag
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return DrawingSurface::event(event);
}

void ConstructionView::keyPressEvent(QKeyEvent *event)
{
    if (const int degrees = StepKeys::degrees(event)) {
        turnBy(degrees);
        redrawGuideLines();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // Only while the arm is held; otherwise the key goes on as before.
        if (!m_drag) {
            DrawingSurface::keyPressEvent(event);
            return;
        }
        cancelDrag();
        return;
    case Qt::Key_Home:
    case Qt::Key_Space:
        // The reset and play commands' keys come here only while those are disabled: a
        // question holds the angle.
        if (m_lesson->questionOpen()) {
            emit refused();
            return;
        }
        DrawingSurface::keyPressEvent(event);
        return;
    case Qt::Key_Menu:
        // The place of a right click does not matter.
        nextGuideMode();
        return;
    case Qt::Key_F10:
        // Shift+F10 stands for the menu key, as a right click does.
        if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier) {
            DrawingSurface::keyPressEvent(event);
            return;
        }
        nextGuideMode();
        return;
    default:
        DrawingSurface::keyPressEvent(event);
        return;
    }
}

void ConstructionView::turnBy(int degrees)
{
    if (!m_lesson->turnBy(degrees))
        emit refused();
}

void ConstructionView::nextGuideMode()
{
    hideGuideLines();
    m_lesson->setGuideMode(next(m_lesson->guideMode()));
}

bool ConstructionView::armAt(float x, float y) const
{
    return ArmReach::grabs(m_lesson->function(), m_lesson->angle(), {x, y}, layoutScale());
}

void ConstructionView::showPointer(Qt::CursorShape shape)
{
    if (cursor().shape() != shape)
        setCursor(shape);
}

void ConstructionView::showPointerAt(float x, float y)
{
    showPointer(armAt(x, y) ? Qt::OpenHandCursor : Qt::CrossCursor);
}

void ConstructionView::onMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                   float x, float y)
{
    // A release that never came (the grab taken away by another window) lets the arm go.
    if (m_drag && !(buttons & Qt::LeftButton)) {
        m_drag.reset();
        emit armReleased();
    }
    if (m_drag) {
        showPointer(Qt::ClosedHandCursor);
        dragArmTo(x, y, modifiers & Qt::ShiftModifier);
    } else {
        showPointerAt(x, y);
    }
    // The guide lines go last: the new arm has been drawn across them.
    if (m_guideLines.moveTo(*this, m_lesson->guideMode(), x, y))
        maintainGraph();
}

void ConstructionView::onMouseDown(Qt::MouseButton button, float x, float y)
{
    if (button == Qt::LeftButton) {
        // A press away from the arm does nothing; on it, while a question holds the angle,
        // it is refused.
        if (armAt(x, y) && m_lesson->questionOpen()) {
            emit refused();
        } else if (armAt(x, y)) {
            m_drag.emplace(m_lesson->angle(), QPointF(x, y));
            showPointer(Qt::ClosedHandCursor);
        }
        return;
    }
    if (button == Qt::RightButton)
        nextGuideMode();
}

void ConstructionView::onMouseUp(Qt::MouseButton button, float x, float y)
{
    if (button != Qt::LeftButton || !m_drag)
        return;
    m_drag.reset();
    showPointerAt(x, y);
    emit armReleased();
}

void ConstructionView::dragArmTo(float x, float y, bool snapped)
{
    // Nothing turns until the pointer has gone the platform's drag distance: a click on the
    // arm changes nothing.
    if (const auto angle = m_drag->moveTo(QPointF(x, y), QApplication::startDragDistance(),
                                          layoutScale())) {
        m_turning->stop();
        m_lesson->setAngle(snapped ? AngleSnap::nearest(*angle) : *angle);
    }
}

void ConstructionView::cancelDrag()
{
    // The arm goes back where the press found it; the hand stays closed until the release.
    const bool moved = m_drag->started();
    const qint16 pressAngle = m_drag->pressAngle();
    m_drag.reset();
    if (moved && m_lesson->angle() != pressAngle) {
        m_lesson->setAngle(pressAngle);
        followGuideLines();
    }
    emit armReleased();
}

QRect ConstructionView::focusFrameRect() const
{
    const int outset = kFocusFrameGap + kFocusFrameWidth;
    return geometry().adjusted(-outset, -outset, outset, outset);
}

void ConstructionView::focusInEvent(QFocusEvent *event)
{
    DrawingSurface::focusInEvent(event);
    if (parentWidget())
        parentWidget()->update(focusFrameRect());
}

void ConstructionView::focusOutEvent(QFocusEvent *event)
{
    DrawingSurface::focusOutEvent(event);
    if (parentWidget())
        parentWidget()->update(focusFrameRect());
}

bool ConstructionView::eventFilter(QObject *watched, QEvent *event)
{
    // The parent paints nothing of its own over its background, so the frame is drawn on it
    // before its paint handler runs, outside the area, and the area's picture stays what the
    // constructions drew.
    if (watched == parentWidget() && event->type() == QEvent::Paint && hasFocus())
        paintFocusFrame();
    return DrawingSurface::eventFilter(watched, event);
}

void ConstructionView::paintFocusFrame()
{
    QPainter painter(parentWidget());
    const QRect outer = focusFrameRect();
    const QRect inner = outer.adjusted(kFocusFrameWidth, kFocusFrameWidth, -kFocusFrameWidth,
                                       -kFocusFrameWidth);
    painter.setClipRegion(QRegion(outer).subtracted(QRegion(inner)));
    painter.fillRect(outer, QColor(Colours::kFocusFrame));
}
