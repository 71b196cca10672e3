// The product's public roadmap: its features, fetched from the roadmap service, and the user's votes on them.
// The protocol is in docs/roadmap.md.
#pragma once

#include "Platform/network/HttpClient.h"
#include "Platform/preferences/PreferenceStore.h"

#include <QObject>

#include <optional>

namespace platform {
class BuildInfo;
}

namespace dovan {

struct RoadmapConfiguration {
    QUrl baseURL;
    /// 24 lower-case hexadecimal digits.
    QString roadmapID;

    /// Nothing unless the build names both an http(s) service and a well-formed roadmap.
    static std::optional<RoadmapConfiguration> from(const platform::BuildInfo& info);

    QUrl featuresURL() const;
    QUrl votesURL(const QString& featureID) const;
};

struct RoadmapFeature {
    QString id;
    QString title;
    QString description;
    int votes = 0;
    bool isFinished = false;

    bool operator==(const RoadmapFeature&) const = default;
};

/// Unfinished features go before finished ones; nothing else is ordered.
bool roadmapFeatureGoesBefore(const RoadmapFeature& first, const RoadmapFeature& second);

/// The features of a roadmap document, in the order to show them, without those that are malformed. Nothing when the
/// document as a whole is not one.
std::optional<QList<RoadmapFeature>> readRoadmapDocument(const QByteArray& json);

class RoadmapClient : public QObject {
    Q_OBJECT

public:
    enum class Phase { idle, loading, loaded, failed };

    /// Votes are remembered in `defaults`, so that every view of the roadmap agrees.
    RoadmapClient(RoadmapConfiguration configuration, platform::HttpClient& http, platform::PreferenceStore& defaults);

    Phase phase() const { return m_phase; }
    const QList<RoadmapFeature>& features() const { return m_features; }
    bool hasVoted(const QString& featureID) const;
    /// Whether a vote on it is on its way.
    bool isVoting(const QString& featureID) const { return m_voting.contains(featureID); }

    /// Asks for the features again; a load under way serves this request too.
    void load();
    /// Votes for an unfinished feature, or takes the vote back. The count moves at once, and back if the service
    /// refuses.
    void toggleVote(const QString& featureID);

signals:
    void changed();

private:
    QCoro::Task<> fetch();
    QCoro::Task<> sendVote(QString featureID, bool isVoting);
    QString voterID();
    void setVoted(const QString& featureID, bool hasVoted);
    RoadmapFeature* feature(const QString& featureID);

    RoadmapConfiguration m_configuration;
    platform::HttpClient& m_http;
    platform::PreferenceStore& m_defaults;
    Phase m_phase = Phase::idle;
    QList<RoadmapFeature> m_features;
    QSet<QString> m_voting;
};

} // namespace dovan
