#pragma once

#include "plot/graph_picture.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

class QCommandLineParser;

// The graph's wave on the command line: --a, --b, --c and --d for y = a·f(bθ + c) + d, read
// as the graph window's boxes read them ("1/2", "-3/2", and for c "-π/3" or "2pi/3"), and
// --with for the functions drawn side by side ("cos", or "cos,tan"), --unshifted to draw them
// plain, and --keep for curves kept on the graph ("2;1,2" keeps y = 2 sin θ and y = sin 2θ;
// "cos:1,1,π/2" names its function); --compose P,Q for 「合成」, y = p sin θ + q cos θ, its P
// and Q read as the window's boxes p and q read them.
namespace WaveOptions {

// The options, to add to the parser.
QList<QCommandLineOption> options();

// The options' values into the graph's options, for the graph of the function. On a bad value,
// false with the one line that says why; a wave without --graph is a mistake too.
bool read(const QCommandLineParser &parser, bool graph, Function chosen,
          GraphOptions *options, QString *message);

} // namespace WaveOptions
