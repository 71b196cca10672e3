/*
 * Answers requests from tables that a test fills, by replacing the respond callback of the base
 * server. fail() leaves the tables alone, so recover() serves the earlier content again.
 */
#include "tests/support/FakeStore.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace test {

FakeStore::FakeStore()
{
    recover();
}

QString FakeStore::addImage(const QString& path, QColor color, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QBuffer png;
    image.save(&png, "PNG");
    // The path needs its leading slash: url() appends it to the port, and requests are looked up
    // by it.
    files[path] = Response{200, png.data()};
    return url(path).toString();
}

void FakeStore::fail(const std::optional<Response>& response)
{
    respond = [response](const Request&) { return response; };
}

void FakeStore::recover()
{
    respond = [this](const Request& request) -> std::optional<Response> {
        // The tables are read at each request, so later additions count. An unknown path gives
        // 404.
        if (request.url.path() != "/lookup")
            return files.value(request.url.path(), Response{404});
        const bool isDesktop = QUrlQuery(request.url).queryItemValue("entity") == "desktopSoftware";
        return Response{200, QJsonDocument(QJsonObject{{"results", isDesktop ? desktopSoftware : software}}).toJson()};
    };
}

} // namespace test
