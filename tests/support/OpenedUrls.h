// Catches the addresses that would go to the user's browser or mail program.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace test {

/// Catches http, https and mailto for as long as it lives.
class OpenedUrls : public QObject {
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;

    QStringList urls;

private slots:
    void open(const QUrl& url) { urls.append(url.toString(QUrl::FullyEncoded)); }
};

} // namespace test
