/*
 * Reads and writes the choices file as INI text. readValues() turns the file into a key-to-bytes
 * map. It tells an absent file (empty map, no reason) from an unreadable or malformed one (empty
 * map with a reason). restore() applies only the labels and bold keys to the Lesson. angleSet()
 * and worksheetFolder() reread the file on each call. save() builds the whole text and replaces
 * the file through QSaveFile, reporting failures with tell().
 */
#include "saved_choices.h"

#include "lesson/lesson.h"
#include "platform/ini_text.h"
#include "platform/settings_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace {

const QString kLabelsKey = QStringLiteral("figure/labels");
const QString kBoldKey = QStringLiteral("figure/bold");

// Anything but true and false says nothing.
std::optional<bool> yesOrNo(const QByteArray &value)
{
    // Only the exact words true and false count, so "True" or "1" leaves the lesson's setting as
    // it is.
    const QString text = IniText::text(value).value_or(QString());
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return std::nullopt;
}
const QString kAnglesKey = QStringLiteral("practice/angles");
const QString kWorksheetFolderKey = QStringLiteral("worksheet/folder");

// A null stream makes this silent. The flush puts each line out at once, and the text goes through
// the local 8-bit encoding.
void tell(std::FILE *errors, const QString &line)
{
    if (!errors)
        return;
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), errors);
    std::fflush(errors);
}

// The file's keys and values; of a key written twice by hand the last holds.
QHash<QString, QByteArray> readValues(const QString &file, QString *why)
{
    const SettingsFiles::Contents contents = SettingsFiles::read(file);
    if (contents.state == SettingsFiles::Contents::State::Unreadable) {
        *why = contents.why;
        return {};
    }
    QHash<QString, QByteArray> values;
    // An absent file is not an error: the empty map leaves every choice at its start value.
    if (contents.state == SettingsFiles::Contents::State::Absent)
        return values;
    const IniText ini(contents.bytes);
    if (!ini.fault().isEmpty()) {
        *why = ini.fault();
        return {};
    }
    for (const IniText::Entry &entry : ini.entries())
        values.insert(entry.key, entry.value);
    return values;
}

} // namespace

namespace SavedChoices {

std::optional<AngleSet> angleSet()
{
    QString why;
    const QHash<QString, QByteArray> values = readValues(SettingsFiles::choicesFile(), &why);
    return AngleSets::named(IniText::text(values.value(kAnglesKey)).value_or(QString()));
}

QString worksheetFolder()
{
    QString why;
    const QHash<QString, QByteArray> values = readValues(SettingsFiles::choicesFile(), &why);
    return IniText::text(values.value(kWorksheetFolderKey)).value_or(QString());
}

void restore(Lesson &lesson, std::FILE *errors)
{
    const QString file = SettingsFiles::choicesFile();
    const auto asAtStart = [&file](const QString &why) {
        //: %1 is the file, %2 what is wrong with it; the figure starts without its labels.
        return QCoreApplication::translate("SavedChoices",
                                           "amberlin: %1: %2。ラベルは表示しないで始めます")
            .arg(QDir::toNativeSeparators(file), why);
    };
    QString why;
    const QHash<QString, QByteArray> values = readValues(file, &why);
    // Any reason stops the restore before either setting is touched, so a faulty file changes
    // nothing in the lesson.
    if (!why.isEmpty()) {
        tell(errors, asAtStart(why));
        return;
    }
    if (const std::optional<bool> labels = yesOrNo(values.value(kLabelsKey)))
        lesson.setLabelsShown(*labels);
    if (const std::optional<bool> bold = yesOrNo(values.value(kBoldKey)))
        lesson.setBoldLines(*bold);
}

bool save(const Lesson &lesson, std::FILE *errors, std::optional<AngleSet> angles,
          const QString &worksheetFolder)
{
    const QString file = SettingsFiles::choicesFile();
    // With labels shown, bold off and neither angles nor folder, the whole text is
    // "[figure]\nlabels=true\nbold=false\n".
    QByteArray text =
        QByteArray("[figure]\nlabels=") + (lesson.labelsShown() ? "true" : "false") + '\n';
    text += QByteArray("bold=") + (lesson.boldLines() ? "true" : "false") + '\n';
    if (angles)
        text += "\n[practice]\nangles=" + AngleSets::word(*angles).toLatin1() + '\n';
    if (!worksheetFolder.isEmpty())
        text += "\n[worksheet]\nfolder=" + IniText::quoted(worksheetFolder) + '\n';
    const QString nativeFile = QDir::toNativeSeparators(file);
    // mkpath creates any missing parent folders and succeeds when they already exist.
    if (!QDir().mkpath(QFileInfo(file).path())) {
        tell(errors, QCoreApplication::translate("SavedChoices",
                                                 "amberlin: %1: フォルダーを作れません。"
                                                 "ラベルを表示するかどうかは記録されません")
                         .arg(nativeFile));
        return false;
    }
    // A new file takes the old one's place: nothing that stood there is opened or left half
    // written.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        //: %1 is the file, %2 the system's reason.
        tell(errors, QCoreApplication::translate("SavedChoices",
                                                 "amberlin: %1: 書き込めません（%2）。"
                                                 "ラベルを表示するかどうかは記録されません")
                         .arg(nativeFile, out.errorString()));
        return false;
    }
    return true;
}

} // namespace SavedChoices
