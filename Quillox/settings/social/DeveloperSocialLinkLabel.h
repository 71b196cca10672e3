// The faces of the rows that lead to the developer's profiles and website.
#pragma once

#include "Quillox/foundation/controls/Card.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/settings/social/DeveloperSocialCatalog.h"

namespace quillox {

/// The network's emblem on a white tile.
class DeveloperSocialIconView : public Card {
    Q_OBJECT

public:
    DeveloperSocialIconView(const DeveloperSocialNetwork& network, const QuilloxDesignTokens& tokens);
};

class DeveloperSocialLinkLabel : public QWidget {
    Q_OBJECT

public:
    DeveloperSocialLinkLabel(const DeveloperSocialNetwork& network, const QuilloxDesignTokens& tokens,
                             bool showsExternalIndicator);
};

class DeveloperWebsiteLinkLabel : public QWidget {
    Q_OBJECT

public:
    explicit DeveloperWebsiteLinkLabel(const QuilloxDesignTokens& tokens);
};

/// Makes a label into a link, named as the label is, for GroupedSection::addUnpaddedRow().
QWidget* makeLinkRow(QWidget* label, const QString& hint, std::function<void()> action);

} // namespace quillox
