/*
 * Reads and writes the main window's last placement as a short INI text: a [window] group holding
 * the geometry in QSettings' @Rect(x y width height) form, the screen's name and a state word.
 * load goes through SettingsFiles::read and IniText. An absent file is passed over in silence, and
 * an unreadable or malformed one costs one line on the error stream. It returns nothing unless the
 * geometry parses into a valid rectangle. save builds the same text itself and commits it through
 * QSaveFile, and fittingGeometry checks a loaded placement against the screens there are now.
 */
#include "window_placement.h"

#include "platform/ini_text.h"
#include "platform/settings_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Keys as load looks them up, the group and the name joined by a slash; save writes the same three
// under [window].
const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kScreenKey = QStringLiteral("window/screen");
const QString kStateKey = QStringLiteral("window/state");

// The state words; load reads any other word, or none, as Normal.
const QString kNormal = QStringLiteral("normal");
const QString kMaximised = QStringLiteral("maximised");
const QString kFullScreen = QStringLiteral("fullScreen");

// A null stream makes every report silent. The flush puts the line out at once.
void tell(std::FILE *errors, const QString &line)
{
    if (!errors)
        return;
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), errors);
    std::fflush(errors);
}

// "@Rect(x y width height)", the form QSettings gives a rectangle.
std::optional<QRect> rectangle(const QString &text)
{
    // "@Rect(10 20 800 600)" splits into four numbers and gives QRect(10, 20, 800, 600). "@Rect(10
    // 20 800)" has three parts and gives nothing, and a doubled space leaves an empty part that
    // toInt refuses.
    const QString prefix = QStringLiteral("@Rect(");
    if (!text.startsWith(prefix) || !text.endsWith(QLatin1Char(')')))
        return std::nullopt;
    const QStringList parts = text.sliced(prefix.size()).chopped(1).split(QLatin1Char(' '));
    if (parts.size() != 4)
        return std::nullopt;
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts.at(i).toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

} // namespace

std::optional<WindowPlacement> WindowPlacement::load(std::FILE *errors)
{
    const QString file = SettingsFiles::placementFile();
    const auto opensAtFirst = [&file](const QString &why) {
        //: %1 is the file, %2 what is wrong with it.
        return QCoreApplication::translate(
                   "WindowPlacement",
                   "amberlin: %1: %2。ウィンドウは最初の大きさと位置で開きます")
            .arg(QDir::toNativeSeparators(file), why);
    };
    const SettingsFiles::Contents contents = SettingsFiles::read(file);
    // A missing file is the first run, so nothing is reported.
    if (contents.state == SettingsFiles::Contents::State::Absent)
        return std::nullopt;
    if (contents.state == SettingsFiles::Contents::State::Unreadable) {
        tell(errors, opensAtFirst(contents.why));
        return std::nullopt;
    }
    const IniText ini(contents.bytes);
    if (!ini.fault().isEmpty()) {
        tell(errors, opensAtFirst(ini.fault()));
        return std::nullopt;
    }
    // The program writes each key once; of a key written twice by hand the last holds.
    QHash<QString, QByteArray> values;
    for (const IniText::Entry &entry : ini.entries())
        values.insert(entry.key, entry.value);
    const std::optional<QRect> geometry =
        rectangle(IniText::unescaped(values.value(kGeometryKey)).value_or(QString()));
    // A rectangle whose width or height is zero or less is dropped silently, as is text that is
    // not a rectangle at all.
    if (!geometry || !geometry->isValid())
        return std::nullopt;
    WindowPlacement placement;
    placement.geometry = *geometry;
    // A missing screen name is kept empty, and fittingGeometry then matches it only against a
    // screen of that name.
    placement.screen = IniText::text(values.value(kScreenKey)).value_or(QString());
    const QString state = IniText::text(values.value(kStateKey)).value_or(QString());
    if (state == kMaximised)
        placement.state = State::Maximised;
    else if (state == kFullScreen)
        placement.state = State::FullScreen;
    return placement;
}

bool WindowPlacement::save(std::FILE *errors) const
{
    const QString file = SettingsFiles::placementFile();
    QString stateText = kNormal;
    if (state == State::Maximised)
        stateText = kMaximised;
    else if (state == State::FullScreen)
        stateText = kFullScreen;
    // For geometry (100, 50, 800, 600) maximised this gives "[window]\ngeometry=@Rect(100 50 800
    // 600)\nscreen=…\nstate=maximised\n". Only the screen's name goes through IniText::quoted.
    const QByteArray text = "[window]\ngeometry=@Rect("
                            + QByteArray::number(geometry.x()) + ' ' + QByteArray::number(geometry.y())
                            + ' ' + QByteArray::number(geometry.width()) + ' '
                            + QByteArray::number(geometry.height()) + ")\nscreen="
                            + IniText::quoted(screen) + "\nstate=" + stateText.toLatin1() + '\n';
    // Written whole into a new file that then takes the old one's place, so that nothing that
    // stood there (a FIFO, a file half written) is opened or left half written.
    const QString nativeFile = QDir::toNativeSeparators(file);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(file).path())) {
        tell(errors, QCoreApplication::translate("WindowPlacement",
                                                 "amberlin: %1: フォルダーを作れません。"
                                                 "ウィンドウの位置は記録されません")
                         .arg(nativeFile));
        return false;
    }
    QSaveFile out(file);
    // All three steps must succeed. Without commit, QSaveFile discards what it wrote, and the old
    // file stays as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        //: %1 is the file, %2 the system's reason.
        tell(errors, QCoreApplication::translate("WindowPlacement",
                                                 "amberlin: %1: 書き込めません（%2）。"
                                                 "ウィンドウの位置は記録されません")
                         .arg(nativeFile, out.errorString()));
        return false;
    }
    return true;
}

std::optional<QRect> WindowPlacement::fittingGeometry(const QList<Screen> &screens,
                                                      QSize minimum) const
{
    // The size is checked before any screen, so a placement smaller than the window's minimum is
    // never used.
    if (geometry.width() < minimum.width() || geometry.height() < minimum.height())
        return std::nullopt;
    // The screen is found by name, and the first match decides. contains requires the whole
    // rectangle inside the available area: with 1920×1040 available, a geometry at x 100 that is
    // 1900 wide overruns it and gives nothing.
    for (const Screen &candidate : screens) {
        if (candidate.name == screen)
            return candidate.available.contains(geometry) ? std::optional(geometry)
                                                          : std::nullopt;
    }
    return std::nullopt;
}
