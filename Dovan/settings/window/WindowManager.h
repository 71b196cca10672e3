// Owns the settings window: at most one, built with its own settings state and dropped with it when it closes.
#pragma once

#include "Dovan/settings/SettingsEnvironment.h"
#include "Dovan/views/DovanWindowCleanupDelegate.h"
#include "Quillox/settings/window/AppSettingsWindowResizer.h"

#include <QPointer>

#include <optional>

namespace dovan {

class SettingsWindow;

class WindowManager {
public:
    /// The identifier of the settings window, by which tests and scripts find it.
    static constexpr auto settingsWindowIdentifier = "DovanSettingsWindow";
    static constexpr auto settingsToolbarIdentifier = "DovanSettingsToolbar";

    explicit WindowManager(SettingsServices services);
    ~WindowManager();

    /// Brings the open window forward, on the pane asked for if it names one, or else builds a window on that pane or
    /// on Start. A value that names no pane leaves an open window as it is.
    void showSettingsWindow(const std::optional<QString>& paneRawValue = std::nullopt);

    /// Null while none is open.
    QWidget* settingsWindow() const;

private:
    void closed(QWidget& window);

    SettingsServices m_services;
    quillox::AppSettingsWindowResizer m_resizer;
    DovanWindowCleanupDelegate m_cleanup;
    QPointer<SettingsWindow> m_window;
};

} // namespace dovan
