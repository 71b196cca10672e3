// The two addresses that About opens outside Dovan: the support mail and the privacy policy.
#pragma once

#include "Quillox/settings/support/SupportMailConfiguration.h"

namespace platform {
class BuildInfo;
}

namespace dovan::AboutLinks {

/// What the support mail says of this installation, read when it is asked for.
QList<quillox::SupportMailContext> supportContext(const platform::BuildInfo& info);
/// Empty when the build names no support address.
QUrl supportMailURL();
QUrl supportMailURL(const platform::BuildInfo& info);

/// Empty when the build names no privacy page.
QUrl privacyPolicyURL();

/// The idea mail of the roadmap, to the same address.
QUrl ideaMailURL(const platform::BuildInfo& info);

/// The product's website, and its own account on X.
QUrl websiteURL();
QUrl xAccountURL();

} // namespace dovan::AboutLinks
