/*
 * Checks how links become actions, which faults are reported for them, and whom a link may claim
 * to come from. Routing is lenient and often falls back to opening the settings, while the fault
 * check on the same kind of link is strict and names what was ignored or misread. Both are tables
 * of links and expected answers, with no engine behind them.
 */
#include "Dovan/engine/routes/DeepLinkManager.h"

#include <gtest/gtest.h>

using namespace dovan;
using enum DeepLinkAction;

namespace {

DeepLinkRoute duration(int index, std::optional<qint64> seconds = {})
{
    return {.action = setDuration, .durationSeconds = seconds, .intervalIndex = index};
}

TEST(DeepLinks, Routes)
{
    // Unreadable values are passed over: "maybe" yields to VALUE, whose name ignores case and
    // whose " YES" is trimmed. An index goes before a preset, and the first of a repeated name
    // counts, so "+8" gives 8. For custom times hour=1 goes before hours=9, and with 30 minutes
    // makes 3600 + 1800 = 5400 s. Numbers with spaces or line breaks are dropped, which leaves 7
    // s. A total that overflows leaves the seconds empty but keeps index 9.
    const std::pair<const char*, std::optional<DeepLinkRoute>> cases[]{
        {"DOVAN://Activate", DeepLinkRoute{activate}},
        {"dovan:///toggle", DeepLinkRoute{toggle}},
        {"https://deactivate/state", DeepLinkRoute{getState}},
        {"https://activate", DeepLinkRoute{openSettings}},
        {"dovan://unheard-of", DeepLinkRoute{openSettings}},
        {"dovan://deepawake", DeepLinkRoute{openPane, "Deep"}},
        {"ftp://host/activate", std::nullopt},
        {"activate", std::nullopt},

        {"dovan://closed-lid?enabled=maybe&VALUE=%20YES&on=0",
         DeepLinkRoute{.action = setClosedLidMode, .boolValue = true}},
        {"dovan://charger?on=off", DeepLinkRoute{.action = setChargerActivate, .boolValue = false}},
        {"dovan://deep-awake-toggle?enabled=", std::nullopt},

        {"dovan://interval?interval=30mins", duration(3)},
        {"dovan://duration?preset=1h&index=+8&index=12&preset=2h", duration(8)},
        {"dovan://duration?preset=12hours&hours=2", duration(7)},
        {"dovan://duration?interval=3", std::nullopt},
        {"dovan://duration?preset=1hours", std::nullopt},
        {"dovan://duration?preset=custom&hours=9&hour=1&minutes=30&minutes=-5", duration(9, 5400)},
        {"dovan://duration?preset=custom&hours=%201&minutes=2%0A&seconds=7", duration(9, 7)},
        {"dovan://duration?index=9&hours=48", duration(9, 172800)},
        {"dovan://duration?index=9&hours=9223372036854775807", duration(9)},
        {"dovan://duration?index=9&minutes=1&seconds=9223372036854775807", duration(9)},
    };
    // The link is streamed into the message because the loop would otherwise not show which case
    // failed.
    for (const auto& [link, route] : cases)
        EXPECT_EQ(DeepLinkManager::routeForURL(QUrl(link)), route) << link;
}

TEST(DeepLinks, TheCommandLineHearsWhatALinkDoesOtherThanItAsks)
{
    using enum DeepLinkManager::LinkFault;
    // A custom time may be 1 to 86400 s: hours=24 with seconds=1 makes 86401 and is out of range,
    // and so are sums too large for the integer type, which must not wrap round into the range. A
    // custom preset without any time has no fault, and neither does a link without a word. A time
    // given next to a fixed preset is reported, as it would have no effect.
    const std::pair<const char*, std::optional<DeepLinkManager::LinkFault>> cases[]{
        {"dovan://activate", std::nullopt},
        {"dovan://", std::nullopt},
        {"dovan:", std::nullopt},
        {"dovan://nothing", unknownWord},
        {"https://dovan.example/remaining", query},
        {"dovan://open-pane?pane=nope", unknownWord},
        {"dovan://display-sleep?enabled=1", unknownWord},
        {"https://example.org/", unknownWord},
        {"https://example.org/index.html", unknownWord},
        {"mailto:someone@example.org", notDovanLink},
        {"dovan://duration?preset=2h", noDuration},
        {"dovan://closed-lid?enabled=maybe", noSwitchValue},
        {"dovan://duration?preset=custom&hours=1&minutes=30", std::nullopt},
        {"dovan://duration?preset=custom", std::nullopt},
        {"dovan://duration?preset=custom&seconds=86400", std::nullopt},
        {"dovan://duration?preset=1h&hours=2", timeWithoutCustom},
        {"dovan://duration?preset=custom&seconds=-5", unreadableTime},
        {"dovan://duration?preset=custom&minutes=%201", unreadableTime},
        {"dovan://duration?preset=custom&seconds=0", customTimeOutOfRange},
        {"dovan://duration?preset=custom&hours=24&seconds=1", customTimeOutOfRange},
        {"dovan://duration?preset=custom&seconds=4611686018427387904", customTimeOutOfRange},
        {"dovan://duration?index=9&minutes=1&seconds=9223372036854775807", customTimeOutOfRange},
    };
    for (const auto& [link, fault] : cases)
        EXPECT_EQ(DeepLinkManager::faultOf(QUrl(link)), fault) << link;
}

TEST(DeepLinks, OnlyThreeCallersMayNameThemselves)
{
    const auto source = [](const QString& query) {
        return DeepLinkManager::sourceForURL(QUrl("dovan://toggle?" + query));
    };
    // The first source named decides. A name that links may not use, as in the next case, does not
    // fail but counts as an ordinary deep link.
    EXPECT_EQ(source("source=focus_filter&source=app_shortcut"), ActionSource::focusFilter);
    EXPECT_EQ(source("source=status_item"), ActionSource::deepLink);
}

} // namespace
