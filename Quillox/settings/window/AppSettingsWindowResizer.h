// Makes a settings window as tall as its pane: never below a minimum, never beyond the screen, top edge in place.
#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

namespace quillox {

struct AppSettingsWindowResizeConfiguration {
    /// Values under 1 count as 1.
    qreal minimumContentHeight = 300;
    std::chrono::milliseconds animationDuration{200};
    /// The window grows and shrinks downwards.
    bool keepsTopEdgeFixed = true;
    bool fitsVisibleScreen = true;
    /// On its first show the window is centred on its screen.
    bool centersOnScreen = false;

    static const AppSettingsWindowResizeConfiguration standard;

    bool operator==(const AppSettingsWindowResizeConfiguration&) const = default;
};

inline constexpr AppSettingsWindowResizeConfiguration AppSettingsWindowResizeConfiguration::standard{};

/// One can serve a window after another; it holds none of them.
class AppSettingsWindowResizer {
public:
    explicit AppSettingsWindowResizer(AppSettingsWindowResizeConfiguration configuration = {});

    /// Applies a height asked for while no window was attached, else, when centring, the window's own height.
    void attach(QWidget* window);
    /// Keeps a pending height.
    void detach();
    /// A height that is not a positive number is ignored. Without a window it waits for the next one.
    void resize(qreal contentHeight);

    const AppSettingsWindowResizeConfiguration& configuration() const { return m_configuration; }
    std::optional<qreal> pendingContentHeight() const { return m_pendingContentHeight; }

    struct Placement {
        /// The frame now, or where a running entrance ends.
        QRect frame;
        /// Not yet shown, or still making its entrance.
        bool isFirstShow = false;
        /// Where the window may be; none when it has no screen.
        std::optional<QRect> visibleFrame;
    };
    /// The frame for that content height, or none when the window may stay as it is.
    static std::optional<QRect> targetFrame(const AppSettingsWindowResizeConfiguration& configuration,
                                            qreal contentHeight, const Placement& placement);

private:
    AppSettingsWindowResizeConfiguration m_configuration;
    QPointer<QWidget> m_window;
    std::optional<qreal> m_pendingContentHeight;
};

/// Tells `onChange` the height that the content needs at its present width, each time that it changes.
void appSettingsContentHeight(QWidget* content, std::function<void(qreal height)> onChange);

} // namespace quillox
