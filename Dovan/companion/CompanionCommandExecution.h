// Carries out what a trusted companion asks, over whichever transport it came, and words the answer.
#pragma once

#include "Dovan/companion/CompanionOutputControls.h"
#include "Dovan/companion/CompanionStatusSource.h"
#include "Dovan/protocol/CompanionCommand.h"
#include "Platform/session/Session.h"
#include "Platform/time/Clock.h"

#include <QUrl>

#include <variant>

namespace dovan {

struct CommandExecutionOutcome {
    enum class Rejection { sourceUnavailable, notAcceptingCommands, invalidParameters };
    struct Executed {
        bool success = false;
        QString message;
    };

    std::variant<Executed, Rejection> value;

    bool isExecuted() const { return std::holds_alternative<Executed>(value); }
    bool success() const { return isExecuted() && std::get<Executed>(value).success; }
    QString message() const;
};

struct CompanionCommandServices {
    platform::Clock& clock;
    platform::Session& session;
    const CompanionOutputControls& outputs;
    /// Opens a web page in the user's browser; false when nothing could.
    std::function<QCoro::Task<bool>(const QUrl&)> openURL;
    QUrl downloadPageURL;
};

class CompanionCommandExecution {
public:
    explicit CompanionCommandExecution(CompanionCommandServices services);

    /// Every command but Deep Unlock, which has a path of its own. The checks come first: whether the bridge still
    /// accepts commands, then the parameters.
    QCoro::Task<CommandExecutionOutcome> execute(CompanionCommandRequestPayload request, CompanionStatusSource* source,
                                                 bool acceptsCommands) const;

    /// Answers "Mac locked" only once the session reports itself locked.
    QCoro::Task<CommandExecutionOutcome::Executed> lockMacScreen() const;
    QCoro::Task<CommandExecutionOutcome::Executed> openDownloadPage() const;

private:
    QCoro::Task<CommandExecutionOutcome> perform(const CompanionCommandRequestPayload& request,
                                                 CompanionStatusSource& source) const;

    CompanionCommandServices m_services;
};

} // namespace dovan
