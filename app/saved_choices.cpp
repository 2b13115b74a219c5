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

void tell(std::FILE *errors, const QString &line)
{
    if (!errors)
        return;
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), errors);
    std::fflush(errors);
}

} // namespace

namespace SavedChoices {

void restore(Lesson &lesson, std::FILE *errors)
{
    const QString file = SettingsFiles::choicesFile();
    const auto asAtStart = [&file](const QString &why) {
        //: %1 is the file, %2 what is wrong with it; the figure starts without its labels.
        return QCoreApplication::translate("SavedChoices",
                                           "amberlin: %1: %2。ラベルは表示しないで始めます")
            .arg(QDir::toNativeSeparators(file), why);
    };
    const SettingsFiles::Contents contents = SettingsFiles::read(file);
    if (contents.state == SettingsFiles::Contents::State::Absent)
        return;
    if (contents.state == SettingsFiles::Contents::State::Unreadable) {
        tell(errors, asAtStart(contents.why));
        return;
    }
    const IniText ini(contents.bytes);
    if (!ini.fault().isEmpty()) {
        tell(errors, asAtStart(ini.fault()));
        return;
    }
    // Of a key written twice by hand the last holds; anything but true and false says nothing.
    QHash<QString, QByteArray> values;
    for (const IniText::Entry &entry : ini.entries())
        values.insert(entry.key, entry.value);
    const QString labels = IniText::text(values.value(kLabelsKey)).value_or(QString());
    if (labels == QLatin1String("true"))
        lesson.setLabelsShown(true);
    else if (labels == QLatin1String("false"))
        lesson.setLabelsShown(false);
}

bool save(const Lesson &lesson, std::FILE *errors)
{
    const QString file = SettingsFiles::choicesFile();
    const QByteArray text =
        QByteArray("[figure]\nlabels=") + (lesson.labelsShown() ? "true" : "false") + '\n';
    const QString nativeFile = QDir::toNativeSeparators(file);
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
