// The window in which the user allows or denies a companion's pairing. Deny has the keyboard's focus.
#pragma once

#include "Dovan/companion/CompanionPairingPrompt.h"
#include "Platform/events/Completion.h"

#include <QPointer>
#include <QWidget>

namespace dovan {

class CompanionPairingAlert : public QWidget {
    Q_OBJECT

public:
    explicit CompanionPairingAlert(const CompanionPairingQuestion& question);

    /// The informative text, as the alert shows it.
    static QString informativeText(const CompanionPairingQuestion& question);

signals:
    void answered(bool isAllowed);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void finish(bool isAllowed);

    bool m_isAnswered = false;
};

/// Shows one alert at a time and waits for it without a nested event loop.
class CompanionPairingAlertPrompt final : public CompanionPairingPrompt {
public:
    ~CompanionPairingAlertPrompt() override;

    QCoro::Task<bool> ask(CompanionPairingQuestion question) override;
    void withdraw() override;

private:
    QPointer<CompanionPairingAlert> m_alert;
};

} // namespace dovan
