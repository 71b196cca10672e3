#include "Dovan/unlock/views/DeepUnlockSettingsSection.h"

#include "Dovan/unlock/views/DeepUnlockSetupView.h"
#include "Platform/events/Abandoned.h"
#include "Quillox/foundation/presentation/Sheet.h"

using namespace quillox;

namespace dovan {

DeepUnlockSettingsSection::DeepUnlockSettingsSection(DeepUnlockService& service)
    : DovanSettingsRow(tr("Deep Unlock"), Align::firstBaseline)
    , m_service(service)
    , m_setUp(accessible(new Button({}, {}, [this] { presentSetup(); }), {.identifier = "DeepUnlockSetupButton"}))
    , m_remove(makeRemovalButton())
{
    const int spacing = QuilloxDesignTokens::standard.spacing.small;
    auto* failure = new Text(tr("Unlock is off, but the saved password could not be removed. Try again."),
                             TextStyle::footnote, Color::red);
    m_removalFailure = Column{spacing, {failure, makeRemovalButton()}}.toWidget();
    setContent({
        Column{spacing, {m_setUp, m_remove}},
        new DovanSettingsHelp(DeepUnlockSetupView::summary()),
        m_removalFailure,
    });
    showState();
}

Button* DeepUnlockSettingsSection::makeRemovalButton()
{
    return new Button(tr("Remove saved password"), {.tint = Color::red}, [this] { removeSavedPassword(); });
}

void DeepUnlockSettingsSection::presentSetup()
{
    appReplacingSheet(this, new DeepUnlockSetupView(m_service), {.onDismiss = [this] { showState(); }});
}

QCoro::Task<> DeepUnlockSettingsSection::removeSavedPassword()
{
    auto removal = platform::whileAlive(this, m_service.disable());
    showState();
    const auto failure = co_await removal;
    m_removalFailed = failure.has_value();
    showState();
}

void DeepUnlockSettingsSection::showState()
{
    const bool isConfigured = m_service.isEnabled();
    // A new set-up has replaced the password that could not be removed.
    if (isConfigured)
        m_removalFailed = false;
    m_setUp->setTitle(isConfigured ? tr("Update password and companions") : tr("Set up Deep Unlock"));
    m_remove->setVisible(isConfigured);
    m_removalFailure->setVisible(m_removalFailed);
}

} // namespace dovan
