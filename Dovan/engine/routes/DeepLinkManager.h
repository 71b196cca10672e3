// Reads links such as dovan://duration?preset=1h. It only reads: the router acts.
#pragma once

#include "Dovan/engine/routes/DeepLinkRoute.h"

#include <QUrl>

namespace dovan::DeepLinkManager {

/// Nothing for another scheme than dovan, http or https, and for a command that lacks its value.
/// An unknown word opens the settings.
std::optional<DeepLinkRoute> routeForURL(const QUrl& url);

/// Why the command line refuses a link, or what the link does other than it asks.
enum class LinkFault {
    notDovanLink,
    noDuration,
    noSwitchValue,
    /// Hours, minutes or seconds with a preset other than custom, which drops them.
    timeWithoutCustom,
    /// A time that is no whole number from 0 up, which the parser skips.
    unreadableTime,
    /// A custom time under a second or over the longest custom duration.
    customTimeOutOfRange,
    /// The state or the time left, which a link can only ask for and never print.
    query,
    /// The link names nothing that Dovan does. It opens the settings all the same.
    unknownWord,
};

/// Nothing when the link does just what it asks; a bare dovan:// link asks for the settings.
std::optional<LinkFault> faultOf(const QUrl& url);
/// The one fault whose link is followed all the same, so that the command acts as the running Dovan does.
constexpr bool opensSettingsAnyway(LinkFault fault)
{
    return fault == LinkFault::unknownWord;
}
QString description(LinkFault fault);

/// The caller that the link names, among the three that may name themselves; otherwise a plain link.
ActionSource sourceForURL(const QUrl& url);

} // namespace dovan::DeepLinkManager
