/*
 * Reads, scales and writes the pair of images that the preferences hold as PNG bytes. The two
 * stand or fall together: loading gives nothing if one cannot be decoded, and storing encodes both
 * before it touches the preferences. Scaling happens on loading for the menu bar, so the stored
 * images keep their size.
 */
#include "Dovan/engine/icons/CustomStatusIconPair.h"

#include "Dovan/engine/settings/SettingKeys.h"

#include <QBuffer>

#include <algorithm>

namespace dovan {
namespace {

constexpr int tallestUnscaled = 30;
constexpr int menuBarHeight = 20;
/// A scaled image keeps twice the pixels, for dense screens.
constexpr int pixelRatio = 2;

// Empty for a null image as well as for failed encoding, so callers need one test.
QByteArray encoded(const QImage& image)
{
    QBuffer buffer;
    return !image.isNull() && image.save(&buffer, "PNG") ? buffer.data() : QByteArray();
}

QImage preparedForMenuBar(const QImage& image)
{
    if (image.height() <= tallestUnscaled)
        return image;
    // The width follows the height: 120 by 60 becomes 40 by 20, drawn with 80 by 40 pixels. A very
    // narrow image, such as 10 by 1000, would round to width 0 and is kept at 1.
    const QSize size(std::max(1, qRound(double(image.width()) * menuBarHeight / image.height())), menuBarHeight);
    auto scaled = image.scaled(size * pixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(pixelRatio);
    return scaled;
}

} // namespace

std::optional<CustomStatusIconPair> CustomStatusIconPair::loadStored(const platform::PreferenceStore& preferences)
{
    CustomStatusIconPair pair{QImage::fromData(preferences.bytes(keys::customImage)),
                              QImage::fromData(preferences.bytes(keys::customImageActive))};
    return pair.inactive.isNull() || pair.active.isNull() ? std::nullopt : std::optional(pair);
}

std::optional<CustomStatusIconPair>
CustomStatusIconPair::loadPreparedForMenuBar(const platform::PreferenceStore& preferences)
{
    const auto pair = loadStored(preferences);
    if (!pair)
        return std::nullopt;
    return CustomStatusIconPair{preparedForMenuBar(pair->inactive), preparedForMenuBar(pair->active)};
}

bool CustomStatusIconPair::store(const CustomStatusIconPair& pair, platform::PreferenceStore& preferences)
{
    const auto inactive = encoded(pair.inactive);
    const auto active = encoded(pair.active);
    if (inactive.isEmpty() || active.isEmpty())
        return false;

    // Taken before writing, so that a failed write can be followed by putting the old values back.
    const QVariantMap previous{{keys::customImage, preferences.value(keys::customImage)},
                               {keys::customImageActive, preferences.value(keys::customImageActive)}};
    if (preferences.setAll({{keys::customImage, inactive}, {keys::customImageActive, active}}))
        return true;
    preferences.setAll(previous);
    return false;
}

void CustomStatusIconPair::removeStored(platform::PreferenceStore& preferences)
{
    preferences.setAll({{keys::customImage, {}}, {keys::customImageActive, {}}});
}

} // namespace dovan
