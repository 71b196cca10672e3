// An app store on the loopback interface: its lookup service and its artwork.
#pragma once

#include "tests/support/LocalHttpServer.h"

#include <QColor>
#include <QJsonArray>
#include <QSize>

namespace test {

class FakeStore : public LocalHttpServer {
public:
    FakeStore();

    /// Serves a PNG of one colour and gives its address.
    QString addImage(const QString& path, QColor color, QSize size = {8, 8});
    /// Answers every request so, or with nothing at all, until recover().
    void fail(const std::optional<Response>& response);
    void recover();

    /// The records that the lookup delivers for each entity, whatever it is asked for.
    QJsonArray software;
    QJsonArray desktopSoftware;
    /// By path. Answering nothing leaves the request hanging.
    QMap<QString, std::optional<Response>> files;
};

} // namespace test
