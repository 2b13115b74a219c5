#include "display_check.h"

#include <QCoreApplication>
#include <QTranslator>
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
// The line for a toolkit that gives up, made before it starts: the message handler that
// writes it must not translate, nor make anything, while the toolkit is failing.
QByteArray g_notOpenedLine;

// The program's name stays as it is typed, in either language.
constexpr char kProgram[] = "amberlin: ";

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
        std::fputs(g_notOpenedLine.constData(), stderr);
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

QByteArray DisplayCheck::message(Problem problem, Language language)
{
    const char *text =
        problem == Problem::NoDisplay
            ? QT_TRANSLATE_NOOP("DisplayCheck", "ディスプレイが見つかりません。DISPLAY も "
                                                "WAYLAND_DISPLAY も設定されていません")
            : QT_TRANSLATE_NOOP("DisplayCheck", "ディスプレイを開けません。DISPLAY、"
                                                "WAYLAND_DISPLAY、QT_QPA_PLATFORM を"
                                                "確かめてください");
    // Japanese is the source; the line stays in it should the catalogue not be read.
    QString line = QString::fromUtf8(text);
    QTranslator translator;
    if (language != Language::Japanese
        && translator.load(QStringLiteral(":/i18n/amberlin_%1.qm").arg(Languages::code(language)))) {
        const QString translated = translator.translate("DisplayCheck", text);
        if (!translated.isEmpty())
            line = translated;
    }
    return kProgram + line.toLocal8Bit() + '\n';
}

bool DisplayCheck::checkDisplay(Language language)
{
    if (displayFound(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"),
                     std::getenv("WAYLAND_DISPLAY")))
        return true;
    std::fputs(message(Problem::NoDisplay, language).constData(), stderr);
    return false;
}

void DisplayCheck::watchPlatformStart(Language language)
{
    g_notOpenedLine = message(Problem::NotOpened, language);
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
