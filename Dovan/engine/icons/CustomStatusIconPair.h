// The user's own two status icons, as they are kept in the preferences.
#pragma once

#include "Platform/preferences/PreferenceStore.h"

#include <QImage>

#include <optional>

namespace dovan {

struct CustomStatusIconPair {
    /// Nothing unless both images are stored and can be decoded.
    static std::optional<CustomStatusIconPair> loadStored(const platform::PreferenceStore& preferences);
    /// The stored pair, with an image taller than 30 points scaled to 20.
    static std::optional<CustomStatusIconPair> loadPreparedForMenuBar(const platform::PreferenceStore& preferences);
    /// On failure the pair that was stored stays.
    [[nodiscard]] static bool store(const CustomStatusIconPair& pair, platform::PreferenceStore& preferences);
    static void removeStored(platform::PreferenceStore& preferences);

    QImage inactive;
    QImage active;
};

} // namespace dovan
