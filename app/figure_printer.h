#pragma once

class Figure;
class QPrinter;
class QString;
class QWidget;

// A figure on paper. The construction is printed at its true size (the unit circle's radius
// 4 cm), the graph across the page's width; either centred across the page, with the function
// and the angle written under it. A printer set to grey prints in mono ink.
namespace FigurePrinter {

// The words under the figure: 「正弦の作図　θ = 30°」, or the graph's description.
QString caption(const Figure &figure);
// Prints one page; false when the printer could not be opened.
bool print(const Figure &figure, QPrinter &printer);
// The system's print dialog over the window the figure is shown in; the figure is the one that
// stands now, printed when the dialog is accepted.
void open(const Figure &figure, QWidget *shownOn);

} // namespace FigurePrinter
