#include "display_check.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

bool isSet(const char *value)
{
    return value && *value;
}

// Standard error's own descriptor while it is held back in a temporary file.
int g_standardError = -1;
std::FILE *g_heldBack = nullptr;
QtMessageHandler g_previousHandler = nullptr;

void restoreStandardError()
{
    std::fflush(stderr);
    if (g_standardError < 0)
        return;
    ::dup2(g_standardError, STDERR_FILENO);
    ::close(g_standardError);
    g_standardError = -1;
}

void watchMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        restoreStandardError();
        std::fputs(DisplayCheck::kDisplayNotOpenedMessage, stderr);
        // Nothing has been made that needs ending, and the half-made application must not be.
        std::_Exit(1);
    }
    g_previousHandler(type, context, message);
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

void DisplayCheck::watchPlatformStart()
{
    g_previousHandler = qInstallMessageHandler(watchMessages);
    std::fflush(stderr);
    // The libraries under the toolkit (libwayland, xcb) write to the descriptor themselves,
    // so it is the descriptor that is held back, not only Qt's messages.
    g_heldBack = std::tmpfile();
    if (!g_heldBack)
        return;
    g_standardError = ::dup(STDERR_FILENO);
    if (g_standardError >= 0 && ::dup2(::fileno(g_heldBack), STDERR_FILENO) < 0) {
        ::close(g_standardError);
        g_standardError = -1;
    }
}

void DisplayCheck::endPlatformWatch()
{
    qInstallMessageHandler(g_previousHandler);
    restoreStandardError();
    if (!g_heldBack)
        return;
    std::rewind(g_heldBack);
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, g_heldBack))
        std::fwrite(buffer, 1, read, stderr);
    std::fclose(g_heldBack);
    g_heldBack = nullptr;
}
