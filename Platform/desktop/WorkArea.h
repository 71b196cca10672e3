// Where windows may lie on a screen, clear of the desktop's panels and bars.
#pragma once

#include <QRect>

#include <optional>

class QScreen;

namespace platform {

/// The screen's available area as Qt knows it, or, under sway, which tells neither XWayland nor Wayland's own
/// programs of the room that its bars take, the area of the workspace that it shows there.
QRect workArea(const QScreen& screen);

/// Whether the compositor places each new window itself, whatever place the program asks for, and may centre the
/// window's content there with its title bar standing out above it: Wayland's compositors do, and sway does so under
/// XWayland too.
bool placesNewWindowsItself();

/// From sway's answer to a request for its workspaces: the area of the one shown within the screen's geometry. Its
/// outputs' names are not XWayland's.
std::optional<QRect> shownWorkspaceArea(const QByteArray& workspaces, const QRect& screen);

} // namespace platform
