// A one-off letter from the maker to the users of chosen versions. Its texts are localization keys.
#pragma once

#include "Quillox/notices/releases/AppVersion.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>

namespace quillox {

struct AppAnnouncementAction {
    enum class Style { primary, secondary, tertiary };
    enum class PresentationBehavior { keepPresented, dismiss, continueToNextNotice };

    QString id;
    QString titleKey;
    /// Empty for the title alone.
    QString systemImage;
    Style style = Style::primary;
    PresentationBehavior presentationBehavior = PresentationBehavior::dismiss;

    bool closesNotice() const { return presentationBehavior != PresentationBehavior::keepPresented; }

    bool operator==(const AppAnnouncementAction&) const = default;
};

struct AppAnnouncementFields {
    QString id;
    /// With both sets empty the announcement is for every version.
    QSet<QString> activeReleaseKeys;
    QSet<QString> activeMarketingVersions;
    std::optional<QDateTime> startsAt;
    QString titleKey;
    QString salutationKey;
    QStringList paragraphKeys;
    QString signatureNameKey;
    QString signatureRoleKey;
    QList<AppAnnouncementAction> actions;

    bool operator==(const AppAnnouncementFields&) const = default;
};

struct AppAnnouncement : AppAnnouncementFields {
    /// The actions must have distinct ids, and one of them must close the notice.
    explicit AppAnnouncement(AppAnnouncementFields fields);

    /// In reading order.
    QStringList localizationKeys() const;
    bool isActive(const AppVersion& version, const QDateTime& now) const;
    bool isActive(const QString& releaseKey, const QString& marketingVersion, const QDateTime& now) const;

    bool operator==(const AppAnnouncement&) const = default;
};

} // namespace quillox
