/*
 * Finds the output module's file in the search folders, loads it as a Qt plugin and keeps its
 * devices in a file-wide pointer for the rest of the run. Later devices() calls return that
 * pointer at once; a failed load keeps nothing, so the next call searches again.
 */
#include "output_module.h"

#include "output_devices.h"

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

// Set only by a successful load, and never cleared.
OutputDevices *g_devices = nullptr;

} // namespace

QString OutputModule::fileName()
{
    return QStringLiteral(AMBERLIN_OUTPUT_FILE);
}

QStringList OutputModule::folders()
{
    QStringList list;
    const QString named = qEnvironmentVariable("AMBERLIN_OUTPUT_DIR");
    if (!named.isEmpty())
        list << named;
    const QString program = QCoreApplication::applicationDirPath();
    list << QDir::cleanPath(program + QLatin1Char('/')
                            + QStringLiteral(AMBERLIN_OUTPUT_RELATIVE_DIR))
         << program;
    return list;
}

bool OutputModule::isLoaded()
{
    return g_devices != nullptr;
}

OutputDevices *OutputModule::devices(QString *whyNot)
{
    if (g_devices)
        return g_devices;
    const auto fail = [whyNot](const QString &why) -> OutputDevices * {
        if (whyNot)
            *whyNot = why;
        return nullptr;
    };
    QString path;
    // The first folder holding a file of that name wins; later folders are not looked in.
    for (const QString &folder : folders()) {
        const QFileInfo candidate(QDir(folder), fileName());
        if (candidate.isFile()) {
            path = candidate.absoluteFilePath();
            break;
        }
    }
    if (path.isEmpty()) {
        //: %1 is the module's file name
        return fail(tr("印刷・PDF・SVG の部品 %1 が見つかりません。").arg(fileName()));
    }
    // The loader is let go of, but the module stays loaded: Qt unloads a plugin only when
    // asked to.
    QPluginLoader loader(path);
    QObject *instance = loader.instance();
    auto *devices = qobject_cast<OutputDevices *>(instance);
    // A null instance means the load itself failed, and the loader's error string gives the
    // reason; a non-null one that does not cast is a plugin of another interface.
    if (!devices) {
        //: %1 is the module's path, %2 the system's reason
        return fail(tr("印刷・PDF・SVG の部品 %1 を読み込めません: %2")
                        .arg(QDir::toNativeSeparators(path),
                             instance ? tr("部品の種類が違います") : loader.errorString()));
    }
    g_devices = devices;
    return g_devices;
}
