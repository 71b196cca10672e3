#include "Dovan/companion/relay/CompanionCloudRelayStatus.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

namespace dovan {
namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CompanionCloudRelayService", text);
}

constexpr platform::Duration longestBackOff = 120s;

} // namespace

QString RelayStatus::message() const
{
    switch (kind) {
    case Kind::disabled: return tr("iCloud relay is off");
    case Kind::checking: return tr("Checking iCloud availability…");
    case Kind::ready: return tr("iCloud relay is ready");
    case Kind::unavailable: return tr("iCloud relay unavailable: %1").arg(reason);
    }
    return {};
}

std::optional<QString> relayAccountReason(platform::CloudAccountStatus status)
{
    using enum platform::CloudAccountStatus;
    switch (status) {
    case available: return std::nullopt;
    case couldNotDetermine: return tr("the iCloud account status could not be determined");
    case noAccount: return tr("sign in with the same Apple Account on both devices");
    }
    return tr("the iCloud account status is unsupported");
}

QString relayErrorReason(const platform::CloudError& error)
{
    using enum platform::CloudError::Code;
    switch (error.code) {
    case networkFailure: return tr("the network is unavailable");
    case badContainer: return tr("CloudKit is not configured for this build");
    case serviceUnavailable:
    case requestRateLimited: return tr("iCloud is temporarily unavailable");
    case notAuthenticated: return tr("sign in with the same Apple Account on both devices");
    case permissionFailure: return tr("this Apple Account cannot access the relay");
    case serverRejectedRequest: return tr("the CloudKit schema is not available yet");
    case unknownItem:
    case serverRecordChanged:
    case quotaExceeded:
    case other: break;
    }
    return error.description;
}

platform::Duration nextRelayBackOff(platform::Duration backOff, const platform::CloudError& error)
{
    const platform::Duration doubled = std::min(backOff * 2, longestBackOff);
    return error.retryAfter > doubled ? error.retryAfter : doubled;
}

} // namespace dovan
