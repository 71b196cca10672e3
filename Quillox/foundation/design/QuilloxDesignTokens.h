// The measures that views are built from, in points.
#pragma once

namespace quillox {

struct QuilloxDesignTokens {
    struct Spacing {
        int hairline = 2;
        int extraTight = 4;
        int tight = 6;
        int small = 8;
        int medium = 12;
        int large = 16;
        int extraLarge = 20;
        int doubleExtraLarge = 24;
        int tripleExtraLarge = 32;

        bool operator==(const Spacing&) const = default;
    } spacing;

    struct Radius {
        int compact = 8;
        // Separate from controlRadius in Painting.h, which is 7.
        int control = 10;
        int card = 12;
        int large = 14;
        int extraLarge = 16;

        bool operator==(const Radius&) const = default;
    } radius;

    struct Size {
        int minimumControlTarget = 44;
        int settingsIconTile = 32;
        int appIcon = 64;
        int profileAvatar = 72;
        int supporterAvatarLarge = 66;
        int supporterAvatarSmall = 54;
        int supporterClusterWidth = 120;
        int supporterClusterHeight = 80;
        int macInfoMinimumWidth = 560;
        int macInfoMinimumHeight = 480;
        int informationContentMaximumWidth = 640;
        int typographyCardMinimumWidth = 160;

        bool operator==(const Size&) const = default;
    } size;

    struct Border {
        int thin = 1;
        int emphasized = 2;

        bool operator==(const Border&) const = default;
    } border;

    static const QuilloxDesignTokens standard;

    bool operator==(const QuilloxDesignTokens&) const = default;
};

// Defined out here because a struct cannot hold a constant of its own type while it is still
// incomplete.
inline constexpr QuilloxDesignTokens QuilloxDesignTokens::standard{};

} // namespace quillox
