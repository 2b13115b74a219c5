#include "window_placement.h"

#include <QSettings>

#include <memory>

namespace {

const QString kGeometryKey = QStringLiteral("window/geometry");
const QString kScreenKey = QStringLiteral("window/screen");
const QString kStateKey = QStringLiteral("window/state");

const QString kNormal = QStringLiteral("normal");
const QString kMaximised = QStringLiteral("maximised");
const QString kFullScreen = QStringLiteral("fullScreen");

std::unique_ptr<QSettings> openSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Amberlin"), QStringLiteral("amberlin"));
}

} // namespace

std::optional<WindowPlacement> WindowPlacement::load()
{
    const std::unique_ptr<QSettings> stored = openSettings();
    const QVariant geometry = stored->value(kGeometryKey);
    if (geometry.typeId() != QMetaType::QRect || !geometry.toRect().isValid())
        return std::nullopt;
    WindowPlacement placement;
    placement.geometry = geometry.toRect();
    placement.screen = stored->value(kScreenKey).toString();
    const QString state = stored->value(kStateKey).toString();
    if (state == kMaximised)
        placement.state = State::Maximised;
    else if (state == kFullScreen)
        placement.state = State::FullScreen;
    return placement;
}

void WindowPlacement::save() const
{
    const std::unique_ptr<QSettings> stored = openSettings();
    stored->setValue(kGeometryKey, geometry);
    stored->setValue(kScreenKey, screen);
    switch (state) {
    case State::Normal: stored->setValue(kStateKey, kNormal); break;
    case State::Maximised: stored->setValue(kStateKey, kMaximised); break;
    case State::FullScreen: stored->setValue(kStateKey, kFullScreen); break;
    }
    stored->sync();
}

std::optional<QRect> WindowPlacement::fittingGeometry(const QList<Screen> &screens,
                                                      QSize minimum) const
{
    if (geometry.width() < minimum.width() || geometry.height() < minimum.height())
        return std::nullopt;
    for (const Screen &candidate : screens) {
        if (candidate.name == screen)
            return candidate.available.contains(geometry) ? std::optional(geometry)
                                                          : std::nullopt;
    }
    return std::nullopt;
}
