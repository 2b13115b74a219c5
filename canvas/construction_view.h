#pragma once

#include "construction/constructions.h"
#include "cursor/guide_lines.h"
#include "hand/arm_drag.h"
#include "platform/drawing_surface.h"

#include <optional>

class Lesson;
class Turning;

// The drawing area: the construction of the lesson's function at its angle, the guide lines
// that follow the pointer, and the arm taken in hand. It follows the lesson by its signals,
// keeps its own keys, its focus frame (drawn on its parent, around it) and its pointer
// shapes.
class ConstructionView : public DrawingSurface
{
    Q_OBJECT

public:
    // The area's size in twips at every scale, and the font its labels are printed in.
    static constexpr QSize kTwips = Constructions::kAreaTwips;
    static QFont labelFont();

    // The lesson and the turning outlive the view.
    ConstructionView(Lesson *lesson, Turning *turning, QWidget *parent = nullptr);

    // Draws the construction of the lesson: the old arm erased, the new one drawn, and the
    // labels while the lesson shows them.
    void maintainGraph();
    // What the labels say of the values, or nothing while the labels are off.
    static Constructions::LabelReadings labelReadings(const Lesson &lesson);
    // The lines' weight, the triangle and the signs the lesson asks for.
    static FigureAids figureAids(const Lesson &lesson);
    // The construction afresh on a cleared area, as a change of function draws it.
    void drawAfresh();
    // The guide lines drawn again at their stored place, and the construction over them.
    void redrawGuideLines();
    void hideGuideLines();
    const GuideLines &guideLines() const { return m_guideLines; }
    const Constructions &constructions() const { return m_constructions; }

    // The arm is held by the pointer or a finger.
    bool armTaken() const { return m_drag.has_value(); }

    // The frame that shows the area has the keyboard, on its parent, in the margin around it.
    QRect focusFrameRect() const;

signals:
    // A key asked to turn the angle beyond its range.
    void refused();
    // The arm taken in hand was let go, or the drag cancelled.
    void armReleased();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void onMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, float x, float y);
    void onMouseDown(Qt::MouseButton button, float x, float y);
    void onMouseUp(Qt::MouseButton button, float x, float y);
    void turnBy(int degrees);
    void nextGuideMode();
    bool armAt(float x, float y) const;
    void showPointer(Qt::CursorShape shape);
    void showPointerAt(float x, float y);
    // With Shift down the angle goes to the nearest multiple of 15°.
    void dragArmTo(float x, float y, bool snapped);
    void cancelDrag();
    void followGuideLines();
    void maintainLabels();
    void paintFocusFrame();

    Lesson *m_lesson;
    Turning *m_turning;
    Constructions m_constructions;
    GuideLines m_guideLines;
    // The arm in hand, from a press on it until the release.
    std::optional<ArmDrag> m_drag;
};
