// The floating panel of the permission assistant: an instruction and a row that stands for this program.
#pragma once

#include "Quillox/settings/permission/MacPermissionSetupAssistant.h"

#include <QIcon>
#include <QUrl>
#include <QWidget>

namespace quillox {

class AnimatedValue;

/// What the user drags: this program's file, name and icon.
struct MacPermissionSetupHostApplication {
    QUrl bundleURL;
    QString displayName;
    QIcon icon;

    static MacPermissionSetupHostApplication current();
};

/// Pressing it starts a real drag of the program's file, which can only be copied.
class MacPermissionSetupDragSourceRow : public QWidget {
public:
    MacPermissionSetupDragSourceRow(const MacPermissionSetupHostApplication& hostApp,
                                    std::optional<AppTypographyFont> typography, const QString& accessibilityLabel,
                                    const QString& accessibilityHelp);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MacPermissionSetupHostApplication m_hostApp;
};

/// The panel's face: close button, text and drag row on a rounded, floating surface.
class MacPermissionSetupOverlayContentView : public QWidget {
public:
    MacPermissionSetupOverlayContentView(const MacPermissionSetupHostApplication& hostApp,
                                         const MacPermissionSetupAssistantConfiguration& configuration,
                                         std::function<void()> onClose);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// Owns the panel, which lives until the controller is closed.
class MacPermissionSetupOverlayController {
public:
    MacPermissionSetupOverlayController(const MacPermissionSetupAssistantConfiguration& configuration,
                                        const MacPermissionSetupHostApplication& hostApp,
                                        std::function<void()> onClose);
    ~MacPermissionSetupOverlayController();

    MacPermissionSetupAssistantLayout layout() const { return m_layout; }
    QWidget* window() const { return m_panel; }

    /// The first appearance: out of the source frame when it is usable, else in place.
    void show(const QRect& windowFrame, const QRect& visibleFrame, const std::optional<QRect>& sourceFrame);
    /// Moves the panel there, and brings it back if it was hidden.
    void follow(const QRect& frame);
    void hide();
    /// Closes the panel once control returns to the event loop, and deletes the controller with it.
    void closeLater();

    static bool isUsableSourceFrame(const std::optional<QRect>& frame);

private:
    MacPermissionSetupAssistantLayout m_layout;
    QWidget* m_panel;
    std::unique_ptr<AnimatedValue> m_entrance;
};

} // namespace quillox
