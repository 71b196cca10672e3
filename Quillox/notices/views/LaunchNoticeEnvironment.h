// What a host gives every launch notice: where its texts and media are, and how it should look.
#pragma once

#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/notices/views/QuilloxLaunchNoticeStyle.h"

#include <QString>

#include <functional>

namespace quillox {

struct LaunchNoticeEnvironment {
    /// The text for a key of an announcement or release note; the key itself when there is none.
    std::function<QString(const QString& key)> localizationBundle = [](const QString& key) { return key; };
    /// The folder that holds the release notes' images (PNG, JPEG, SVG) and videos (MP4, WebM).
    QString mediaBundle;
    QuilloxDesignTokens tokens;
    QuilloxLaunchNoticeStyle style;
};

} // namespace quillox
