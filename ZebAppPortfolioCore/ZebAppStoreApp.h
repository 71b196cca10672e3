// One app as the store's lookup service describes it, and the answer that carries such records.
#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace zeb {

/// The fields are named after their JSON keys. Addresses come from the network, so the derived ones are empty unless
/// they are http or https.
struct ZebAppStoreApp {
    qint64 trackId = 0;
    std::optional<QString> trackName;
    std::optional<QString> trackCensoredName;
    std::optional<QString> subtitle;
    std::optional<QString> description;
    std::optional<QString> artworkUrl100;
    std::optional<QString> artworkUrl512;
    std::optional<QString> trackViewUrl;
    std::optional<QString> artistName;
    std::optional<QString> bundleId;
    std::optional<QString> primaryGenreName;
    std::optional<QStringList> genres;
    std::optional<QString> formattedPrice;
    std::optional<double> price;
    std::optional<double> averageUserRating;
    std::optional<qint64> userRatingCount;
    std::optional<QString> version;
    std::optional<QString> releaseDate;

    /// Nothing without an integer `trackId`, or when any field has the wrong type.
    static std::optional<ZebAppStoreApp> fromJson(const QJsonValue& json);
    QJsonObject toJson() const;

    /// `trackId` in decimal, the form in which apps are asked for.
    QString appID() const { return QString::number(trackId); }
    QString displayName() const;
    QString genreName() const;
    /// The subtitle or an excerpt of the description, white space and all.
    QString summary() const;
    QString priceText() const;
    bool isFree() const;
    QUrl appStoreURL() const;
    QUrl smallArtworkURL() const;
    QUrl artworkURL() const;

    /// For views with a fallback of their own: trimmed, and nothing where the store's text is blank.
    std::optional<QString> trimmedName() const;
    std::optional<QString> trimmedSummary() const;

    bool operator==(const ZebAppStoreApp&) const = default;
};

struct ZebAppStoreLookupResponse {
    /// As the store reports it, whatever `results` holds.
    qint64 resultCount = 0;
    QList<ZebAppStoreApp> results;

    /// Nothing when the envelope is malformed. A malformed record is only left out.
    static std::optional<ZebAppStoreLookupResponse> fromJson(const QByteArray& body);
    QByteArray toJson() const;
};

} // namespace zeb
