// What the display server lets a floating window do.
#pragma once

namespace platform {

/// Without a compositor the transparent parts of a window show black, so its shape must be cut with a mask.
bool isCompositing();

/// Whether a popup can take the keyboard and see clicks on other programs, without a window of ours having the focus.
/// Wayland forbids it, for XWayland's clients too.
bool canGrabInputAnywhere();

/// Call before the application exists. On a Wayland session that runs XWayland, Qt is to draw through X11 unless the
/// user has chosen otherwise: Wayland lets no window choose its place, so a popover could not stand by the icon.
void preferX11UnderWayland();

/// Whether windows are Wayland's own, which the compositor places and may tile.
bool isNativeWayland();

} // namespace platform
