#pragma once

#include <QIcon>
#include <QImage>

// The program's icon at a size in pixels: on a white ground a circle split by black axes into
// quadrants checkered white with red (upper left), cyan (upper right), green (lower left) and
// yellow (lower right), with a blue radius toward the upper right at 45 degrees. Drawn in the
// 16 colours of the classic palette.
QImage drawProgramIcon(int size);

// The 32-pixel design together with larger ones for the launcher.
QIcon programIcon();
