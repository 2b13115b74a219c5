#pragma once

#include <QString>
#include <QStringView>

// What the readout shows where a value is undefined (the tangent at 90 and 270 degrees).
inline constexpr QStringView kUndefinedValue = u"××";

// A value as the readout shows it: at least one digit before the point, exactly four after,
// a leading minus for negative values, and never "-0.0000".
QString formatValue(double value);
