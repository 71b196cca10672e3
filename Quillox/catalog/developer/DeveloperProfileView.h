// The card that introduces the person who makes the apps.
#pragma once

#include "Quillox/foundation/controls/Card.h"
#include "Quillox/foundation/controls/GroupedSection.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/foundation/text/QuilloxResources.h"
#include "Quillox/settings/social/DeveloperSocialCatalog.h"

namespace quillox {

struct DeveloperProfileConfiguration {
    QString roleDescription;
    QString supportMessage = QuilloxResources::localized("developer.supportMessage");
    /// Where the card's links lead; their title stays the maker's own host name.
    QUrl website = DeveloperSocialCatalog::developerWebsiteURL();

    bool operator==(const DeveloperProfileConfiguration&) const = default;
};

class DeveloperProfileView : public Card {
    Q_OBJECT

public:
    explicit DeveloperProfileView(const DeveloperProfileConfiguration& configuration,
                                  const QuilloxDesignTokens& tokens = QuilloxDesignTokens::standard);
};

/// The card as a section's first row, followed by the host's own.
class DeveloperProfileSection : public GroupedSection {
    Q_OBJECT

public:
    DeveloperProfileSection(const DeveloperProfileConfiguration& configuration, const QuilloxDesignTokens& tokens,
                            QWidget* header, const Items& rows = {});
};

} // namespace quillox
