#include "display_check.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool isSet(const char *value)
{
    return value && *value;
}

} // namespace

bool DisplayCheck::displayFound(const char *platform, const char *x11Display,
                                const char *waylandDisplay)
{
    return isSet(platform) || isSet(x11Display) || isSet(waylandDisplay);
}

bool DisplayCheck::checkDisplay()
{
    if (displayFound(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                     std::getenv("WAYLAND_DISPLAY")))
        return true;
    std::fputs(kNoDisplayMessage, stderr);
    return false;
}
