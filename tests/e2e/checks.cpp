#include "checks.h"

using namespace Layout;

namespace {

struct ValueLabel {
    const char *name;
    Twips place;
};
const ValueLabel kValueLabels[] = {
    {"sin label", kSineValue},
    {"cos label", kCosineValue},
    {"tan label", kTangentValue},
};

} // namespace

Check showsConstruction(Picture::Function function, int angle)
{
    return [=](const QImage &area) { return Picture::constructionProblems(area, function, angle); };
}

Check showsGuides(QPoint pointer, bool horizontal, bool vertical)
{
    return [=](const QImage &area) {
        return Picture::guideProblems(area, pointer, horizontal, vertical);
    };
}

QStringList noGuides(const QImage &area)
{
    const int green = Picture::Area(area).count(Picture::kGuide);
    if (green == 0)
        return {};
    return {QStringLiteral("%1 pixels of the guide colour %2 remain")
                .arg(green)
                .arg(Picture::describe(Picture::kGuide))};
}

QStringList labelsBlank(const QImage &frame)
{
    QStringList problems;
    for (const ValueLabel &label : kValueLabels)
        problems << Picture::plainProblems(frame.copy(pixels(label.place)), Picture::kBlack,
                                           QString::fromLatin1(label.name));
    return problems;
}

QStringList labelsShowDigits(const QImage &frame)
{
    QStringList problems;
    for (const ValueLabel &label : kValueLabels) {
        const Picture::Ink ink = Picture::inkOf(frame.copy(pixels(label.place)), Picture::kGreen);
        if (ink.pixels < kLeastInk)
            problems << QStringLiteral("%1 has %2 pixels of %3, no digits")
                            .arg(QString::fromLatin1(label.name))
                            .arg(ink.pixels)
                            .arg(Picture::describe(Picture::kGreen));
    }
    return problems;
}
