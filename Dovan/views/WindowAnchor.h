// Where the status item is, so that every window can make its entrance from there.
#pragma once

#include <QObject>
#include <QRect>

#include <functional>
#include <optional>

namespace dovan {

/// In screen coordinates. None before the status item exists, after it has gone, and where the panel does not tell.
std::optional<QRect> statusItemAnchorButton();

/// `locate` is asked anew for every window, for as long as `statusItem` lives. An empty rectangle means unknown.
void setStatusItemAnchorButton(const QObject* statusItem, std::function<QRect()> locate);

} // namespace dovan
