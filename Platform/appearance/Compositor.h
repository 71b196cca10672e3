// What the display server lets a floating window do.
#pragma once

namespace platform {

/// Without a compositor the transparent parts of a window show black, so its shape must be cut with a mask.
bool isCompositing();

/// Whether a popup can take the keyboard and see clicks on other programs, without a window of ours having the focus.
/// Wayland forbids it, for XWayland's clients too.
bool canGrabInputAnywhere();

} // namespace platform
