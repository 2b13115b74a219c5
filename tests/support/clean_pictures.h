#pragma once

#include "construction/constructions.h"
#include "lesson/function.h"
#include "platform/drawing_surface.h"

#include <QImage>

class MainWindow;

// Draws a picture afresh on a blank area of the same size and scale, with the labels when
// they are asked for: what the drawing area must show when no guide lines are on it.
void drawClean(DrawingSurface &surface, Function function, qint16 angle,
               Constructions::LabelReadings labels = std::nullopt, FigureAids aids = {});
// A blank area set up like the window's.
void likeWindow(DrawingSurface &surface, const DrawingSurface &like);
QImage cleanPicture(const MainWindow &window);

// The clean picture of a window, drawn again only when its angle or function changed: for
// tests that compare after every one of many events.
class CleanPictures
{
public:
    explicit CleanPictures(const MainWindow &window);

    const QImage &of(const MainWindow &window);

private:
    DrawingSurface m_surface;
    bool m_drawn = false;
    Function m_function = Function::Sine;
    qint16 m_angle = 0;
    Constructions::LabelReadings m_labels;
    FigureAids m_aids;
};
