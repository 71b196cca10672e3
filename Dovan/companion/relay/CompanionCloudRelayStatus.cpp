/*
 * Puts the relay's state, the account's state and the store's failures into words for the user,
 * and works out how long to wait after a failure. The fixed reasons are fragments without a
 * capital or a full stop, because RelayStatus::message() sets a reason into the middle of its own
 * sentence.
 */
#include "Dovan/companion/relay/CompanionCloudRelayStatus.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

namespace dovan {
namespace {

// Looks the text up under the service's class name, so a translation filed under another context
// is not found.
QString tr(const char* text)
{
    return QCoreApplication::translate("CompanionCloudRelayService", text);
}

} // namespace

QString RelayStatus::message() const
{
    switch (kind) {
    case Kind::disabled: return tr("Cloud relay is off");
    case Kind::checking: return tr("Checking the WebDAV account…");
    case Kind::ready: return tr("Cloud relay is ready");
    case Kind::unavailable: return tr("Cloud relay unavailable: %1").arg(reason);
    }
    return {};
}

std::optional<QString> relayAccountReason(platform::CloudAccountStatus status)
{
    using enum platform::CloudAccountStatus;
    switch (status) {
    case available: return std::nullopt;
    case couldNotDetermine: return tr("the WebDAV account status could not be determined");
    case noAccount:
        return tr("sign in to the same WebDAV account on both devices: here, with \"dovan cloud sign-in ADDRESS USER\" "
                  "in a terminal");
    }
    return tr("the WebDAV account status is unsupported");
}

QString relayErrorReason(const platform::CloudError& error)
{
    using enum platform::CloudError::Code;
    switch (error.code) {
    case networkFailure: return tr("the network is unavailable");
    case badContainer: return tr("the address is not that of a WebDAV folder");
    case serviceUnavailable:
    case requestRateLimited: return tr("the WebDAV server is temporarily unavailable");
    case notAuthenticated:
        return tr("the WebDAV server did not accept the password: sign in again with \"dovan cloud sign-in ADDRESS "
                  "USER\" in a terminal");
    case permissionFailure: return tr("this WebDAV account cannot access the relay");
    case serverRejectedRequest: return tr("the server refused the relay's requests");
    case unknownItem:
    case serverRecordChanged:
    case quotaExceeded:
    case other: break;
    }
    // The codes that break out of the switch have no text of their own, so the error's own
    // description is shown as it came.
    return error.description;
}

platform::Duration nextRelayBackOff(platform::Duration backOff, const platform::CloudError& error,
                                    platform::Duration longest)
{
    // With 8 seconds before and a longest wait of 15, the doubled 16 is cut to 15. A retryAfter of
    // 60 still gives 60, since the limit binds only the doubling.
    const platform::Duration doubled = std::min(backOff * 2, longest);
    return error.retryAfter > doubled ? error.retryAfter : doubled;
}

} // namespace dovan
