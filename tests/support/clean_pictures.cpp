/*
 * Draws the picture a window's drawing area should show, on a separate surface given the same
 * layout scale, font, size and scale origin, so tests can compare it with the window.
 * CleanPictures keeps one such surface and draws again only when the lesson's function, angle,
 * labels or figure aids differ from its last drawing.
 */
#include "clean_pictures.h"

#include "app/main_window.h"

void drawClean(DrawingSurface &surface, Function function, qint16 angle,
               Constructions::LabelReadings labels, FigureAids aids)
{
    // Cleared first, because CleanPictures draws again on the same surface.
    surface.Cls();
    Constructions constructions;
    constructions.draw(surface, function, angle, labels, aids);
}

void likeWindow(DrawingSurface &surface, const DrawingSurface &like)
{
    surface.setLayoutScale(like.layoutScale());
    surface.setFont(like.font());
    surface.resize(like.size());
    surface.setScaleLeft(like.scaleLeft());
    surface.setScaleTop(like.scaleTop());
}

QImage cleanPicture(const MainWindow &window)
{
    DrawingSurface surface;
    likeWindow(surface, *window.drawingArea());
    drawClean(surface, window.lesson()->function(), window.lesson()->angle(),
              ConstructionView::labelReadings(*window.lesson()),
              ConstructionView::figureAids(*window.lesson()));
    return surface.image();
}

CleanPictures::CleanPictures(const MainWindow &window)
{
    likeWindow(m_surface, *window.drawingArea());
}

const QImage &CleanPictures::of(const MainWindow &window)
{
    const Lesson &lesson = *window.lesson();
    const Constructions::LabelReadings labels = ConstructionView::labelReadings(lesson);
    const FigureAids aids = ConstructionView::figureAids(lesson);
    // m_drawn forces the first drawing even when the lesson matches the default members.
    if (!m_drawn || lesson.function() != m_function || lesson.angle() != m_angle
        || labels != m_labels || aids != m_aids) {
        m_function = lesson.function();
        m_angle = lesson.angle();
        m_labels = labels;
        m_aids = aids;
        drawClean(m_surface, m_function, m_angle, m_labels, m_aids);
        m_drawn = true;
    }
    return m_surface.image();
}
