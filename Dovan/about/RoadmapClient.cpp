/*
 * Fetches the roadmap, checks what comes back and keeps the user's votes, in memory and in the
 * preferences. load() and toggleVote() change the state at once, emit changed() and start a
 * coroutine, which sends the request, takes in the answer and emits changed() again. Views
 * therefore need to do no more than redraw from the client on that signal. Answers are read by
 * free functions that return nothing for a document they can't use, so the coroutines decide what
 * a failure means.
 */
#include "Dovan/about/RoadmapClient.h"

#include "Platform/resources/BuildInfo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QRegularExpression>
#include <QUuid>

using namespace std::chrono_literals;

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logRoadmap, "dovan.roadmap")

constexpr auto votesKey = "dovan.roadmap.votes.v1";
constexpr auto voterKey = "dovan.roadmap.voter.v1";
// 524,288 bytes, set as the maximum response size of both requests, for the feature list and for
// votes.
constexpr qint64 largestDocument = 512 * 1024;
constexpr qsizetype mostFeatures = 200;
constexpr auto requestLimit = 15s;

/// Feature identifiers go into request paths, so only these may come from the service.
bool isFeatureID(const QString& id)
{
    static const QRegularExpression pattern("^[A-Za-z0-9_-]{1,64}$");
    return pattern.match(id).hasMatch();
}

std::optional<RoadmapFeature> readFeature(const QJsonValue& value)
{
    // A value that is not an object becomes an empty one, whose empty id is refused below. A vote
    // count that is missing, textual or negative becomes 0, so -3 is shown as 0 and does not cost
    // the feature its place.
    const QJsonObject object = value.toObject();
    RoadmapFeature feature{.id = object.value("id").toString(),
                           .title = object.value("title").toString().trimmed(),
                           .description = object.value("description").toString().trimmed(),
                           .votes = std::max(0, object.value("votes").toInt()),
                           // Only a Boolean true finishes a feature; anything else leaves it open.
                           .isFinished = object.value("isFinished").isBool() && object.value("isFinished").toBool()};
    if (!isFeatureID(feature.id) || feature.title.isEmpty())
        return {};
    return feature;
}

std::optional<int> readVoteCount(const QByteArray& json)
{
    // Broken JSON gives an empty object and so an undefined value, which is not a number. The
    // caller then gets nothing rather than a false count of 0.
    const QJsonValue votes = QJsonDocument::fromJson(json).object().value("votes");
    if (!votes.isDouble() || votes.toDouble() < 0)
        return {};
    return votes.toInt();
}

} // namespace

std::optional<RoadmapConfiguration> RoadmapConfiguration::from(const platform::BuildInfo& info)
{
    static const QRegularExpression roadmapPattern("^[0-9a-f]{24}$");
    RoadmapConfiguration configuration{info.url("roadmapBaseURL"), info.text("roadmapID")};
    if (!platform::isWebUrl(configuration.baseURL) || !roadmapPattern.match(configuration.roadmapID).hasMatch())
        return {};
    return configuration;
}

QUrl RoadmapConfiguration::featuresURL() const
{
    QUrl url = baseURL;
    QString path = url.path();
    // The base may be given with or without a final slash: the paths /api and /api/ both lead to
    // /api/roadmaps/, then the roadmap's id and /features.
    if (!path.endsWith('/'))
        path += '/';
    url.setPath(path + "roadmaps/" + roadmapID + "/features");
    return url;
}

QUrl RoadmapConfiguration::votesURL(const QString& featureID) const
{
    QUrl url = featuresURL();
    url.setPath(url.path() + '/' + featureID + "/votes");
    return url;
}

bool roadmapFeatureGoesBefore(const RoadmapFeature& first, const RoadmapFeature& second)
{
    // Two features in the same state compare as false both ways, which makes them equal for the
    // sort. Returning true for equals would break the strict ordering that the sort requires.
    return !first.isFinished && second.isFinished;
}

std::optional<QList<RoadmapFeature>> readRoadmapDocument(const QByteArray& json)
{
    const QJsonValue list = QJsonDocument::fromJson(json).object().value("features");
    if (!list.isArray())
        return {};
    QList<RoadmapFeature> features;
    QSet<QString> seen;
    for (const QJsonValue& value : list.toArray()) {
        const auto feature = readFeature(value);
        // The first feature with an id wins, so feature() has a single match to find. Malformed
        // and repeated entries don't use up the limit of 200, which is applied in the service's
        // order, before sorting.
        if (feature && !seen.contains(feature->id) && features.size() < mostFeatures) {
            seen.insert(feature->id);
            features.append(*feature);
        }
    }
    // The sort must be stable to keep the service's order within each group: finished A, open B,
    // finished C, open D become B, D, A, C.
    std::ranges::stable_sort(features, roadmapFeatureGoesBefore);
    return features;
}

RoadmapClient::RoadmapClient(RoadmapConfiguration configuration, platform::HttpClient& http,
                             platform::PreferenceStore& defaults)
    : m_configuration(std::move(configuration))
    , m_http(http)
    , m_defaults(defaults)
{
}

