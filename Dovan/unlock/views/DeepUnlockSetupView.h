// The sheet in which the user turns Deep Unlock on, or replaces the saved password and the approved companions.
#pragma once

#include "Dovan/unlock/DeepUnlockService.h"
#include "Quillox/foundation/Views.h"

namespace dovan {

class DeepUnlockSetupView : public QWidget {
    Q_OBJECT

public:
    explicit DeepUnlockSetupView(DeepUnlockService& service);
    ~DeepUnlockSetupView() override;

    /// What Deep Unlock is for, in two sentences.
    static QString summary();

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// Names the step that failed.
    static QString failureText(DeepUnlockService::Failure failure);
    void layOut();
    QCoro::Task<> submit();
    platform::SecretBytes takePassword();
    void setSaving(bool isSaving);
    void showState();

    DeepUnlockService& m_service;
    QWidget* m_permissionRequest;
    quillox::TextField* m_password;
    quillox::Text* m_errorMessage;
    quillox::Spinner* m_progress;
    quillox::Button* m_cancel;
    quillox::Button* m_enable;
    platform::Timer m_permissionWatch;
    bool m_isSaving = false;
};

} // namespace dovan
