// What a WebDAV server's refusal means to the cloud store.
#pragma once

#include "Platform/cloud/CloudError.h"
#include "Platform/network/HttpClient.h"

namespace platform {

namespace httpStatus {
inline constexpr int notFound = 404;
inline constexpr int methodNotAllowed = 405;
inline constexpr int conflict = 409;
inline constexpr int preconditionFailed = 412;
} // namespace httpStatus

/// For a response that is not a success. `now` gives meaning to a Retry-After that is a date.
CloudError cloudErrorFor(const HttpResponse& response, const QDateTime& now);

} // namespace platform
