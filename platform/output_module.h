#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class OutputDevices;

// The output module (print, PDF and SVG), loaded the first time one of its devices is asked
// for and kept loaded until the program ends. It is looked for, in turn, in the folder
// AMBERLIN_OUTPUT_DIR names (the tests' build tree), in the library folder the program is
// installed beside (bin/../lib/amberlin), and beside the program itself (the build tree).
class OutputModule
{
    Q_DECLARE_TR_FUNCTIONS(OutputModule)

public:
    // The module's devices, loaded now if they were not yet; nothing when it is missing or
    // cannot be loaded, and then, in whyNot, a sentence for the user that names the file.
    static OutputDevices *devices(QString *whyNot = nullptr);
    // Whether an earlier call has loaded it.
    static bool isLoaded();
    // The folders looked in, in order.
    static QStringList folders();
    // The module's file name, as built.
    static QString fileName();
};
