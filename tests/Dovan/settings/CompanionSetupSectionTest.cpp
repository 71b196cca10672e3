#include "Dovan/settings/companion/CompanionSetupSettingSection.h"
#include "Dovan/settings/companion/CompanionTutorialSheet.h"
#include "Dovan/views/QRCodeImage.h"
#include "Dovan/views/WebsiteQRCodeView.h"
#include "Quillox/foundation/controls/Text.h"
#include "Quillox/foundation/design/Theme.h"

#include "tests/support/Waiting.h"

#include <gtest/gtest.h>

using namespace dovan;
using quillox::Color;

namespace {

TEST(CompanionStatusLine, SaysWhatTheBridgeDoesWithTheFirstRuleThatApplies)
{
    const QString error = "Nearby discovery is unavailable";
    const struct {
        bool isEnabled;
        QString error;
        bool isRunning;
        qint64 count;
        CompanionStatusLine line;
    } cases[] = {
        {false, error, true, 2, {"Not set up", Color::gray}},
        {true, error, true, 2, {"Setup issue: Nearby discovery is unavailable", Color::red}},
        {true, {}, false, 2, {"Starting companion service…", Color::orange}},
        {true, {}, true, 0, {"Ready for pairing", Color::orange}},
        {true, {}, true, 1, {"Connected to 1 companion device", Color::green}},
        {true, {}, true, 2, {"Connected to 2 companion devices", Color::green}},
    };
    for (const auto& [isEnabled, message, isRunning, count, line] : cases) {
        const auto shown = companionStatusLine(isEnabled, message, isRunning, count);
        EXPECT_EQ(shown.text, line.text);
        EXPECT_TRUE(shown.color == line.color) << line.text.toStdString();
    }
}

TEST(CompanionStatusLine, AddsWhyTheRelayIsNotReadyAfterTheNearbyState)
{
    const QString relay = "Cloud relay unavailable: the network is unavailable";
    EXPECT_EQ(companionStatusLine(true, {}, true, 0, relay).text,
              "Ready for pairing \u2014 Cloud relay unavailable: the network is unavailable");
    const auto connected = companionStatusLine(true, {}, true, 2, relay);
    EXPECT_EQ(connected.text, "Connected to 2 companion devices \u2014 " + relay);
    EXPECT_TRUE(connected.color == Color::orange);
    EXPECT_EQ(companionStatusLine(true, "No key", true, 2, relay).text, "Setup issue: No key");
}

TEST(CompanionSetupSection, TheButtonFollowsTheSwitchWithoutABridge)
{
    platform::PreferenceStore defaults;
    CompanionSetupSettingSection section(defaults, nullptr);
    const auto visibleTitles = [&] {
        QStringList titles;
        for (const auto* button : section.findChildren<quillox::Button*>()) {
            if (!button->isHidden())
                titles << button->title();
        }
        return titles;
    };
    EXPECT_EQ(visibleTitles(), (QStringList{"Set Up", "Tutorial"}));
    EXPECT_EQ(section.statusText(), "Not set up");
    defaults.set("companionSetupEnabled", true);
    EXPECT_EQ(visibleTitles(), (QStringList{"Disable", "Tutorial"}));
    EXPECT_EQ(section.statusText(), "Starting companion service…");
}

TEST(CompanionTutorialSheet, StandsTheCardBesideTheCopyWithinTheSettingsWindowAndBelowItAtLargeText)
{
    for (const bool isLarge : {false, true}) {
        quillox::Theme::shared().setOverride(platform::Appearance{.prefersLargeText = isLarge});
        CompanionTutorialSheet sheet;
        // What the settings window leaves to a sheet.
        sheet.resize(656, 360);
        sheet.show();
        test::settle();
        const auto* card = sheet.findChild<WebsiteQRCodeView*>();
        const auto texts = sheet.findChildren<quillox::Text*>();
        const auto lastBullet = std::ranges::find(
            texts, "Great for remote iPhone workflows on your computer with Dovan.", &quillox::Text::text);
        ASSERT_TRUE(card && lastBullet != texts.end());
        const QRect cardArea(card->mapTo(&sheet, QPoint()), card->size());
        const QRect bulletArea((*lastBullet)->mapTo(&sheet, QPoint()), (*lastBullet)->size());
        if (isLarge) {
            EXPECT_GT(cardArea.top(), bulletArea.bottom());
        } else {
            EXPECT_GT(cardArea.left(), bulletArea.right());
            EXPECT_LE(cardArea.right(), sheet.width());
        }
    }
    quillox::Theme::shared().setOverride(std::nullopt);
}

TEST(QRCode, HasItsThreeFinderPatternsAndNothingForTooLongAText)
{
    const auto modules = qrCodeModules("https://dovan.example#companion");
    ASSERT_GE(modules.size(), 21);
    const qsizetype last = modules.size() - 1;
    for (const auto& [row, column] : {std::pair<qsizetype, qsizetype>{0, 0}, {0, last - 6}, {last - 6, 0}}) {
        // A finder's dark ring around a light one around a dark core.
        EXPECT_TRUE(modules[row][column] && modules[row + 6][column + 6]);
        EXPECT_FALSE(modules[row + 1][column + 1]);
        EXPECT_TRUE(modules[row + 3][column + 3]);
    }
    EXPECT_FALSE(modules[last][last - 7] && modules[last - 7][last]);
    EXPECT_TRUE(qrCodeModules(QByteArray(4000, 'x')).isEmpty());
}

} // namespace
