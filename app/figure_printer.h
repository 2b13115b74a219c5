#pragma once

#include "platform/output_devices.h"

class Figure;
class QDialog;
class QPainter;
class QString;
class QWidget;

// A figure on paper. The construction is printed at its true size (the unit circle's radius
// 4 cm), the graph across the page's width; either centred across the page, with the function
// and the angle written under it. A printer set to grey prints in mono ink.
namespace FigurePrinter {

// The words under the figure: 「正弦の作図　θ = 30°」, or the graph's description.
QString caption(const Figure &figure);
// The page as it is printed, on the printer's painter: the figure through its one path into
// its frame, and the caption under it.
void drawPage(const Figure &figure, QPainter &painter, const OutputDevices::PrintPage &page);
// The system's print dialog (from the output module, loaded now if it was not) over the
// window the figure is shown in; the figure is the one that stands now, printed when the
// dialog is accepted, and given back open. Without the module, a box says why nothing can be
// printed, and no dialog is given.
QDialog *open(const Figure &figure, QWidget *shownOn);

} // namespace FigurePrinter
