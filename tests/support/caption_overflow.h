#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What of a control's caption (a button's text, a label's, a frame's title) is cut off, as
// "name: line (width > room)"; empty when all of it fits. Value labels and wrapped labels fit
// their texts themselves.
QString captionOverflow(const QWidget *control);

// Every visible control of a window whose caption is cut off.
QStringList captionOverflows(const QWidget &window);
