// How a host application sets up the app-information views, and hears back from them.
#pragma once

#include "Quillox/catalog/model/AppInfoMetadataMode.h"
#include "Quillox/catalog/model/BrenvaleAppCatalog.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/notices/releases/AppVersion.h"

#include <functional>

namespace quillox {

/// One extra button of the host.
struct AppInfoAction {
    QString id;
    QString title;
    QString systemImage;
    std::function<void()> action;
};

/// What the user did.
struct AppInfoInteraction {
    enum class Kind { activeMetadata, openApp, openDeveloperPage, openReview, openWebsite, activeAction };

    Kind kind;
    /// Nothing for `openDeveloperPage`.
    std::optional<BrenvaleAppID> appID;
    /// The action's `id`, for `activeAction`.
    QString action;

    bool operator==(const AppInfoInteraction&) const = default;
};

struct AppInfoConfiguration {
    /// The host. Its block has the version, the links and the actions.
    BrenvaleAppID activeAppID;
    QList<BrenvaleAppID> visibleAppIDs;
    AppVersion version;
    /// What the two flags after it are unless they are given.
    bool showsActiveLinks = true;
    bool showsActiveReviewLink = showsActiveLinks;
    bool showsActiveWebsiteLink = showsActiveLinks;
    QList<AppInfoAction> activeActions;
    /// Told of every interaction before it is carried out.
    std::function<void(const AppInfoInteraction&)> onInteraction;
    /// Makes the version line a button.
    std::function<void()> onActiveMetadataActivation;
    /// Takes the place of opening an app's store page.
    std::function<void(const BrenvaleAppDescriptor&)> onOpenApp;
    /// Without one, the list has no link to the maker's page.
    QUrl developerPageURL;
    QuilloxDesignTokens tokens = QuilloxDesignTokens::standard;
    AppInfoMetadataMode metadataMode = AppInfoMetadataMode::bundled();

    /// A button's handler that reports the interaction and then carries it out.
    std::function<void()> reporting(const AppInfoInteraction& interaction, std::function<void()> carryOut) const;
    /// The handler of one of `activeActions`.
    std::function<void()> reporting(const AppInfoAction& action) const;
};

} // namespace quillox
