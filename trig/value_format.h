#pragma once

#include <QString>

// A value as the readout shows it: at least one digit before the point, exactly four after,
// a leading minus for negative values, and never "-0.0000".
QString formatValue(double value);
