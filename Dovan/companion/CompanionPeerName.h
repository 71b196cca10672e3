// The names that peers give themselves, made fit to show and to log.
#pragma once

#include <QString>

namespace dovan {

/// What this computer calls itself on the nearby link: the host name cut to 63 bytes of UTF-8 at a character's
/// boundary, or "Dovan Mac".
QString companionDisplayName(const QString& candidate);

/// A stranger's text as plain text: control and formatting characters (direction overrides among them) become
/// spaces, runs of white space one space, and the result at most `maxCharacters` long, with an ellipsis.
QString companionPlainText(const QString& text, qsizetype maxCharacters);

} // namespace dovan
