// The version and build of the running application.
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace platform {
class BuildInfo;
}

namespace quillox {

struct AppVersion {
    QString marketingVersion;
    QString buildNumber;

    /// What the build does not say counts as version 0.0.0, build 0.
    static AppVersion fromBundle(const platform::BuildInfo& bundle);
    /// Nothing unless both fields are there as texts.
    static std::optional<AppVersion> fromJson(const QJsonObject& json);
    QJsonObject toJson() const;

    /// Such as "2.3.0 (45)".
    QString releaseKey() const { return marketingVersion + " (" + buildNumber + ')'; }

    bool operator==(const AppVersion&) const = default;
};

} // namespace quillox
