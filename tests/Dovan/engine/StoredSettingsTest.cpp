#include "Dovan/engine/icons/CustomStatusIconPair.h"
#include "Dovan/engine/settings/PreferencesManager.h"

#include <gtest/gtest.h>

using namespace dovan;

namespace {

QImage imageOfSize(QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return image;
}

TEST(Onboarding, IsPendingOnlyForSomeoneWithoutSettingsAndStaysSo)
{
    platform::PreferenceStore fresh;
    migrateOnboardingState(fresh);
    fresh.set(keys::iconIndex, 1);
    migrateOnboardingState(fresh);
    EXPECT_TRUE(isOnboardingPending(fresh));

    platform::PreferenceStore used;
    used.set(keys::iconIndex, 1);
    migrateOnboardingState(used);
    EXPECT_FALSE(isOnboardingPending(used));
}

TEST(CustomIcons, TallImagesAreScaledForThePanel)
{
    platform::PreferenceStore preferences;
    const std::pair<QSize, QSize> cases[]{{{200, 40}, {100, 20}}, {{1, 300}, {1, 20}}, {{24, 30}, {24, 30}}};
    for (const auto& [stored, shown] : cases) {
        ASSERT_TRUE(CustomStatusIconPair::store({imageOfSize(stored), imageOfSize(stored)}, preferences));
        EXPECT_EQ(CustomStatusIconPair::loadPreparedForMenuBar(preferences)->active.deviceIndependentSize(), shown);
    }
}

TEST(CustomIcons, APairIsStoredAndLoadedWholeOrNotAtAll)
{
    const auto image = imageOfSize({8, 8});
    platform::PreferenceStore preferences;
    ASSERT_TRUE(CustomStatusIconPair::store({image, image}, preferences));
    EXPECT_FALSE(CustomStatusIconPair::store({imageOfSize({9, 9}), {}}, preferences));
    EXPECT_EQ(CustomStatusIconPair::loadStored(preferences)->inactive.width(), 8);
    preferences.set(keys::customImageActive, QByteArray("not an image"));
    EXPECT_FALSE(CustomStatusIconPair::loadStored(preferences));

    platform::PreferenceStore unwritable("/proc/nowhere/preferences.json");
    EXPECT_FALSE(CustomStatusIconPair::store({image, image}, unwritable));
    EXPECT_FALSE(CustomStatusIconPair::loadStored(unwritable));
}

} // namespace
