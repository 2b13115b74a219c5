#pragma once

// What a class may ask the figure to carry besides the construction and its labels: heavier
// lines for the back of the room, the right triangle under the arm, and the signs of the
// functions in each quadrant. All off draws the picture exactly as it always was.
struct FigureAids {
    bool boldLines = false;
    bool triangle = false;
    bool signs = false;
    bool operator==(const FigureAids &) const = default;
};
