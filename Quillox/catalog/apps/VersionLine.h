// The line that names the host's version and build.
#pragma once

#include "Quillox/catalog/model/AppInfoConfiguration.h"
#include "Quillox/foundation/design/TextStyle.h"

class QWidget;

namespace quillox {

inline constexpr TextStyle monospacedVersionStyle = TextStyle::caption.designed(TextStyle::Design::monospaced);

QString versionText(const AppVersion& version);

/// A text, or a button when the configuration has `onActiveMetadataActivation`.
QWidget* makeVersionLine(const AppInfoConfiguration& configuration, const TextStyle& style);

} // namespace quillox
