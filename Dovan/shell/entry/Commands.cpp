#include "Dovan/shell/entry/Commands.h"

#include "Dovan/engine/routes/DeepLinkManager.h"
#include "Dovan/shell/AppDelegate.h"
#include "Dovan/shell/commands/QuotedText.h"
#include "Dovan/shell/intents/IntentMethods.h"
#include "Dovan/shell/intents/Queries.h"
#include "Platform/appearance/Compositor.h"
#include "Platform/instance/CommandApplication.h"
#include "Platform/instance/InstanceQuery.h"
#include "Platform/instance/QuitRequests.h"
#include "Platform/instance/RunningInstance.h"
#include "Platform/machine/FreedMemory.h"
#include "Platform/resources/BuildInfo.h"
#include "Platform/secrets/SecretStore.h"

#include <QApplication>
#include <QTextStream>

namespace dovan {
namespace {

namespace RunningInstance = platform::RunningInstance;
using Outcome = RunningInstance::Outcome;

/// How often a launch tries again for the name when the instance that held it has gone before answering.
constexpr int claimAttempts = 3;

ExitStatus print(const QString& text)
{
    if (!text.isEmpty())
        QTextStream(stdout) << text << (text.endsWith('\n') ? "" : "\n");
    return ExitStatus::success;
}

Outcome openStartingIfNeeded(const QStringList& links)
{
    if (auto outcome = RunningInstance::handOver(links); outcome.kind != Outcome::Kind::notRunning)
        return outcome;
    const auto started = RunningInstance::start(serviceOption);
    return started.kind == Outcome::Kind::answered ? RunningInstance::handOver(links) : started;
}

bool isActivation(const DovanIntent& intent)
{
    return std::holds_alternative<DovanActivateIntent>(intent) || std::holds_alternative<DovanToggleIntent>(intent);
}

/// Dovan stays on and takes the hold once a service grants it, but the request has not been met until then.
std::optional<QString> sleepRefusal()
{
    const auto refusal = platform::askInstance(getSleepRefusalMethod);
    if (refusal.kind != platform::InstanceAnswer::Kind::answered || refusal.text.empty())
        return std::nullopt;
    return QString::fromStdString(refusal.text);
}

/// Links that Dovan would do nothing with, or less than they ask, are said here, since the running Dovan keeps
/// quiet about them. Those that only open the settings instead are followed all the same.
ExitStatus followLinks(const QStringList& links)
{
    QStringList followed;
    QStringList refusals;
    for (const auto& link : links) {
        const auto fault = DeepLinkManager::faultOf(QUrl(link));
        if (fault)
            refusals.append(QObject::tr("%1: %2").arg(quoted(link), DeepLinkManager::description(*fault)));
        if (!fault || DeepLinkManager::opensSettingsAnyway(*fault))
            followed.append(link);
    }
    if (!followed.isEmpty()) {
        if (const auto outcome = openStartingIfNeeded(followed); outcome.kind != Outcome::Kind::answered)
            return failWith(outcome.text);
    }
    for (const auto& refusal : refusals)
        failWith(refusal, ExitStatus::badUsage);
    return refusals.isEmpty() ? ExitStatus::success : ExitStatus::badUsage;
}

Outcome turnToRunningInstance(const LaunchCommand& command)
{
    return command.isService ? Outcome() : RunningInstance::handOver({});
}

ExitStatus runApplication(platform::InstanceService& instance)
{
    {
        const platform::QuitRequests quitRequests;
        AppDelegate delegate(instance);
        QObject::connect(&quitRequests, &platform::QuitRequests::received, &delegate, &AppDelegate::terminate);
        delegate.applicationDidFinishLaunching();
        QApplication::exec();
        delegate.applicationWillTerminate();
    }
    // What the delegate cut short as it went, such as a request still in flight, answers its waiting coroutines
    // through the event loop, which has stopped by now. They end here, while the application still exists, rather
    // than wait for ever; a keychain read still running answers them the same way once it is through.
    platform::SecretStore::system().finishWork();
    QCoreApplication::sendPostedEvents();
    return ExitStatus::success;
}

struct Runner {
    ExitStatus operator()(HelpCommand) const { return print(helpText()); }
    ExitStatus operator()(VersionCommand) const { return print("Dovan " + platform::BuildInfo::shared().version()); }

