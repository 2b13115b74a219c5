#pragma once

#include <QtGlobal>

// How a figure is inked for paper: in the program's colours, or in black alone with the lines
// told apart by weight and dash (a black-and-white printer turns red and blue into the same
// grey); and how much heavier than the screen's its lines are.
struct FigureInk {
    bool mono = false;
    // The line weights' factor: 1 is the screen's.
    qreal weight = 1;
};
