// Finds the window of another program that an overlay is to follow.
#pragma once

#include "Platform/desktop/WindowList.h"

#include <optional>

namespace quillox {

struct MacWindowOverlaySupport {
    struct Target {
        QRect windowFrame;
        /// Of the screen that shows most of the window.
        QRect visibleFrame;
    };

    /// The frontmost window of that program, or without an identifier of the frontmost one, whose sides are at least
    /// `minimumSide` long. A program is known by its window class, in any case and with or without a reverse domain.
    static std::optional<Target>
    targetWindowFrame(const std::optional<QString>& bundleIdentifier, bool onlyWhenFrontmost, int minimumSide,
                      const QList<platform::DesktopWindow>& windows = platform::onScreenWindows());
};

} // namespace quillox
