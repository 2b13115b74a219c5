#include "saved_choices.h"

#include "lesson/lesson.h"
#include "platform/ini_text.h"
#include "platform/settings_files.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace {

const QString kLabelsKey = QStringLiteral("figure/labels");

void tell(std::FILE *errors, const QString &file, const QString &what)
{
    if (!errors)
        return;
    const QString line =
        QStringLiteral("amberlin: %1: %2\n").arg(QDir::toNativeSeparators(file), what);
    std::fputs(line.toLocal8Bit().constData(), errors);
    std::fflush(errors);
}

} // namespace

namespace SavedChoices {

void restore(Lesson &lesson, std::FILE *errors)
{
    const QString file = SettingsFiles::choicesFile();
    const QString asAtStart = QStringLiteral("; the labels are off");
    const SettingsFiles::Contents contents = SettingsFiles::read(file);
    if (contents.state == SettingsFiles::Contents::State::Absent)
        return;
    if (contents.state == SettingsFiles::Contents::State::Unreadable) {
        tell(errors, file, contents.why + asAtStart);
        return;
    }
    const IniText ini(contents.bytes);
    if (!ini.fault().isEmpty()) {
        tell(errors, file, ini.fault() + asAtStart);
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
    const QString notKept = QStringLiteral("; the choice of labels is not kept");
    if (!QDir().mkpath(QFileInfo(file).path())) {
        tell(errors, file, QStringLiteral("its folder cannot be made") + notKept);
        return false;
    }
    // A new file takes the old one's place: nothing that stood there is opened or left half
    // written.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        tell(errors, file,
             QStringLiteral("cannot be written (%1)").arg(out.errorString()) + notKept);
        return false;
    }
    return true;
}

} // namespace SavedChoices
