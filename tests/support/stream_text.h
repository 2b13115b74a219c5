#pragma once

#include <QString>

#include <cstdio>

// What a program wrote to a temporary stream in place of standard error: its first kilobyte,
// read from the start.
inline QString streamText(std::FILE *stream)
{
    std::rewind(stream);
    char buffer[1024] = {};
    const size_t got = std::fread(buffer, 1, sizeof buffer - 1, stream);
    return QString::fromLocal8Bit(buffer, qsizetype(got));
}
