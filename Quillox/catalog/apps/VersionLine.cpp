/*
 * Puts marketing version and build number into one localized text, which the line shows in the
 * secondary colour whether or not it can be activated.
 */
#include "Quillox/catalog/apps/VersionLine.h"

#include "Quillox/foundation/Views.h"

namespace quillox {

QString versionText(const AppVersion& version)
{
    return QuilloxResources::localized("appInfo.version", {version.marketingVersion, version.buildNumber});
}

QWidget* makeVersionLine(const AppInfoConfiguration& configuration, const TextStyle& style)
{
    const QString text = versionText(configuration.version);
    if (!configuration.onActiveMetadataActivation)
        return new Text(text, style, Color::secondary);

    // Goes through reporting(), so a click tells onInteraction first and runs the host's handler
    // second.
    const auto activate = configuration.reporting({AppInfoInteraction::Kind::activeMetadata, configuration.activeAppID},
                                                  configuration.onActiveMetadataActivation);
    auto* button =
        new Button(text, {.style = ButtonStyle::link, .tint = Color::secondary, .textStyle = style}, activate);
    return accessible(button, {.hint = QuilloxResources::localized("appInfo.versionActionHint")});
}

} // namespace quillox
