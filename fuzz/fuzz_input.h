#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzzer's bytes read as UTF-16, two to a character, so that every character a text box
// can hold (lone surrogates too) reaches the reader, not only what valid UTF-8 spells.
inline QString fromUtf16Bytes(const uint8_t *data, size_t size)
{
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t k = 0; k < size / 2; ++k)
        text[qsizetype(k)] = QChar(char16_t(data[2 * k] | (data[2 * k + 1] << 8)));
    return text;
}