bool RoadmapClient::hasVoted(const QString& featureID) const
{
    return m_defaults.texts(votesKey).contains(featureID);
}

void RoadmapClient::load()
{
    if (m_phase == Phase::loading)
        return;
    m_phase = Phase::loading;
    emit changed();
    fetch();
}

QCoro::Task<> RoadmapClient::fetch()
{
    // The client may be destroyed while the request is under way. The guard is a local of the
    // coroutine, so it can still be asked after the wait, and no member may be touched before that
    // check.
    const QPointer self(this);
    const platform::HttpRequest request{.url = m_configuration.featuresURL(),
                                        .headers = {{"Accept", "application/json"}},
                                        .timeout = requestLimit,
                                        .maximumResponseSize = largestDocument};
    const platform::HttpResponse response = co_await m_http.send(request);
    if (!self)
        co_return;
    const auto features = response.isSuccess() ? readRoadmapDocument(response.body) : std::nullopt;
    if (!features) {
        qCWarning(logRoadmap).noquote() << "Cannot load the roadmap:"
                                        << (response.isSuccess() ? QString("not a roadmap document")
                                                : response.failureText.isEmpty()
                                                ? QString("status %1").arg(response.status)
                                                : response.failureText);
    }
    // A failed load also empties the list, so features from an earlier load don't remain. List and
    // phase are both set before the signal, because listeners read them together.
    m_features = features.value_or(QList<RoadmapFeature>());
    m_phase = features ? Phase::loaded : Phase::failed;
    emit changed();
}

void RoadmapClient::toggleVote(const QString& featureID)
{
    RoadmapFeature* target = feature(featureID);
    // An unknown id, a finished feature or a vote still on its way ends the call. The last case
    // keeps two requests for one feature from overlapping.
    if (!target || target->isFinished || isVoting(featureID))
        return;
    // True casts a vote and false takes one back. From here on this local hides the method of the
    // same name.
    const bool isVoting = !hasVoted(featureID);
    // Shown before the service has answered: a count of 4 becomes 5 at once, and returns to 4 if
    // the vote is refused.
    target->votes = std::max(0, target->votes + (isVoting ? 1 : -1));
    setVoted(featureID, isVoting);
    m_voting.insert(featureID);
    emit changed();
    sendVote(featureID, isVoting);
}

// The id is taken by value because the coroutine goes on after its caller has returned; a
// reference could by then point to a string that is gone.
QCoro::Task<> RoadmapClient::sendVote(QString featureID, bool isVoting)
{
    const QPointer self(this);
    const QJsonObject vote{{"voter", voterID()}};
    const platform::HttpRequest request{.url = m_configuration.votesURL(featureID),
                                        .method = isVoting ? "POST" : "DELETE",
                                        .headers = {{"Content-Type", "application/json"}},
                                        .body = QJsonDocument(vote).toJson(QJsonDocument::Compact),
                                        .timeout = requestLimit,
                                        .maximumResponseSize = largestDocument};
    const platform::HttpResponse response = co_await m_http.send(request);
    if (!self)
        co_return;
    m_voting.remove(featureID);
    // Looked up afresh, since a load during the wait may have replaced the list. The result is
    // null if the feature is no longer in it.
    RoadmapFeature* target = feature(featureID);
    // An accepted vote takes over the service's count, which may include votes of others. If the
    // answer has no readable count, the number shown since the click stays.
    const auto count = response.isSuccess() ? readVoteCount(response.body) : std::nullopt;
    if (!response.isSuccess()) {
        qCWarning(logRoadmap).noquote() << "The roadmap did not take the vote:"
                                        << (response.failureText.isEmpty() ? QString("status %1").arg(response.status)
                                                                           : response.failureText);
        setVoted(featureID, !isVoting);
        if (target)
            target->votes = std::max(0, target->votes + (isVoting ? -1 : 1));
    } else if (target && count) {
        target->votes = *count;
    }
    emit changed();
}

QString RoadmapClient::voterID()
{
    // A random name for this user's votes, so that the service can count each once; it says nothing else of them.
    QString id = m_defaults.text(voterKey);
    // Both an absent and a damaged value parse as a null UUID and are replaced. Storing the new
    // one lets a later DELETE name the same voter as the POST before it.
    if (QUuid::fromString(id).isNull()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_defaults.set(voterKey, id);
    }
    return id;
}

void RoadmapClient::setVoted(const QString& featureID, bool hasVoted)
{
    QStringList votes = m_defaults.texts(votesKey);
    // Removing first serves both directions, and keeps an id from being listed twice when it is
    // added again.
    votes.removeAll(featureID);
    if (hasVoted)
        votes.append(featureID);
    m_defaults.set(votesKey, votes);
}

RoadmapFeature* RoadmapClient::feature(const QString& featureID)
{
    // The pointer leads into m_features, so it holds only until that list is replaced or changed
    // in size.
    const auto found = std::ranges::find(m_features, featureID, &RoadmapFeature::id);
    return found == m_features.end() ? nullptr : &*found;
}

} // namespace dovan
