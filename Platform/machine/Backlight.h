// The built-in display's backlight: read from the kernel, set through logind, which lets the session's user do so.
#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace platform {

class Backlight {
public:
    /// Normally /sys/class/backlight. The first device in name order, where firmware ones come after the rest.
    explicit Backlight(QString folder = "/sys/class/backlight");

    /// From 0 to 1. Nothing without a backlight.
    std::optional<double> level() const;
    /// False without a backlight, or when logind refuses.
    QCoro::Task<bool> setLevel(double level) const;

private:
    /// Empty when there is none.
    QString device() const;

    QString m_folder;
};

} // namespace platform
