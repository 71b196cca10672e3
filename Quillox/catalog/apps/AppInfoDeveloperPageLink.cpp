#include "Quillox/catalog/apps/AppInfoDeveloperPageLink.h"

namespace quillox {
namespace {

constexpr int tileSymbolSide = 22;
constexpr int arrowSide = 12;

QString title()
{
    return QuilloxResources::localized("appInfo.viewAllApps");
}

QString subtitle()
{
    return QuilloxResources::localized("appInfo.viewAllAppsSubtitle");
}

Stack makeFace(const QuilloxDesignTokens& tokens)
{
    auto* tile = new Card(Layers{{new IconView("square.grid.2x2", tileSymbolSide, Color::accent)}},
                          {.fill = Color::accent.opacity(0.16), .radius = tokens.radius.large});
    tile->setFixedSize(tokens.size.appIcon, tokens.size.appIcon);
    // clang-format off
    return sideBySide(tokens.spacing.medium, Align::center, {
        decorative(tile),
        Row{tokens.spacing.medium, {
            Column{tokens.spacing.hairline, {
                decorative(new Text(title())),
                decorative(new Text(subtitle(), TextStyle::caption, Color::secondary)),
            }}.expanding(),
            decorative(new IconView("arrow.up.right", arrowSide, Color::secondary)),
        }},
    });
    // clang-format on
}

} // namespace

AppInfoDeveloperPageLink::AppInfoDeveloperPageLink(const QUrl& destination, const AppInfoConfiguration& configuration,
                                                   AppInfoListStyle style)
    : CardButton(title(), rowSurface(style, configuration.tokens),
                 configuration.reporting({AppInfoInteraction::Kind::openDeveloperPage}, opening(destination)))
{
    attachForTextSize(
        this, [tokens = configuration.tokens, style] { return makeFace(tokens).padding(rowPadding(style, tokens)); });
    setAccessibility(this, {.hint = subtitle(), .role = QAccessible::Link});
}

} // namespace quillox
