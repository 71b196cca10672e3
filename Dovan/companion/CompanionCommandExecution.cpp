/*
 * Checks a companion's command, carries it out through the status source or the machine's
 * services, and words the result. execute() makes the refusals and then hands on to perform(),
 * which therefore relies on validated parameters. A Rejection means that the command was not taken
 * up, whereas an Executed without success means that it was, but did not achieve its end. The
 * source is held by reference across waits, so the caller must keep it alive until the outcome
 * arrives.
 */
#include "Dovan/companion/CompanionCommandExecution.h"

#include "Dovan/protocol/CompanionWireTexts.h"
#include "Dovan/unlock/DeepMacLock.h"

#include <QCoroFuture>
#include <QPromise>

#include <memory>

namespace dovan {
namespace {

using Executed = CommandExecutionOutcome::Executed;
using Rejection = CommandExecutionOutcome::Rejection;

Executed worded(bool success, const char* onSuccess, const char* onFailure)
{
    return {success, QString::fromUtf8(success ? onSuccess : onFailure)};
}

/// Dovan stays on and waits for a power service, but the phone must not show a computer kept awake that is not.
Executed turnedOn(const CompanionStatusSource& source, const char* onSuccess)
{
    // Reads the protection as it is at this moment, so it must be called after protectionKnown();
    // any earlier, a hold that is still being granted would be reported as refused.
    return worded(source.companionPreventsSleep(), onSuccess,
                  "Dovan is on, but sleep is not prevented: no power service granted it");
}

/// Turning on asks the services for holds, and their answers come later: the reply waits for them, without blocking.
QCoro::Task<> protectionKnown(CompanionStatusSource& source)
{
    // Shared because a QPromise can only be moved, while a stored callback may have to be
    // copyable.
    auto promise = std::make_shared<QPromise<void>>();
    const QFuture<void> known = promise->future();
    promise->start();
    source.companionWhenSleepProtectionKnown([promise] { promise->finish(); });
    // Ends only when the source calls back, so the source must do so even if no hold was granted.
    // If it has already called back by now, the future is finished and there is nothing to wait
    // for.
    co_await known;
}

} // namespace

QString CommandExecutionOutcome::message() const
{
    if (const auto* executed = std::get_if<Executed>(&value))
        return executed->message;
    switch (std::get<Rejection>(value)) {
    case Rejection::sourceUnavailable: return "Dovan command source unavailable";
    case Rejection::notAcceptingCommands: return "Dovan is quitting";
    case Rejection::invalidParameters: return "Dovan command parameters are invalid";
    }
    // Reached only by a value outside the enumeration, since each named rejection returns above.
    return {};
}

CompanionCommandExecution::CompanionCommandExecution(CompanionCommandServices services)
    : m_services(std::move(services))
{
}

QCoro::Task<CommandExecutionOutcome> CompanionCommandExecution::execute(CompanionCommandRequestPayload request,
                                                                        CompanionStatusSource* source,
                                                                        bool acceptsCommands) const
{
    // The order decides the answer when several reasons apply: without a source the reply speaks
    // of the source, even while Dovan is quitting.
    if (!source)
        co_return CommandExecutionOutcome{Rejection::sourceUnavailable};
    if (!acceptsCommands)
        co_return CommandExecutionOutcome{Rejection::notAcceptingCommands};
    if (!request.hasValidParameters())
        co_return CommandExecutionOutcome{Rejection::invalidParameters};
    // The request lives in this coroutine's frame until perform() has finished, so perform() can
    // take it by reference.
    co_return co_await perform(request, *source);
}

QCoro::Task<CommandExecutionOutcome> CompanionCommandExecution::perform(const CompanionCommandRequestPayload& request,
                                                                        CompanionStatusSource& source) const
{
    using enum CompanionCommand;
    switch (request.command) {
    case toggleDovan: {
        // Read before the call below changes it. Only turning on has to wait for holds; turning
        // off is reported as a success at once.
        const bool isTurningOn = !source.companionDovanEnabled();
        source.companionSetDovanEnabled(isTurningOn);
        if (isTurningOn)
            co_await protectionKnown(source);
        co_return CommandExecutionOutcome{isTurningOn ? turnedOn(source, "Dovan toggled")
                                                      : Executed{true, "Dovan toggled"}};
    }
    case enableDovan:
        source.companionSetDovanEnabled(true);
        co_await protectionKnown(source);
        co_return CommandExecutionOutcome{turnedOn(source, "Dovan enabled")};
    case disableDovan:
        source.companionSetDovanEnabled(false);
        co_return CommandExecutionOutcome{Executed{true, "Dovan disabled"}};
    case setDuration: {
        // Has a value only because execute() refuses a request with invalid parameters first. The
        // volume and brightness levels below depend on the same check.
        const auto& selection = *request.durationSelection;
        const bool success = source.companionSelectDuration(selection.intervalIndex, selection.customDurationSeconds);
        co_return CommandExecutionOutcome{worded(success, "Dovan duration updated", "Dovan duration unavailable")};
    }
    case enableDeepControl:
    case disableDeepControl: {
        // The pair shares one branch, so the failure text is the same in either direction. The two
        // pairs below work alike.
        const bool isOn = request.command == enableDeepControl;
        const bool success = source.companionSetDeepControlEnabled(isOn);
        co_return CommandExecutionOutcome{
            worded(success, isOn ? "Deep Control enabled" : "Deep Control disabled", "Deep Control unavailable")};
    }
    case enableClosedLidMode:
    case disableClosedLidMode: {
        const bool isOn = request.command == enableClosedLidMode;
        const bool success = source.companionSetClosedLidModeEnabled(isOn);
        co_return CommandExecutionOutcome{worded(success, isOn ? "Closed Lid Mode enabled" : "Closed Lid Mode disabled",
                                                 "Closed Lid Mode unavailable")};
    }
    case enableAllowDisplaySleep:
    case disableAllowDisplaySleep: {
        const bool isAllowed = request.command == enableAllowDisplaySleep;
        const bool success = source.companionSetAllowsDisplaySleep(isAllowed);
        co_return CommandExecutionOutcome{worded(success,
                                                 isAllowed ? "Display sleep allowed" : "Display sleep prevented",
                                                 "Display sleep preference unavailable")};
    }
    // Changes nothing; the reply is all that happens here.
    case requestStatus: co_return CommandExecutionOutcome{Executed{true, "Status requested"}};
    // Refused whatever its parameters are, with the text for invalid ones.
    case deepUnlock: co_return CommandExecutionOutcome{Rejection::invalidParameters};
    case lockMac: {
        const auto locked = co_await lockMacScreen();
        co_return CommandExecutionOutcome{locked};
    }
    case openDirectDownload: {
        const auto opened = co_await openDownloadPage();
        co_return CommandExecutionOutcome{opened};
    }
    case setOutputVolume: {
        const bool success = m_services.outputs.setOutputVolumeLevel(*request.outputVolumeLevel);
        co_return CommandExecutionOutcome{worded(success, wireText::volumeChanged, wireText::volumeUnavailable)};
    }
    case setDisplayBrightness: {
        // Awaited, unlike the volume, whose result is there at once.
        const bool success = co_await m_services.outputs.setDisplayBrightnessLevel(*request.displayBrightnessLevel);
        co_return CommandExecutionOutcome{
            worded(success, wireText::brightnessChanged, wireText::brightnessUnavailable)};
    }
    }
    co_return CommandExecutionOutcome{Rejection::invalidParameters};
}

QCoro::Task<Executed> CompanionCommandExecution::lockMacScreen() const
{
    const auto failure = co_await DeepMacLock::lockScreen(m_services.session, m_services.clock);
    if (!failure)
        co_return Executed{true, wireText::locked};
    // No failure means locked. This one failure has its own text, and the others share the general
    // one below.
    if (*failure == DeepMacLock::Failure::unsafeSession)
        co_return Executed{false, wireText::sessionNotOnConsole};
    co_return Executed{false, wireText::lockUnavailable};
}

QCoro::Task<Executed> CompanionCommandExecution::openDownloadPage() const
{
    const QUrl page = m_services.downloadPageURL;
    bool isOpened = false;
    // A URL such as download/latest is valid but relative, with no scheme to open it by, and
    // calling an empty openURL would throw. In these cases nothing is tried and the reply says
    // that the website is unavailable.
    if (page.isValid() && !page.isRelative() && m_services.openURL)
        isOpened = co_await m_services.openURL(page);
    co_return worded(isOpened, "Dovan website opened", "Dovan website unavailable");
}

} // namespace dovan
