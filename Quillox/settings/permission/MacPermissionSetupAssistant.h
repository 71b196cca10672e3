// Guides the user through granting a permission by hand in the desktop's settings program: a small panel follows
// that program's window and offers a row, standing for this program, to drag into the list there.
#pragma once

#include "Platform/desktop/SystemSettings.h"
#include "Quillox/foundation/design/AppTypographyFont.h"
#include "Quillox/foundation/presentation/MacWindowOverlaySupport.h"

#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>
#include <optional>
#include <variant>

namespace quillox {

class MacPermissionSetupOverlayController;

/// A text as it is, or the program's name between a prefix and a suffix that carry their own spaces.
struct MacPermissionSetupText {
    struct AppName {
        QString prefix;
        QString suffix;
        bool operator==(const AppName&) const = default;
    };

    std::variant<QString, AppName> value;

    QString resolved(const QString& appName) const;
    bool operator==(const MacPermissionSetupText&) const = default;
};

struct MacPermissionSetupAssistantContent {
    /// Shown only in the detailed layout.
    std::optional<MacPermissionSetupText> title;
    MacPermissionSetupText message;
    QString closeAccessibilityLabel;
    MacPermissionSetupText dragAccessibilityLabel;
    MacPermissionSetupText dragAccessibilityHelp;

    bool operator==(const MacPermissionSetupAssistantContent&) const = default;
};

enum class MacPermissionSetupAssistantLayout { compact, detailed };

struct MacPermissionSetupAssistantConfiguration {
    /// Opened on every present(): a purpose, which the platform turns into the desktop's own program and page.
    platform::SystemSettingsPage systemSettingsPage = platform::SystemSettingsPage::accessibility;
    MacPermissionSetupAssistantContent content;
    MacPermissionSetupAssistantLayout layout = MacPermissionSetupAssistantLayout::compact;
    /// None keeps the system's fonts.
    std::optional<AppTypographyFont> typography;
    /// How long the settings window may be missing after the panel has appeared. None waits for ever.
    std::optional<double> missingWindowTimeout;

    bool operator==(const MacPermissionSetupAssistantConfiguration&) const = default;
};

/// The settings program of the running desktop, known by its window class; empty when there is none.
QString systemSettingsIdentifier(platform::SystemSettingsPage page);
/// That program's window, when it is frontmost and large enough to be its main window.
std::optional<MacWindowOverlaySupport::Target> frontmostSettingsWindow(platform::SystemSettingsPage page);

struct MacPermissionSetupServices {
    /// Starts the settings program on the page. False when the desktop has none.
    std::function<bool(platform::SystemSettingsPage)> openSystemSettings = platform::openSystemSettings;
    std::function<std::optional<MacWindowOverlaySupport::Target>(platform::SystemSettingsPage)> targetWindow =
        frontmostSettingsWindow;
};

/// Lives on the main thread; it keeps nothing on disk.
class MacPermissionSetupAssistant : public QObject {
    Q_OBJECT

public:
    using Services = MacPermissionSetupServices;

    /// One tick of following the window.
    static constexpr double tickSeconds = 0.05;
    /// A smaller window is taken for a dialog of the program, not its main window.
    static constexpr int minimumWindowSide = 300;

    explicit MacPermissionSetupAssistant(Services services = {});
    ~MacPermissionSetupAssistant() override;

    /// True while a panel exists, even when it is hidden.
    bool isPresenting() const { return m_overlay != nullptr; }
    /// Whether the panel has come out beside the settings window since the last present().
    bool didPresent() const { return m_didPresent; }
    double missingWindowDuration() const { return m_missingWindowDuration; }
    MacPermissionSetupOverlayController* overlay() const { return m_overlay.get(); }

    /// Opens the settings page and follows its window. The first appearance grows out of `sourceFrameInScreen`.
    /// An equal configuration keeps the panel it has.
    void present(const MacPermissionSetupAssistantConfiguration& configuration,
                 const std::optional<QRect>& sourceFrameInScreen = std::nullopt);
    /// Harmless when nothing is shown.
    void dismiss();
    bool openSystemSettings(platform::SystemSettingsPage page) const { return m_services.openSystemSettings(page); }

    /// One tick: shows, moves or hides the panel, and counts how long the window has been missing.
    void updateOverlay();

    /// Over the lower right of the window and at least 12 points inside the visible area.
    static QRect overlayFrame(MacPermissionSetupAssistantLayout layout, const QRect& windowFrame,
                              const QRect& visibleFrame);
    static QSize panelSize(MacPermissionSetupAssistantLayout layout);

private:
    Services m_services;
    std::optional<MacPermissionSetupAssistantConfiguration> m_activeConfiguration;
    std::unique_ptr<MacPermissionSetupOverlayController> m_overlay;
    QTimer m_trackingTimer;
    std::optional<QRect> m_pendingSourceFrameInScreen;
    bool m_didPresent = false;
    double m_missingWindowDuration = 0;
};

} // namespace quillox
