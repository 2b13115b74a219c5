#include "exact_value.h"

#include "trig/value_format.h"

namespace ExactValue {

namespace {

constexpr int kStep = 15;
constexpr int kTurn = 360;

struct Row
{
    const char16_t *sine;
    const char16_t *cosine;
    const char16_t *tangent; // nullptr where the tangent is undefined
};

// One row per 15 degrees of a turn, from 0.
constexpr Row kTable[kTurn / kStep] = {
    {u"0", u"1", u"0"},
    {u"(√6−√2)/4", u"(√6+√2)/4", u"2−√3"},
    {u"1/2", u"√3/2", u"√3/3"},
    {u"√2/2", u"√2/2", u"1"},
    {u"√3/2", u"1/2", u"√3"},
    {u"(√6+√2)/4", u"(√6−√2)/4", u"2+√3"},
    {u"1", u"0", nullptr},
    {u"(√6+√2)/4", u"(√2−√6)/4", u"−2−√3"},
    {u"√3/2", u"−1/2", u"−√3"},
    {u"√2/2", u"−√2/2", u"−1"},
    {u"1/2", u"−√3/2", u"−√3/3"},
    {u"(√6−√2)/4", u"−(√6+√2)/4", u"−2+√3"},
    {u"0", u"−1", u"0"},
    {u"(√2−√6)/4", u"−(√6+√2)/4", u"2−√3"},
    {u"−1/2", u"−√3/2", u"√3/3"},
    {u"−√2/2", u"−√2/2", u"1"},
    {u"−√3/2", u"−1/2", u"√3"},
    {u"−(√6+√2)/4", u"(√2−√6)/4", u"2+√3"},
    {u"−1", u"0", nullptr},
    {u"−(√6+√2)/4", u"(√6−√2)/4", u"−2−√3"},
    {u"−√3/2", u"1/2", u"−√3"},
    {u"−√2/2", u"√2/2", u"−1"},
    {u"−1/2", u"√3/2", u"−√3/3"},
    {u"(√2−√6)/4", u"(√6+√2)/4", u"−2+√3"},
};

} // namespace

std::optional<Forms> forms(qint16 angle)
{
    // In int, with the remainder brought to 0..359 also for negative angles.
    const int inTurn = (int(angle) % kTurn + kTurn) % kTurn;
    if (inTurn % kStep != 0)
        return std::nullopt;
    const Row &row = kTable[inTurn / kStep];
    return Forms{QString::fromUtf16(row.sine), QString::fromUtf16(row.cosine),
                 row.tangent ? QString::fromUtf16(row.tangent) : kUndefinedValue.toString()};
}

} // namespace ExactValue
