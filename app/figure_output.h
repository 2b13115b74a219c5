#pragma once

#include <QtGlobal>

#include <memory>

class MessageBox;
class Figure;
class QWidget;

// Where a copied or saved figure goes: the clipboard, or a PNG or SVG file chosen in a file
// dialog.
namespace FigureOutput {

void copy(const Figure &shown, qreal scale);
// The dialog opens over the window the figure is shown in; the figure is the one that stands
// now. The box asks before a completed name replaces a file; it outlives the dialog.
void save(const Figure &shown, qreal scale, QWidget *shownOn,
          const std::unique_ptr<MessageBox> &box);

} // namespace FigureOutput
