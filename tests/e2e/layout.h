#pragma once

#include <QPoint>
#include <QRect>

// Where the controls sit, in twips relative to their parent, exactly as the main window lays
// them out. The end-to-end tests click at these places and read colours from them, so they
// are written down here on their own rather than taken from the program.
namespace Layout {

inline constexpr double kTwipsPerPixel = 15.0;

struct Twips {
    int left, top, width, height;
};

// A non-negative twip measure to the nearest logical pixel, as the layout rounds it.
constexpr int toPixels(int twips)
{
    return int(twips / kTwipsPerPixel + 0.5);
}

constexpr QRect pixels(Twips r)
{
    return QRect(toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height));
}

// A control inside a frame, in the window's pixels.
constexpr QRect inFrame(Twips frame, Twips control)
{
    return pixels(control).translated(pixels(frame).topLeft());
}

// The main window's client area.
inline constexpr Twips kWindow{0, 0, 8850, 7275};

inline constexpr Twips kDrawingArea{240, 480, 5775, 6615};
// The drawing area in the main window's pixels, where the journeys read the picture.
constexpr QRect areaRect()
{
    return pixels(kDrawingArea);
}

inline constexpr Twips kAngleFrame{6240, 2040, 2295, 1815}; // the angle
inline constexpr Twips kValueFrame{6240, 3900, 2295, 1515}; // the values
inline constexpr Twips kFunctionFrame{6240, 420, 2295, 1515};  // the function buttons
inline constexpr Twips kGuideModeGroup{6240, 5520, 1155, 1575}; // the guide-line modes

// In the function frame.
inline constexpr Twips kSineButton{300, 240, 1635, 315};
inline constexpr Twips kCosineButton{300, 660, 1635, 315};
inline constexpr Twips kTangentButton{300, 1080, 1635, 315};

// In the angle frame.
inline constexpr Twips kAngleBox{780, 420, 675, 375};
inline constexpr Twips kScrollBar{1860, 240, 255, 1455};
inline constexpr Twips kResetButton{360, 1260, 855, 375};
inline constexpr Twips kRadianLabel{300, 840, 1500, 300};

// In the value frame.
inline constexpr Twips kSineValue{1080, 240, 1035, 195};
inline constexpr Twips kCosineValue{1080, 540, 1035, 195};
inline constexpr Twips kTangentValue{1080, 840, 1035, 195};
inline constexpr Twips kShowHideButton{960, 1140, 1215, 255};

// In the guide-mode group, by mode number: 0 normal, 1 cross, 2 vertical, 3 horizontal. The buttons stand
// in the order normal, horizontal, vertical, cross from the top.
inline constexpr Twips kModeButton[4] = {
    {180, 300, 795, 255},
    {180, 1200, 795, 255},
    {180, 900, 795, 255},
    {180, 600, 795, 255},
};

inline constexpr Twips kQuitButton{7620, 6480, 915, 495};
inline constexpr Twips kGraphButton{7620, 5595, 915, 375};
inline constexpr Twips kPlayButton{7620, 6015, 915, 375};
// Above the drawing area.
inline constexpr Twips kArrangeButton{2220, 90, 840, 300};
inline constexpr Twips kLabelsButton{3120, 90, 660, 300};
inline constexpr Twips kPracticeButton{3840, 90, 660, 300};
inline constexpr Twips kWorksheetButton{4560, 90, 1140, 300};

// In the password dialog's own window.
inline constexpr Twips kPasswordBox{1200, 180, 2895, 315};
inline constexpr Twips kPasswordOk{1440, 720, 1155, 315};
inline constexpr Twips kPasswordCancel{2880, 720, 1215, 315};

} // namespace Layout
