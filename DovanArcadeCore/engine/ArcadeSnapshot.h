// Everything needed to continue a game later, and its form on disk.
#pragma once

#include <QString>

#include <optional>

namespace dovan {

struct ArcadeSnapshot {
    QString gameID;
    QString cartridgeID;
    QString coreVersion;
    /// The whole machine. Good only for the same cartridge image and emulator.
    QByteArray state;
    /// What the game saves by itself. Kept apart, so that it outlives a state which can no longer be used.
    QByteArray battery;

    /// Nothing when a key is missing or of the wrong type.
    static std::optional<ArcadeSnapshot> fromJson(const QByteArray& json);
    /// Compact, with the keys in the fields' order and "/" written as "\/".
    QByteArray toJson() const;

    bool operator==(const ArcadeSnapshot&) const = default;
};

} // namespace dovan
