/*
 * Looks the app up in the catalog and lays out its bundled icon beside a column of texts; the
 * version is the caller's, and is formatted by the same function as the version line.
 */
#include "Quillox/catalog/headers/AppIdentityHeader.h"

#include "Quillox/catalog/apps/AppInfoArtworkView.h"
#include "Quillox/catalog/apps/VersionLine.h"
#include "Quillox/foundation/Views.h"

namespace quillox {

AppIdentityHeader::AppIdentityHeader(BrenvaleAppID appID, const AppVersion& version,
                                     const std::optional<QString>& subtitle, const QuilloxDesignTokens& tokens)
{
    // A subtitle that is present but empty still becomes a Text; only std::nullopt puts a null in
    // the list.
    const auto app = BrenvaleAppCatalog::descriptor(appID);
    // clang-format off
    Row{tokens.spacing.large, {
        new BrenvaleAppBundledIcon(app.iconResourceName, app.iconRendering, tokens.size.appIcon, tokens.radius.large),
        Column{tokens.spacing.extraTight, {
            new Text(app.name, TextStyle::headline),
            new Text(versionText(version), monospacedVersionStyle, Color::secondary),
            subtitle ? new Text(*subtitle, TextStyle::caption, Color::secondary) : nullptr,
        }}.expanding(),
    }}.padding(0, tokens.spacing.small).attachTo(this);
    // clang-format on
}

} // namespace quillox
