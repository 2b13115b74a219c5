/*
 * Reads the layout scale the tests run at and sets up a drawing area at that scale with its origin
 * in the middle.
 */
#include "test_scale.h"

#include "platform/drawing_surface.h"
#include "platform/layout_scale.h"

#include <QtGlobal>

double testLayoutScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("AMBERLIN_TEST_LAYOUT_SCALE").toDouble(&ok);
    // Unset gives 1.0; a value that is not a number or is below 1, such as "0.5", stops the run.
    if (qEnvironmentVariableIsSet("AMBERLIN_TEST_LAYOUT_SCALE") && !(ok && scale >= 1))
        qFatal("AMBERLIN_TEST_LAYOUT_SCALE must be a number of at least 1");
    return ok ? scale : 1.0;
}

void setUpDrawingArea(DrawingSurface &surface, double scale)
{
    surface.setLayoutScale(scale);
    surface.setFont(LayoutScale::scaled(surface.font(), scale));
    surface.resize(LayoutScale::scaled(385, scale), LayoutScale::scaled(441, scale));
    // Left and top at minus half the width and height put the point (0, 0) at the centre.
    surface.setScaleLeft(-surface.scaleWidth() / 2);
    surface.setScaleTop(-surface.scaleHeight() / 2);
    surface.Cls();
}
