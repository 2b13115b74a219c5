#pragma once

#include <QRgb>
#include <QtGlobal>

// Colours are packed with red in the low byte and blue in the high byte: 0x0000FF is red.
constexpr QRgb packedToRgb(quint32 packed)
{
    return qRgb(int(packed & 0xFF), int((packed >> 8) & 0xFF), int((packed >> 16) & 0xFF));
}
