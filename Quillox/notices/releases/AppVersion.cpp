/*
 * Reads the version and build from the build information or from JSON, and writes them back to
 * JSON under the same two keys.
 */
#include "Quillox/notices/releases/AppVersion.h"

#include "Platform/resources/BuildInfo.h"

namespace quillox {
namespace {
constexpr QLatin1String marketingVersionKey("marketingVersion");
constexpr QLatin1String buildNumberKey("buildNumber");
} // namespace

AppVersion AppVersion::fromBundle(const platform::BuildInfo& bundle)
{
    return {bundle.value("version").toString("0.0.0"), bundle.value("build").toString("0")};
}

std::optional<AppVersion> AppVersion::fromJson(const QJsonObject& json)
{
    // Checked first because toString() turns a missing or non-text value into an empty string: a
    // build number stored as the number 45 gives nothing, not a blank build.
    if (!json[marketingVersionKey].isString() || !json[buildNumberKey].isString())
        return std::nullopt;
    return AppVersion{json[marketingVersionKey].toString(), json[buildNumberKey].toString()};
}

QJsonObject AppVersion::toJson() const
{
    return {{marketingVersionKey, marketingVersion}, {buildNumberKey, buildNumber}};
}

} // namespace quillox
