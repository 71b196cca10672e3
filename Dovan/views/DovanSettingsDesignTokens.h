// The measures, opacities and text styles of the settings window.
#pragma once

#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/foundation/design/TextStyle.h"

namespace dovan {

struct DovanSettingsDesignTokens {
    quillox::QuilloxDesignTokens family;

    int windowWidth = 680;
    int labelColumnWidth = 140;
    int footerHeight = 48;

    int deepDiameter = 120;
    int deepInnerDiameter = 70;
    qreal deepInactiveOpacity = 0.2;
    qreal deepRingFillOpacity = 0.08;
    qreal deepFillOpacity = 0.9;
    qreal deepGlowOpacity = 0.6;

    int numberFieldWidth = 56;
    int illustrationSize = 28;
    int supportIconSize = 16;
    int statusIndicatorSize = 8;

    int cardCornerRadius = 12;
    qreal selectedCardOpacity = 0.2;
    qreal cardFillOpacity = 0.06;
    qreal cardStrokeOpacity = 0.2;

    int decorationSize = 900;
    int decorationHorizontalOffset = 40;
    qreal decorationOpacity = 0.1;
    int decorationBlur = 6;
    qreal washOpacity = 0.06;

    static const DovanSettingsDesignTokens standard;
};

inline constexpr DovanSettingsDesignTokens DovanSettingsDesignTokens::standard{};

/// Short for the one set that the whole window uses.
inline constexpr const DovanSettingsDesignTokens& settingsTokens = DovanSettingsDesignTokens::standard;

inline constexpr quillox::TextStyle settingsBody = quillox::TextStyle::body;
/// The callout style at the small size of the system font. Spelt out, since not every compiler evaluates sized() here.
inline constexpr quillox::TextStyle settingsHelp{11};

} // namespace dovan
