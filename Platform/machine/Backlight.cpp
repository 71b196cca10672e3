#include "Platform/machine/Backlight.h"

#include "Platform/bus/BusObject.h"
#include "Platform/machine/KernelFiles.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace platform {

Backlight::Backlight(QString folder)
    : m_folder(std::move(folder))
{
}

QString Backlight::device() const
{
    QStringList names = QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // A firmware interface is the last resort: the kernel offers it beside the driver that really works.
    std::stable_partition(names.begin(), names.end(), [this](const QString& name) {
        return readKernelText(m_folder + '/' + name + "/type") != "firmware";
    });
    for (const QString& name : names) {
        if (readKernelNumber(m_folder + '/' + name + "/max_brightness").value_or(0) > 0)
            return name;
    }
    return {};
}

std::optional<double> Backlight::level() const
{
    const QString name = device();
    if (name.isEmpty())
        return std::nullopt;
    const auto current = readKernelNumber(m_folder + '/' + name + "/brightness");
    const auto maximum = readKernelNumber(m_folder + '/' + name + "/max_brightness");
    if (!current || !maximum || *maximum <= 0)
        return std::nullopt;
    return std::clamp(double(*current) / double(*maximum), 0.0, 1.0);
}

QCoro::Task<bool> Backlight::setLevel(double level) const
{
    const QString name = device();
    const auto maximum = name.isEmpty() ? std::nullopt : readKernelNumber(m_folder + '/' + name + "/max_brightness");
    if (!maximum || !std::isfinite(level) || level < 0 || level > 1)
        co_return false;
    const BusObject session{Bus::system, "org.freedesktop.login1", "/org/freedesktop/login1/session/auto",
                            "org.freedesktop.login1.Session"};
    const auto value = quint32(std::lround(level * double(*maximum)));
    const QVariantList arguments{QStringLiteral("backlight"), name, QVariant::fromValue(value)};
    const QDBusMessage reply = co_await session.call("SetBrightness", arguments);
    co_return succeeded(reply);
}

} // namespace platform
