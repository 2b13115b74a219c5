#pragma once

#include "platform/language.h"

// The command line for worksheet scripts:
//   amberlin --export FILE [--function sin|cos|tan] [--angle DEGREES] [--graph] [--scale N]
// writes the picture without showing a window. The angle may be given in radians as the angle
// box reads them ("π/6"). Standard error gets one line, the command line's own, or none. With no
// argument (or with --lang alone) the program opens its window and none of this runs.
// --lang ja|en chooses the language of one run, the window's or the command line's; without it
// the desktop's.
namespace CommandLine {

// Exit statuses: a bad option or value, and a file that could not be written.
inline constexpr int kUsageError = 2;
inline constexpr int kWriteError = 1;

// Whether the arguments are for this command line (any option with two dashes but --lang, or
// -h, -v, -?) rather than for the window. A --lang the window cannot take (no value, given
// twice, not a language of the program) is for the command line too, which refuses it, and
// so is a word left over ("extra") when no single-dash word stands among the words for Qt to
// take it as its value. Only looks at the words; run() judges them.
bool showsNoWindow(int argc, const char *const *argv);

// Judges the words a window was started with, once the application has taken Qt's own options
// out of them (-qwindowgeometry, -style and the like, which only Qt knows): a word left but
// --lang and its value is refused with one line on standard error. Gives the exit status: 0
// when the window may open, kUsageError when it must not.
int judgeWindowWords(int argc, const char *const *argv);

// The language of a window started with these arguments, which showsNoWindow leaves to the
// window: --lang's, or the desktop's.
Language windowLanguage(int argc, const char *const *argv);

// Does what the arguments ask and returns the exit status, showing no window and needing no
// display: the application is made here, and only once every value has been judged good.
int run(int &argc, char **argv);

} // namespace CommandLine
