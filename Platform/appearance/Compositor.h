// Whether windows can be translucent on this desktop.
#pragma once

namespace platform {

/// Without a compositor the transparent parts of a window show black, so its shape must be cut with a mask.
bool isCompositing();

} // namespace platform
