#include "Dovan/views/AccessibilitySetupAssistant.h"

#include "Dovan/views/TypographyKey.h"
#include "Platform/preferences/PreferenceStore.h"

#include <QCoreApplication>

namespace dovan {

quillox::MacPermissionSetupAssistantConfiguration
makeAccessibilitySetupAssistantConfiguration(const platform::PreferenceStore& preferences)
{
    using Text = quillox::MacPermissionSetupText;
    const auto tr = [](const char* text) { return QCoreApplication::translate("AccessibilitySetupAssistant", text); };
    std::optional<quillox::AppTypographyFont> typography;
    if (const QString stored = preferences.text(typographyStorageKey); !stored.isEmpty()) {
        // Only a family that Dovan knows counts; anything else keeps the system's fonts.
        if (const auto font = quillox::typographyFontFromRawValue(stored); quillox::rawValue(font) == stored)
            typography = font;
    }
    return {.systemSettingsPage = platform::SystemSettingsPage::accessibility,
            .content = {.message = {Text::AppName{tr("Drag "), tr(" into the list above to allow Accessibility")}},
                        .closeAccessibilityLabel = tr("Close setup helper"),
                        .dragAccessibilityLabel = {Text::AppName{tr("Drag "), tr(" into Accessibility")}},
                        .dragAccessibilityHelp = {Text::AppName{tr("Drag "),
                                                                tr(" into the list in the accessibility settings")}}},
            .layout = quillox::MacPermissionSetupAssistantLayout::compact,
            .typography = typography,
            .missingWindowTimeout = 6.0};
}

} // namespace dovan
