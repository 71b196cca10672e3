// The two looks of the app list.
#pragma once

#include "Quillox/catalog/ViewParts.h"

namespace quillox {

enum class AppInfoListStyle {
    /// Bare, as the rows of a grouped section.
    formRows,
    /// Each in an outline, for free-standing layouts.
    cards
};

inline Surface rowSurface(AppInfoListStyle style, const QuilloxDesignTokens& tokens)
{
    return style == AppInfoListStyle::cards ? cardOutline(tokens) : Surface{.radius = Surface::card.radius};
}

inline QMargins rowPadding(AppInfoListStyle style, const QuilloxDesignTokens& tokens)
{
    return style == AppInfoListStyle::cards ? QMargins() + tokens.spacing.medium : GroupedSection::rowPadding;
}

} // namespace quillox
