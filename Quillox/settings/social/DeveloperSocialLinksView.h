// A whole form of links to the developer's website and profiles.
#pragma once

#include "Platform/text/RawValue.h"
#include "Quillox/foundation/controls/ScrollView.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/settings/social/DeveloperSocialCatalog.h"

#include <functional>

namespace quillox {

struct DeveloperSocialInteraction {
    enum class Kind { openDeveloperWebsite, openProfile };

    Kind kind;
    /// For `openProfile`.
    std::optional<DeveloperSocialNetworkID> networkID;

    bool operator==(const DeveloperSocialInteraction&) const = default;
};

struct DeveloperSocialLinksConfiguration {
    QList<DeveloperSocialNetworkID> visibleNetworkIDs = platform::allCases<DeveloperSocialNetworkID>();
    bool includesDeveloperWebsite = true;
    /// These two replace the toolkit's own texts.
    std::optional<QString> navigationTitle;
    std::optional<QString> sectionTitle;

    bool operator==(const DeveloperSocialLinksConfiguration&) const = default;
};

class DeveloperSocialLinksView : public ScrollView {
    Q_OBJECT

public:
    using InteractionHandler = std::function<void(const DeveloperSocialInteraction&)>;

    /// `onInteraction` is told before an address is opened. A row whose address the build lacks is left out.
    explicit DeveloperSocialLinksView(const DeveloperSocialLinksConfiguration& configuration,
                                      const QuilloxDesignTokens& tokens = QuilloxDesignTokens::standard,
                                      const InteractionHandler& onInteraction = {});
};

} // namespace quillox
