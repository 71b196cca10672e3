// The account on the private desktop's "webdav" service, and what that server can see.
#pragma once

#include "Platform/cloud/CloudAccount.h"

namespace test {

/// With a new key each time.
inline platform::CloudAccount webDavAccount()
{
    return {QUrl("http://127.0.0.1:8080/dav"), "ada", "relay pässword", platform::CloudAccount::makeKey()};
}

/// "dav/…" for a stored file; "requests.log" has a line for each request.
inline QString webDavPath(const QString& relativePath)
{
    return qEnvironmentVariable("PRIVATE_DESKTOP") + "/webdav/" + relativePath;
}

} // namespace test
