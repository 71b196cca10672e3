#include "Dovan/shell/entry/Commands.h"

#include "Dovan/shell/AppDelegate.h"
#include "Dovan/shell/intents/IntentMethods.h"
#include "Dovan/shell/intents/Queries.h"
#include "Platform/appearance/Compositor.h"
#include "Platform/instance/InstanceQuery.h"
#include "Platform/instance/QuitRequests.h"
#include "Platform/instance/RunningInstance.h"
#include "Platform/resources/BuildInfo.h"

#include <QApplication>
#include <QTextStream>

namespace dovan {
namespace {

namespace RunningInstance = platform::RunningInstance;
using Outcome = RunningInstance::Outcome;

ExitStatus print(const QString& text)
{
    if (!text.isEmpty())
        QTextStream(stdout) << text << (text.endsWith('\n') ? "" : "\n");
    return ExitStatus::success;
}

ExitStatus fail(const QString& reason, ExitStatus status = ExitStatus::failure)
{
    QTextStream(stderr) << "dovan: " << reason << '\n';
    return status;
}

Outcome openStartingIfNeeded(const QUrl& link)
{
    const QStringList links{link.toString()};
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
ExitStatus sayIfSleepIsNotPrevented()
{
    const auto refusal = platform::askInstance(getSleepRefusalMethod);
    if (refusal.kind != platform::InstanceAnswer::Kind::answered || refusal.text.empty())
        return ExitStatus::success;
    return fail(QString::fromStdString(refusal.text));
}

Outcome turnToRunningInstance(const LaunchCommand& command)
{
    return command.isService ? Outcome() : RunningInstance::handOver(command.links);
}

ExitStatus runApplication(platform::InstanceService& instance, const QStringList& links)
{
    const platform::QuitRequests quitRequests;
    AppDelegate delegate(instance);
    QObject::connect(&quitRequests, &platform::QuitRequests::received, &delegate, &AppDelegate::terminate);
    delegate.applicationDidFinishLaunching();
    delegate.openURLs(QUrl::fromStringList(links));
    QApplication::exec();
    delegate.applicationWillTerminate();
    return ExitStatus::success;
}

struct Runner {
    ExitStatus operator()(HelpCommand) const { return print(helpText()); }
    ExitStatus operator()(VersionCommand) const { return print("Dovan " + platform::BuildInfo::shared().version()); }

    ExitStatus operator()(const UsageError& error) const
    {
        return fail(error.message + ' ' + QObject::tr("See \"dovan --help\"."), ExitStatus::badUsage);
    }

    ExitStatus operator()(const DovanIntent& intent)
    {
        const QCoreApplication application(argc, argv);
        if (std::holds_alternative<DovanGetStateIntent>(intent))
            return answerQuery(getStateMethod);
        if (std::holds_alternative<DovanGetRemainingTimeIntent>(intent))
            return answerQuery(getRemainingTimeMethod);
        Outcome outcome;
        DovanActionManager routerWithoutExecutor;
        const auto result = perform(intent, routerWithoutExecutor, [&outcome](const QUrl& link) {
            outcome = openStartingIfNeeded(link);
            return outcome.kind == Outcome::Kind::answered;
        });
        if (result.error)
            return fail(description(*result.error) + ' ' + outcome.text);
        print(result.value.value_or(result.dialog));
        return isActivation(intent) ? sayIfSleepIsNotPrevented() : ExitStatus::success;
    }

    ExitStatus operator()(const CloudCommand& command)
    {
        const QCoreApplication application(argc, argv);
        const auto result = QCoro::waitFor(performCloudCommand(command, platform::SecretStore::system()));
        return result.succeeded ? print(result.text) : fail(result.text);
    }

    ExitStatus operator()(const LaunchCommand& command)
    {
        if (!RunningInstance::hasDisplay()) {
            const QCoreApplication application(argc, argv);
            const bool isHandedOver = RunningInstance::handOver(command.links).kind == Outcome::Kind::answered;
            return isHandedOver ? ExitStatus::success : fail(QObject::tr("There is no display to start Dovan on."));
        }

        platform::preferX11UnderWayland();
        const QApplication application(argc, argv);
        platform::InstanceService instance;
        auto claim = instance.claim();
        if (claim == platform::InstanceService::Claim::lost) {
            const auto outcome = turnToRunningInstance(command);
            if (outcome.kind == Outcome::Kind::answered)
                return ExitStatus::success;
            // The other may just have been quitting.
            claim = instance.claim();
            if (claim == platform::InstanceService::Claim::lost)
                return fail(outcome.text);
        }
        if (claim == platform::InstanceService::Claim::noBus)
            qWarning("There is no session bus: commands and links will not reach this Dovan");
        return runApplication(instance, command.links);
    }

    char** argv;
    /// Qt is shown the program's name only, so that it takes no argument for an option of its own.
    int argc = 1;
};

} // namespace

ExitStatus runCommand(const Command& command, char** argv)
{
    return std::visit(Runner{argv}, command);
}

} // namespace dovan
