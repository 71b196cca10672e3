// Brings windows to the front, with an entrance from the direction of what opened them.
#pragma once

#include "Quillox/foundation/design/Motion.h"

#include <QRect>

#include <optional>

namespace quillox {

struct AppWindowEntranceConfiguration {
    std::chrono::milliseconds duration{240};
    int travelDistance = 48;

    static const AppWindowEntranceConfiguration standard;
};

inline constexpr AppWindowEntranceConfiguration AppWindowEntranceConfiguration::standard{};

/// A window's frame is its geometry(), without the decorations, whose size is known only once it is shown.
struct AppWindowPresenter {
    /// A hidden window fades in, coming from the anchor (a rectangle of the screen), or without one from above.
    /// Any window is restored, raised and activated.
    static void present(QWidget* window, const std::optional<QRect>& anchor = {},
                        const AppWindowEntranceConfiguration& entrance = AppWindowEntranceConfiguration::standard);
    static void centerOnScreen(QWidget* window);

    /// Where a running entrance will end.
    static std::optional<QRect> entranceTargetFrame(const QWidget* window);
    /// Makes a running entrance end at `frame`, and answers the time that it has left.
    static std::optional<std::chrono::milliseconds> retargetEntrance(QWidget* window, const QRect& frame);

    static QRect centeredFrame(QSize size, const QRect& area, const std::optional<QRect>& bounds = {});
    /// Where an entrance that ends at `frame` begins.
    static QRect entranceStartFrame(const QRect& frame, const QRect& anchor, int travelDistance);

    /// The part of the window's screen in which its frame leaves room for the decorations.
    static QRect visibleFrame(const QWidget* window);
    /// Also for a window of fixed size, which stays so.
    static void setFrame(QWidget* window, const QRect& frame);
};

} // namespace quillox
