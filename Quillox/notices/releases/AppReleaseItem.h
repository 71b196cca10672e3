// One release note: a title, a description and, optionally, something to look at.
#pragma once

#include <QStringList>

#include <optional>

namespace quillox {

struct AppReleaseMediaPresentation {
    enum class ScalingMode { fit, fill };

    /// A ratio, when given, must be above zero.
    explicit AppReleaseMediaPresentation(std::optional<double> aspectRatio = {},
                                         ScalingMode scalingMode = ScalingMode::fit);

    /// Width over height. Without one the presenting view decides.
    std::optional<double> aspectRatio;
    ScalingMode scalingMode;

    bool operator==(const AppReleaseMediaPresentation&) const = default;
};

struct AppReleaseItem {
    struct Media {
        enum class Kind { systemImage, image, video };

        static Media systemImage(QString name) { return {Kind::systemImage, std::move(name)}; }
        static Media image(QString name) { return {Kind::image, std::move(name)}; }
        static Media video(QString name) { return {Kind::video, std::move(name)}; }

        Kind kind;
        /// A symbol's name, or that of a file in the media bundle without its extension.
        QString name;

        bool operator==(const Media&) const = default;
    };

    /// Without an id, one is derived from the keys and the media.
    AppReleaseItem(const std::optional<QString>& id, QString titleKey, QString descriptionKey,
                   std::optional<Media> media = {},
                   AppReleaseMediaPresentation mediaPresentation = AppReleaseMediaPresentation());

    QStringList localizationKeys() const { return {titleKey, descriptionKey}; }

    QString id;
    QString titleKey;
    QString descriptionKey;
    std::optional<Media> media;
    AppReleaseMediaPresentation mediaPresentation;

    bool operator==(const AppReleaseItem&) const = default;
};

} // namespace quillox
