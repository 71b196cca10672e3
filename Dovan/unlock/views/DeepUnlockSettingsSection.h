// The Deep pane's row through which Deep Unlock is set up, updated and turned off.
#pragma once

#include "Dovan/unlock/DeepUnlockService.h"
#include "Dovan/views/DovanSettingsForm.h"
#include "Quillox/foundation/controls/Button.h"

namespace dovan {

class DeepUnlockSettingsSection : public DovanSettingsRow {
    Q_OBJECT

public:
    explicit DeepUnlockSettingsSection(DeepUnlockService& service);

private:
    quillox::Button* makeRemovalButton();
    void presentSetup();
    QCoro::Task<> removeSavedPassword();
    void showState();

    DeepUnlockService& m_service;
    quillox::Button* m_setUp;
    quillox::Button* m_remove;
    QWidget* m_removalFailure;
    bool m_removalFailed = false;
};

} // namespace dovan
