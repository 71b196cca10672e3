#include "Dovan/views/AccessibilitySetupAssistant.h"

#include "Dovan/views/TypographyKey.h"
#include "Platform/preferences/PreferenceStore.h"

#include <gtest/gtest.h>

namespace {

TEST(AccessibilitySetupAssistant, NamesDovanInItsTextsAndTakesOnlyAKnownFont)
{
    platform::PreferenceStore preferences;
    const auto plain = dovan::makeAccessibilitySetupAssistantConfiguration(preferences);
    EXPECT_EQ(plain.content.message.resolved("Dovan"), "Drag Dovan into the list above to allow Accessibility");
    EXPECT_EQ(plain.content.dragAccessibilityHelp.resolved("Dovan"),
              "Drag Dovan into the list in the accessibility settings");
    EXPECT_EQ(plain.content.title, std::nullopt);
    EXPECT_EQ(plain.layout, quillox::MacPermissionSetupAssistantLayout::compact);
    EXPECT_EQ(plain.missingWindowTimeout, 6.0);
    EXPECT_EQ(plain.typography, std::nullopt);

    for (const auto& [stored, font] : {std::pair{"Lexend-Regular", std::optional(quillox::AppTypographyFont::lexend)},
                                       {"system", std::optional(quillox::AppTypographyFont::system)},
                                       {"comic sans", std::nullopt}}) {
        preferences.set(dovan::typographyStorageKey, stored);
        EXPECT_EQ(dovan::makeAccessibilitySetupAssistantConfiguration(preferences).typography, font) << stored;
    }
}

} // namespace
