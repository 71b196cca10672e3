// Reads links such as dovan://duration?preset=1h. It only reads: the router acts.
#pragma once

#include "Dovan/engine/routes/DeepLinkRoute.h"

#include <QUrl>

namespace dovan::DeepLinkManager {

/// Nothing for another scheme than dovan, http or https, and for a command that lacks its value.
/// An unknown word opens the settings.
std::optional<DeepLinkRoute> routeForURL(const QUrl& url);

/// Why a link has no route.
enum class LinkFault { notDovanLink, noDuration, noSwitchValue };

/// Nothing when the link has a route.
std::optional<LinkFault> faultOf(const QUrl& url);
QString description(LinkFault fault);

/// The caller that the link names, among the three that may name themselves; otherwise a plain link.
ActionSource sourceForURL(const QUrl& url);

} // namespace dovan::DeepLinkManager
