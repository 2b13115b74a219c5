// libFuzzer target for reading the graph's parameter boxes: ParameterText::read on arbitrary
// bytes, taken once as UTF-8 and once as UTF-16 (little-endian code units, so that full-width
// forms and the Japanese keyboard's minus signs are reached directly), with and without pi.
//
// Besides what AddressSanitizer and UndefinedBehaviorSanitizer catch, each input is checked
// against what the reader promises: a value is finite; allowing an angle changes nothing for a
// text that names no unit of one; a text that names a unit (π, rad, °) is refused where no
// angle is allowed, and read as AngleText::unitDegrees reads it where one is; a refused value leaves the wave unchanged and an
// accepted one gives a formula. The first bytes also make a fraction, whose text as the
// formula writes it reads back as the same number.

#include "fuzz_input.h"
#include "plot/wave.h"
#include "plot/wave_text.h"
#include "trig/parameter_text.h"
#include "trig/angle_text.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>

namespace {

[[noreturn]] void fail(const char *what, QStringView text, double got, double expected)
{
    std::fprintf(stderr,
                 "parameter text invariant broken: %s\n  got %.17g, expected %.17g\n  text: %s\n",
                 what, got, expected, text.toString().toUtf8().toHex(' ').constData());
    std::abort();
}

void check(const QString &text)
{
    const std::optional<double> plain = ParameterText::read(text, false);
    const std::optional<double> withPi = ParameterText::read(text, true);
    for (const std::optional<double> &value : {plain, withPi}) {
        if (value && !std::isfinite(*value))
            fail("a value is not finite", text, *value, 0);
    }
    if (AngleText::namesUnit(text)) {
        if (plain)
            fail("an angle read where it is not allowed", text, *plain, 0);
        const std::optional<double> degrees = AngleText::unitDegrees(text);
        if (degrees.has_value() != withPi.has_value())
            fail("an angle read unlike AngleText::unitDegrees", text, withPi ? *withPi : NAN,
                 degrees ? *degrees : NAN);
        if (withPi) {
            const double product = *degrees * std::numbers::pi;
            const double radians = std::isfinite(product) ? product / 180.0
                                                          : *degrees / 180.0 * std::numbers::pi;
            if (*withPi != radians)
                fail("pi read to another value", text, *withPi, radians);
        }
    } else if (plain.has_value() != withPi.has_value() || (plain && *plain != *withPi)) {
        fail("allowing an angle changes a text without a unit", text, withPi ? *withPi : NAN,
             plain ? *plain : NAN);
    }

    // Each parameter takes the value or keeps its old one, and the formula is made either way.
    if (withPi) {
        for (Wave::Parameter parameter : {Wave::Parameter::A, Wave::Parameter::B,
                                          Wave::Parameter::C, Wave::Parameter::D}) {
            Wave wave{2, 3, 1, -1};
            if (Wave::check(parameter, *withPi) == Wave::Verdict::Accepted)
                wave.set(parameter, *withPi);
            if (WaveText::formula(Function::Tangent, wave).isEmpty())
                fail("no formula", text, wave.get(parameter), *withPi);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    check(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    check(fromUtf16Bytes(data, size));

    if (size >= 3) {
        const auto numerator = int16_t(data[0] | (data[1] << 8));
        const int denominator = 1 + data[2] % 12;
        const double value = double(numerator) / denominator;
        const QString written = WaveText::number(value);
        const std::optional<double> back = ParameterText::read(written, false);
        if (!back || *back != value)
            fail("number() does not read back", written, back ? *back : NAN, value);
    }
    return 0;
}
