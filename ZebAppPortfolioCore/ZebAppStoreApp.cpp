/*
 * Reads the store's answer into records, writes them back, and derives the texts and addresses
 * that views show. One list of keys and fields drives both directions. An answer is read envelope
 * first, then record by record, and a record is accepted whole or not at all. The derived values
 * are computed from the optional fields on each call, each with its own fallback.
 */
#include "ZebAppPortfolioCore/ZebAppStoreApp.h"

#include "Platform/network/HttpClient.h"
#include "ZebAppPortfolioCore/StoreText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace zeb {
namespace {

// Pairs each optional field with its JSON key for both reading and writing; App is const when
// writing. A field missing from this list would be silently lost in both directions.
template<typename App, typename Visitor>
void forEachOptionalField(App& app, Visitor visit)
{
    visit("trackName", app.trackName);
    visit("trackCensoredName", app.trackCensoredName);
    visit("subtitle", app.subtitle);
    visit("description", app.description);
    visit("artworkUrl100", app.artworkUrl100);
    visit("artworkUrl512", app.artworkUrl512);
    visit("trackViewUrl", app.trackViewUrl);
    visit("artistName", app.artistName);
    visit("bundleId", app.bundleId);
    visit("primaryGenreName", app.primaryGenreName);
    visit("genres", app.genres);
    visit("formattedPrice", app.formattedPrice);
    visit("price", app.price);
    visit("averageUserRating", app.averageUserRating);
    visit("userRatingCount", app.userRatingCount);
    visit("version", app.version);
    visit("releaseDate", app.releaseDate);
}

void read(const QJsonValue& json, std::optional<QString>& field)
{
    if (json.isString())
        field = json.toString();
}

void read(const QJsonValue& json, std::optional<double>& field)
{
    if (json.isDouble())
        field = json.toDouble();
}

// Asks twice with different defaults to tell a whole number from anything else. For 4.5 the
// answers are 0 and 1, so the field stays empty; for 7 both are 7.
void read(const QJsonValue& json, std::optional<qint64>& field)
{
    // toInteger() answers with its argument for anything but a whole number.
    if (json.toInteger(0) == json.toInteger(1))
        field = json.toInteger();
}

void read(const QJsonValue& json, std::optional<QStringList>& field)
{
    field = textList(json);
}

/// False when the value is there but has the wrong type.
template<typename T>
bool readIfPresent(const QJsonValue& json, std::optional<T>& field)
{
    // The field must be empty on entry, since an old value would pass for a successful read.
    read(json, field);
    return field || json.isUndefined() || json.isNull();
}

// A missing text becomes an empty URL, and strict parsing rejects a malformed address instead of
// repairing it.
QUrl webUrl(const std::optional<QString>& text)
{
    const QUrl url(text.value_or(QString()), QUrl::StrictMode);
    return platform::isWebUrl(url) ? url : QUrl();
}

} // namespace

std::optional<ZebAppStoreApp> ZebAppStoreApp::fromJson(const QJsonValue& json)
{
    std::optional<qint64> trackId;
    // Indexing a value that is not an object gives undefined, so such an element also ends here
    // without a record.
    read(json["trackId"], trackId);
    if (!trackId)
        return std::nullopt;

    ZebAppStoreApp app{.trackId = *trackId};
    bool isWellTyped = true;
    // One failure sticks, whatever later fields give: a price of "1.99" as a string rejects the
    // whole record, while a null price only leaves the field empty.
    forEachOptionalField(app, [&](const char* key, auto& field) { isWellTyped &= readIfPresent(json[key], field); });
    return isWellTyped ? std::optional(app) : std::nullopt;
}

QJsonObject ZebAppStoreApp::toJson() const
{
    QJsonObject json{{"trackId", trackId}};
    forEachOptionalField(*this, [&](const char* key, const auto& field) {
        if (field)
            json.insert(key, QJsonValue::fromVariant(*field));
    });
    return json;
}

QString ZebAppStoreApp::displayName() const
{
    // Only a missing name falls through; an empty one is returned as it is, unlike in
    // trimmedName().
    return trackCensoredName.value_or(trackName.value_or("App"));
}

QString ZebAppStoreApp::genreName() const
{
    return primaryGenreName.value_or(genres.value_or(QStringList()).value(0, "App"));
}

QString ZebAppStoreApp::summary() const
{
    return subtitle && !subtitle->isEmpty() ? *subtitle : excerpt(description.value_or(QString()));
}

QString ZebAppStoreApp::priceText() const
{
    // Past this point isFree() is false only when a price is present and not zero, so
    // dereferencing price below is valid.
    if (formattedPrice)
        return *formattedPrice;
    // The record names no currency, so the bare amount is all that can be said truthfully.
    return isFree() ? "Free" : QLocale().toString(*price, 'f', 2);
}

bool ZebAppStoreApp::isFree() const
{
    return price ? *price == 0 : !formattedPrice;
}

QUrl ZebAppStoreApp::appStoreURL() const
{
    return webUrl(trackViewUrl);
}

QUrl ZebAppStoreApp::smallArtworkURL() const
{
    return webUrl(artworkUrl100);
}

QUrl ZebAppStoreApp::artworkURL() const
{
    const auto large = webUrl(artworkUrl512);
    // The small artwork stands in when the large address is missing or refused, and may itself be
    // empty.
    return large.isEmpty() ? smallArtworkURL() : large;
}

std::optional<QString> ZebAppStoreApp::trimmedName() const
{
    const auto censored = nonBlank(trackCensoredName);
    return censored ? censored : nonBlank(trackName);
}

std::optional<QString> ZebAppStoreApp::trimmedSummary() const
{
    if (auto text = nonBlank(subtitle))
        return text;
    // Trimmed before the excerpt is taken, so leading white space uses up none of it.
    if (const auto text = nonBlank(description))
        return excerpt(*text);
    return std::nullopt;
}

std::optional<ZebAppStoreLookupResponse> ZebAppStoreLookupResponse::fromJson(const QByteArray& body)
{
    // Unparsable bytes give an empty object, which then fails the check for a results array.
    const auto json = QJsonDocument::fromJson(body).object();
    std::optional<qint64> resultCount;
    if (!readIfPresent(json["resultCount"], resultCount) || !json["results"].isArray())
        return std::nullopt;

    ZebAppStoreLookupResponse response{resultCount.value_or(0)};
    for (const auto& element : json["results"].toArray()) {
        if (const auto app = ZebAppStoreApp::fromJson(element))
            response.results.append(*app);
    }
    return response;
}

QByteArray ZebAppStoreLookupResponse::toJson() const
{
    QJsonArray records;
    for (const auto& app : results)
        records.append(app.toJson());
    return QJsonDocument({{"resultCount", resultCount}, {"results", records}}).toJson(QJsonDocument::Compact);
}

} // namespace zeb
