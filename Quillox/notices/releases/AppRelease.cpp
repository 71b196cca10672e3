/*
 * Reads the version and build number out of the release key.
 */
#include "Quillox/notices/releases/AppRelease.h"

namespace quillox {

QString AppRelease::marketingVersion() const
{
    // "2.3.0 (45)" gives "2.3.0"; a key without words gives the key itself.
    return releaseKey.split(' ', Qt::SkipEmptyParts).value(0, releaseKey);
}

std::optional<QString> AppRelease::buildNumber() const
{
    const auto opening = releaseKey.lastIndexOf('(');
    const auto closing = releaseKey.lastIndexOf(')');
    if (opening < 0 || closing < opening)
        return std::nullopt;
    // The slice still has its opening parenthesis, which the digit filter drops: "(45" becomes
    // "45".
    auto digits = releaseKey.sliced(opening, closing - opening);
    digits.removeIf([](QChar character) { return !character.isNumber(); });
    return digits.isEmpty() ? std::nullopt : std::optional(digits);
}

} // namespace quillox
