#pragma once

#include <QFont>

enum class GothicFace {
    Monospaced,   // "ＭＳ ゴシック"
    Proportional, // "ＭＳ Ｐゴシック"
};

// The Japanese Gothic face at a size in points, falling back to the IPA faces where the
// Windows ones are missing.
QFont gothicFont(GothicFace face, double points, bool bold = false, bool italic = false);