    ExitStatus operator()(const UsageError& error) const
    {
        return failWith(error.message + ' ' + QObject::tr("See \"dovan --help\"."), ExitStatus::badUsage);
    }

    ExitStatus operator()(const DovanIntent& intent)
    {
        const platform::CommandApplication application(argc, argv);
        if (std::holds_alternative<DovanGetStateIntent>(intent))
            return answerQuery(getStateMethod);
        if (std::holds_alternative<DovanGetRemainingTimeIntent>(intent))
            return answerQuery(getRemainingTimeMethod);
        Outcome outcome;
        DovanActionManager routerWithoutExecutor;
        const auto result = perform(intent, routerWithoutExecutor, [&outcome](const QUrl& link) {
            outcome = openStartingIfNeeded({link.toString()});
            return outcome.kind == Outcome::Kind::answered;
        });
        // The link is how this process reaches Dovan, which the user never asked about: the reason is what counts.
        if (result.error)
            return failWith(outcome.text.isEmpty() ? description(*result.error) : outcome.text);
        // Only one line, and a true one: the refusal stands in for the dialog.
        if (isActivation(intent)) {
            if (const auto refusal = sleepRefusal())
                return failWith(*refusal);
        }
        return print(result.value.value_or(result.dialog));
    }

    ExitStatus operator()(const CloudCommand& command)
    {
        const platform::CommandApplication application(argc, argv);
        const auto result = QCoro::waitFor(performCloudCommand(command, platform::SecretStore::system()));
        return result.succeeded ? print(result.text) : failWith(result.text);
    }

    ExitStatus operator()(const LaunchCommand& command)
    {
        // Links leave Dovan running in the background, as commands do, so that closing the terminal keeps it.
        if (!command.links.isEmpty()) {
            const platform::CommandApplication application(argc, argv);
            return followLinks(command.links);
        }
        if (!RunningInstance::hasDisplay()) {
            const platform::CommandApplication application(argc, argv);
            const bool isHandedOver = RunningInstance::handOver({}).kind == Outcome::Kind::answered;
            return isHandedOver ? ExitStatus::success : failWith(QObject::tr("There is no display to start Dovan on."));
        }

        platform::preferX11UnderWayland();
        const QApplication application(argc, argv);
        platform::keepSharedThreadsFew();
        platform::InstanceService instance;
        auto claim = instance.claim();
        // Two started at once: the one that loses hands its request over, unless the winner is gone again by then.
        for (int attempt = 0; claim == platform::InstanceService::Claim::lost; ++attempt) {
            const auto outcome = turnToRunningInstance(command);
            if (outcome.kind == Outcome::Kind::answered)
                return ExitStatus::success;
            if (outcome.kind == Outcome::Kind::failed)
                return failWith(outcome.text);
            if (attempt == claimAttempts)
                return failWith(QObject::tr("Other Dovans kept starting and quitting. Run \"dovan\" again."));
            claim = instance.claim();
        }
        if (claim == platform::InstanceService::Claim::noBus)
            qWarning("There is no session bus: commands and links will not reach this Dovan");
        return runApplication(instance);
    }

    char** argv;
    /// Qt is shown the program's name only, so that it takes no argument for an option of its own.
    int argc = 1;
};

} // namespace

ExitStatus failWith(const QString& reason, ExitStatus status)
{
    // Whatever the reason repeats, from the arguments or from elsewhere, must not steer the terminal.
    QTextStream(stderr) << "dovan: " << withControlsWrittenOut(reason) << '\n';
    return status;
}

ExitStatus runCommand(const Command& command, char** argv)
{
    return std::visit(Runner{argv}, command);
}

} // namespace dovan
