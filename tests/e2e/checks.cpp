/*
 * Builds the screenshot checks that several journeys share, each giving a list of problems that is
 * empty when the screenshot passes. showsConstruction and showsGuides copy their arguments into a
 * lambda that becomes a Check and is read later. noGuides, labelsBlank and labelsShowDigits are
 * passed as checks directly. The two label checks take a screenshot of the whole values frame and
 * cut each label's place out of it.
 */
#include "checks.h"

using namespace Layout;

namespace {

struct ValueLabel {
    const char *name;
    Twips place;
};
// The names only label the messages. The places are relative to the values frame, so the image
// given must be a grab of kValuesFrame.
const ValueLabel kValueLabels[] = {
    {"sin label", kSineValue},
    {"cos label", kCosineValue},
    {"tan label", kTangentValue},
};

} // namespace

Check showsConstruction(Screenshot::Function function, int angle)
{
    return [=](const QImage &area) { return Screenshot::constructionProblems(area, function, angle); };
}

Check showsGuides(QPoint pointer, bool horizontal, bool vertical)
{
    return [=](const QImage &area) {
        return Screenshot::guideProblems(area, pointer, horizontal, vertical);
    };
}

QStringList noGuides(const QImage &area)
{
    const int green = Screenshot::Area(area).count(Screenshot::kGuide);
    if (green == 0)
        return {};
    return {QStringLiteral("%1 pixels of the guide colour %2 remain")
                .arg(green)
                .arg(Screenshot::describe(Screenshot::kGuide))};
}

QStringList labelsBlank(const QImage &frame)
{
    QStringList problems;
    for (const ValueLabel &label : kValueLabels)
        problems << Screenshot::plainProblems(frame.copy(pixels(label.place)), Screenshot::kBlack,
                                           QString::fromLatin1(label.name));
    return problems;
}

QStringList labelsShowDigits(const QImage &frame)
{
    QStringList problems;
    for (const ValueLabel &label : kValueLabels) {
        const Screenshot::Ink ink = Screenshot::inkOf(frame.copy(pixels(label.place)), Screenshot::kGreen);
        // Three stray green pixels, for example, fall below kLeastInk (8) and are reported as no
        // digits.
        if (ink.pixels < kLeastInk)
            problems << QStringLiteral("%1 has %2 pixels of %3, no digits")
                            .arg(QString::fromLatin1(label.name))
                            .arg(ink.pixels)
                            .arg(Screenshot::describe(Screenshot::kGreen));
    }
    return problems;
}
