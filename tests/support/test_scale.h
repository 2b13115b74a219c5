#pragma once

class DrawingSurface;

// The layout scale the canvas tests run at: AMBERLIN_TEST_LAYOUT_SCALE, or 1 when it is unset.
double testLayoutScale();

// Makes a surface the main window's drawing area at a layout scale: its size, font and scale
// as the window gives them, the origin at its centre, cleared.
void setUpDrawingArea(DrawingSurface &surface, double scale);
