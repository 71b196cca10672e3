#include "Dovan/settings/updates/UpdateFeed.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVersionNumber>

namespace dovan {
namespace {

using Kind = UpdateCheckResult::Kind;

struct UpdateFeed {
    Q_DECLARE_TR_FUNCTIONS(UpdateFeed)
};

constexpr qsizetype longestNotes = 4000;

QString whyUnanswered(const platform::HttpResponse& response)
{
    using enum platform::HttpResponse::Failure;
    switch (response.failure) {
    case none: return UpdateFeed::tr("The update server answered with error %1.").arg(response.status);
    case invalidUrl: return UpdateFeed::tr("The update feed's address is not a web address.");
    case timedOut: return UpdateFeed::tr("The update server took too long to answer.");
    case tooLarge: return UpdateFeed::tr("The update server's answer was too large.");
    case network:
    case cancelled: break;
    }
    return UpdateFeed::tr("The update server could not be reached: %1").arg(response.failureText);
}

bool isVersion(const QString& text)
{
    return QRegularExpression(R"(\A[0-9]{1,6}(\.[0-9]{1,6}){0,3}\z)").match(text).hasMatch();
}

/// Without trailing zeros, so that 2.3 and 2.3.0 are the same.
QVersionNumber comparable(const QString& version)
{
    return QVersionNumber::fromString(version).normalized();
}

} // namespace

UpdateCheckResult readUpdateFeed(const platform::HttpResponse& response, const QString& runningVersion)
{
    if (!response.isSuccess())
        return {.kind = Kind::failed, .failure = whyUnanswered(response)};

    const QJsonObject release = QJsonDocument::fromJson(response.body).object();
    const QString version = release["version"].toString();
    const QUrl page(release["url"].toString(), QUrl::StrictMode);
    if (!isVersion(version) || !platform::isWebUrl(page))
        return {.kind = Kind::failed, .failure = UpdateFeed::tr("The update server's answer could not be understood.")};

    if (comparable(version) <= comparable(runningVersion))
        return {.kind = Kind::upToDate};
    return {Kind::updateAvailable, version, page, release["notes"].toString().trimmed().left(longestNotes)};
}

} // namespace dovan
