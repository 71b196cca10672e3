// The presentation choices and colours of every launch notice.
#pragma once

#include "Quillox/foundation/design/Color.h"

#include <optional>

namespace quillox {

struct QuilloxLaunchNoticeStyle {
    enum class BackgroundPresentation { color, thinMaterial };
    enum class ContainerPresentation { plain, card };
    enum class ReleaseActionLayout { compact, prominent };

    BackgroundPresentation backgroundPresentation = BackgroundPresentation::color;
    ContainerPresentation releaseContainerPresentation = ContainerPresentation::plain;
    ContainerPresentation announcementContainerPresentation = ContainerPresentation::card;
    ReleaseActionLayout releaseActionLayout = ReleaseActionLayout::compact;
    bool showsReleaseCloseButton = true;

    bool hidesReleaseMediaAtAccessibilitySizes = true;
    std::optional<qreal> releaseMediaMaximumHeight;
    /// Of the height that a page has. Where both bounds are given, the smaller holds.
    std::optional<qreal> releaseMediaMaximumHeightFraction = 0.55;
    /// For symbols and videos whose item gives none.
    qreal fallbackReleaseMediaAspectRatio = 16.0 / 9;

    Color backgroundColor = Color::clear;
    Color containerColor = Color::secondary.opacity(0.08);
    Color containerBorderColor = Color::secondary.opacity(0.2);
    Color primaryTextColor = Color::primary;
    Color secondaryTextColor = Color::secondary;
    Color mediaBackgroundColor = Color::secondary.opacity(0.08);
    Color mediaBorderColor = Color::secondary.opacity(0.2);
    Color accentColor = Color::accent;
    Color onAccentColor = Color::onAccent;
    Color activePageIndicatorColor = Color::accent;
    Color inactivePageIndicatorColor = Color::secondary.opacity(0.35);

    static const QuilloxLaunchNoticeStyle standard;
};

inline constexpr QuilloxLaunchNoticeStyle QuilloxLaunchNoticeStyle::standard{};

} // namespace quillox
