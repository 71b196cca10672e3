#include "Quillox/settings/permission/MacPermissionSetupAssistant.h"

#include "Quillox/settings/permission/MacPermissionSetupOverlay.h"

#include <QFileInfo>

#include <cmath>

namespace quillox {
namespace {

constexpr int margin = 12;
constexpr int rightInset = 24;
constexpr int bottomInset = 74;

} // namespace

QString MacPermissionSetupText::resolved(const QString& appName) const
{
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    const auto& parts = std::get<AppName>(value);
    return parts.prefix + appName + parts.suffix;
}

MacPermissionSetupAssistant::MacPermissionSetupAssistant(Services services)
    : m_services(std::move(services))
{
    m_trackingTimer.setInterval(std::chrono::milliseconds(qRound(tickSeconds * 1000)));
    connect(&m_trackingTimer, &QTimer::timeout, this, &MacPermissionSetupAssistant::updateOverlay);
}

MacPermissionSetupAssistant::~MacPermissionSetupAssistant() = default;

QString systemSettingsIdentifier(platform::SystemSettingsPage page)
{
    const QStringList command = platform::systemSettingsCommand(page);
    return command.isEmpty() ? QString() : QFileInfo(command.first()).fileName();
}

std::optional<MacWindowOverlaySupport::Target> frontmostSettingsWindow(platform::SystemSettingsPage page)
{
    const QString identifier = systemSettingsIdentifier(page);
    if (identifier.isEmpty())
        return std::nullopt;
    return MacWindowOverlaySupport::targetWindowFrame(identifier, true, MacPermissionSetupAssistant::minimumWindowSide);
}

void MacPermissionSetupAssistant::present(const MacPermissionSetupAssistantConfiguration& configuration,
                                          const std::optional<QRect>& sourceFrameInScreen)
{
    m_pendingSourceFrameInScreen = sourceFrameInScreen;
    if (!m_overlay || m_activeConfiguration != configuration) {
        m_overlay.reset();
        const QPointer self(this);
        m_overlay = std::make_unique<MacPermissionSetupOverlayController>(
            configuration, MacPermissionSetupHostApplication::current(), [self] {
                if (self)
                    self->dismiss();
            });
        m_activeConfiguration = configuration;
    }
    m_didPresent = false;
    m_missingWindowDuration = 0;
    openSystemSettings(configuration.systemSettingsPage);
    m_trackingTimer.start();
    updateOverlay();
}

void MacPermissionSetupAssistant::dismiss()
{
    m_trackingTimer.stop();
    // The close button that asked for this may be inside the panel: let it return first.
    if (m_overlay)
        m_overlay.release()->closeLater();
    m_activeConfiguration.reset();
    m_pendingSourceFrameInScreen.reset();
    m_didPresent = false;
    m_missingWindowDuration = 0;
}

void MacPermissionSetupAssistant::updateOverlay()
{
    if (!m_overlay || !m_activeConfiguration)
        return;
    const auto target = m_services.targetWindow(m_activeConfiguration->systemSettingsPage);
    if (!target) {
        m_overlay->hide();
        // Until the panel has appeared the assistant waits for the settings program, however long it takes.
        if (!m_didPresent)
            return;
        m_missingWindowDuration += tickSeconds;
        const double timeout = m_activeConfiguration->missingWindowTimeout.value_or(qInf());
        if (m_missingWindowDuration >= (std::isnan(timeout) ? 0 : std::max(timeout, 0.0)))
            dismiss();
        return;
    }
    m_missingWindowDuration = 0;
    if (!m_didPresent) {
        m_overlay->show(target->windowFrame, target->visibleFrame, m_pendingSourceFrameInScreen);
        m_didPresent = true;
        return;
    }
    m_overlay->follow(overlayFrame(m_overlay->layout(), target->windowFrame, target->visibleFrame));
}

QSize MacPermissionSetupAssistant::panelSize(MacPermissionSetupAssistantLayout layout)
{
    return layout == MacPermissionSetupAssistantLayout::compact ? QSize(468, 100) : QSize(660, 120);
}

QRect MacPermissionSetupAssistant::overlayFrame(MacPermissionSetupAssistantLayout layout, const QRect& windowFrame,
                                                const QRect& visibleFrame)
{
    const QSize size = panelSize(layout);
    const QRect& window = windowFrame;
    const QRect& visible = visibleFrame;
    const int visibleRight = visible.x() + visible.width();
    const int visibleBottom = visible.y() + visible.height();
    // Where the area is too small for the panel and both margins, the left and the bottom margins win.
    const int x = std::min(std::max(visible.x() + margin, visibleRight - size.width() - margin),
                           std::max(window.x() + window.width() - size.width() - rightInset, visible.x() + margin));
    const int lowest = visibleBottom - margin - size.height();
    const int y = std::max(std::min(lowest, visible.y() + margin),
                           std::min(window.y() + window.height() - bottomInset - size.height(), lowest));
    return {QPoint(x, y), size};
}

} // namespace quillox
