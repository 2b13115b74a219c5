#pragma once

#include <QRgb>

// Every colour of the program, by role, in plain RGB.
namespace Colours {

// The window and its controls.
inline constexpr QRgb kWindow = qRgb(192, 192, 192);
inline constexpr QRgb kButton = qRgb(224, 224, 224);
inline constexpr QRgb kText = qRgb(0, 0, 0);
inline constexpr QRgb kCaption = qRgb(0, 0, 128);    // navy: the function's name, the hint
inline constexpr QRgb kValueBack = qRgb(0, 0, 0);    // the value labels' black panels
inline constexpr QRgb kValueText = qRgb(0, 255, 0);  // green digits on them
inline constexpr QRgb kAngleBack = qRgb(0, 0, 0);
inline constexpr QRgb kAngleText = qRgb(255, 255, 0); // yellow digits in the angle box
inline constexpr QRgb kFocusFrame = qRgb(0, 0, 0);    // round the drawing area with the keyboard

// The drawing.
inline constexpr QRgb kPaper = qRgb(255, 255, 255);
inline constexpr QRgb kErase = kPaper; // a line drawn again in the paper's white is gone
inline constexpr QRgb kAxes = qRgb(16, 16, 16);
inline constexpr QRgb kTangentAxes = qRgb(0, 0, 0);
inline constexpr QRgb kArm = qRgb(255, 0, 0);
inline constexpr QRgb kValueLine = qRgb(0, 0, 240);
inline constexpr QRgb kGuideLine = qRgb(0, 240, 15);
inline constexpr QRgb kPrint = qRgb(0, 0, 0); // the axes' letters and the labels
inline constexpr QRgb kAngleArc = kArm;        // the angle's arc at O, in the arm's red
// 「太線」: the value line solid in a brighter blue under its dots.
inline constexpr QRgb kBoldValueLine = qRgb(40, 120, 255);
// 「三角形」: the right triangle under the arm, its legs and its texts.
inline constexpr QRgb kTriangle = qRgb(220, 110, 0);
inline constexpr QRgb kTriangleText = qRgb(160, 70, 0);
// 「符号」: the signs in each quadrant, the arm's quadrant in the arm's red.
inline constexpr QRgb kSigns = qRgb(96, 96, 96);
inline constexpr QRgb kSignsCurrent = kArm;

// The graph window's figure; its other parts take the drawing's colours above.
inline constexpr QRgb kGraphGrid = qRgb(226, 226, 226);  // the light lines behind the curve
inline constexpr QRgb kPaperGrid = qRgb(170, 170, 170);  // graph paper's grid, dark enough to print
inline constexpr QRgb kGraphLabel = qRgb(64, 64, 64);    // the scales' figures
inline constexpr QRgb kWaveBase = qRgb(190, 190, 190);   // y = f(θ) under a moved wave
inline constexpr QRgb kWaveMark = qRgb(0, 110, 150);     // midline, period, amplitude, shift
// The curves drawn side by side, each in its own colour; the chosen one stays black.
inline constexpr QRgb kAlongsideSine = qRgb(210, 90, 0);
inline constexpr QRgb kAlongsideCosine = qRgb(0, 140, 60);
inline constexpr QRgb kAlongsideTangent = qRgb(140, 40, 180);
// The curves kept on the graph (「残す」), thin, in the order they were kept: none of them
// the black of the drawn curve or the colour of a function drawn beside it.
inline constexpr QRgb kKept[] = {qRgb(200, 30, 120), qRgb(30, 110, 220), qRgb(150, 110, 0),
                                 qRgb(0, 150, 150)};

} // namespace Colours
