/*
 * Takes the first listed window that passes the tests for program, frontmost application and size,
 * so the list has to run from front to back.
 */
#include "Quillox/foundation/presentation/MacWindowOverlaySupport.h"

#include "Quillox/foundation/presentation/Screens.h"

namespace quillox {
namespace {

bool belongsTo(const platform::DesktopWindow& window, const QString& identifier)
{
    return std::any_of(window.applicationNames.begin(), window.applicationNames.end(), [&](const QString& name) {
        // The added dots make only whole parts of a name match: "editor" fits "Editor" and
        // "org.example.Editor", but not "TextEditor".
        return ('.' + name).endsWith('.' + identifier, Qt::CaseInsensitive);
    });
}

} // namespace

std::optional<MacWindowOverlaySupport::Target>
MacWindowOverlaySupport::targetWindowFrame(const std::optional<QString>& bundleIdentifier, bool onlyWhenFrontmost,
                                           int minimumSide, const QList<platform::DesktopWindow>& windows)
{
    // Without an identifier every program fits, so the frontmost test has to do the choosing.
    const bool mustBeFrontmost = onlyWhenFrontmost || !bundleIdentifier;
    for (const auto& window : windows) {
        const bool isWanted = (!bundleIdentifier || belongsTo(window, *bundleIdentifier))
            && (!mustBeFrontmost || window.isInFrontmostApplication);
        if (isWanted && window.frame.width() >= minimumSide && window.frame.height() >= minimumSide)
            return Target{window.frame, screenShowing(window.frame)->availableGeometry()};
    }
    return std::nullopt;
}

} // namespace quillox
