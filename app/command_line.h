#pragma once

// The command line for worksheet scripts:
//   amberlin --export FILE [--function sin|cos|tan] [--angle DEGREES] [--graph] [--scale N]
// writes the picture without showing a window. The angle may be given in radians as the angle
// box reads them ("π/6"). Standard error gets one line, the command line's own, or none. With no argument the program opens its window
// and none of this runs.
namespace CommandLine {

// Exit statuses: a bad option or value, and a file that could not be written.
inline constexpr int kUsageError = 2;
inline constexpr int kWriteError = 1;

// Whether the arguments are for this command line (any option with two dashes, or -h, -v,
// -?) rather than for the window. Only looks at the words; run() judges them.
bool showsNoWindow(int argc, const char *const *argv);

// Does what the arguments ask and returns the exit status, showing no window and needing no
// display: the application is made here, and only once every value has been judged good.
int run(int &argc, char **argv);

} // namespace CommandLine
