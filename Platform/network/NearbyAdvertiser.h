// Announces a service on the local network through the Avahi daemon, for as long as it lives.
#pragma once

#include <QCoroTask>
#include <QMap>
#include <QObject>

namespace platform {

class NearbyAdvertiser : public QObject {
    Q_OBJECT

public:
    /// `serviceType` as in "_dovan-companion._tcp".
    explicit NearbyAdvertiser(QString serviceType, QObject* parent = nullptr);
    ~NearbyAdvertiser() override;

    /// Announces until stop(), and again whenever the daemon comes back. Another service of the same name makes
    /// Avahi pick a new one.
    void start(const QString& name, quint16 port, const QMap<QString, QString>& text);
    void stop();

signals:
    /// The announcement is out.
    void advertised(const QString& name);
    /// Nothing is announced for now, and why, in words for the user.
    void failed(const QString& message);

private:
    QCoro::Task<> announce(quint64 generation);
    /// After another on the network has taken the name.
    QCoro::Task<> announceUnderAnotherName(quint64 generation);
    void withdraw();

    const QString m_serviceType;
    QString m_name;
    quint16 m_port = 0;
    QMap<QString, QString> m_text;
    bool m_isStarted = false;
    quint64 m_generation = 0;
    QString m_groupPath;
    /// Owns the subscription to the entry group's signals.
    std::unique_ptr<QObject> m_groupWatch;
};

} // namespace platform
