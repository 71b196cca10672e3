/*
 * Accepts connections, finds out which peers are trusted and sends them messages. start() loads
 * the key, listens and then advertises; each new connection goes through acceptPeer() to greet(),
 * which sets its limits and announces it. Trust comes from the pairing store through
 * trustedAmong(), which also refreshes the set that lastKnownTrusted() reads without waiting.
 * Connections are held as guarded pointers, since they can vanish during any wait.
 */
#include "Dovan/companion/nearby/CompanionNearbyListener.h"

#include "Dovan/companion/CompanionPeerName.h"
#include "Dovan/companion/nearby/CompanionNearbyIdentity.h"

#include <QLoggingCategory>
#include <QSysInfo>

namespace dovan {
namespace {

Q_LOGGING_CATEGORY(logNearby, "dovan.companion.nearby")

using namespace std::chrono_literals;

// Shared by all strangers together, not granted to each.
constexpr int strangerLinesPerMinute = 30;
constexpr qsizetype peerNameLimit = 63;

} // namespace

CompanionLogBudget::CompanionLogBudget(platform::Clock& clock)
    : m_clock(clock)
{
}

// Each call spends one line, so ask once per line written. Calls 1 to 30 in a window return true,
// call 31 writes the notice and returns false, and later ones return false silently. The first
// call a minute or more after the window began opens a new one.
bool CompanionLogBudget::allows()
{
    const auto now = m_clock.uptime();
    if (now - m_windowStart >= 1min) {
        m_windowStart = now;
        m_lines = 0;
    }
    ++m_lines;
    if (m_lines == strangerLinesPerMinute + 1)
        qCInfo(logNearby, "More messages about unpaired peers are left out of the log for a minute");
    return m_lines <= strangerLinesPerMinute;
}

CompanionNearbyListener::CompanionNearbyListener(const CompanionBridgeServices& services, QString deviceID)
    : m_services(services)
    , m_deviceID(std::move(deviceID))
    , m_strangerLog(services.clock)
    , m_advertiser(serviceType)
{
    connect(&m_advertiser, &platform::NearbyAdvertiser::advertised, this, [this] { emit advertisingErrorChanged({}); });
    connect(&m_advertiser, &platform::NearbyAdvertiser::failed, this, [this](const QString& message) {
        qCWarning(logNearby).noquote() << "Failed to start advertising:" << message;
        emit advertisingErrorChanged(message);
    });
    connect(&services.keychain, &platform::SecretStore::changed, this, &CompanionNearbyListener::askAgainAboutEveryone);
}

CompanionNearbyListener::~CompanionNearbyListener() = default;

void CompanionNearbyListener::start()
{
    if (!std::exchange(m_isStarted, true))
        listenAndAdvertise();
}

void CompanionNearbyListener::stop()
{
    // Cleared first, so that a listenAndAdvertise() still waiting for the keychain gives up when
    // it resumes.
    m_isStarted = false;
    m_advertiser.stop();
    closeAll();
}

void CompanionNearbyListener::closeAll()
{
    if (m_listener)
        m_listener->closeAll();
}

QCoro::Task<> CompanionNearbyListener::listenAndAdvertise()
{
    const QPointer self(this);
    const QString displayName = companionDisplayName(QSysInfo::machineHostName());
    auto identity = co_await loadNearbyIdentity(m_services.keychain, displayName);
    if (!self || !m_isStarted)
        co_return;
    if (!identity) {
        emit advertisingErrorChanged(tr("No key could be made for the nearby link"));
        co_return;
    }

    // The name comes from the certificate, so it stays with the key: one made as "Desk" is still
    // advertised as "Desk" after the host is renamed "Studio". Without a common name the current
    // display name serves.
    const QString name = identity->certificate.subjectInfo(QSslCertificate::CommonName).value(0, displayName);
    m_listener = std::make_unique<platform::NearbyListener>(*identity, m_services.clock, m_services.nearbyLimits);
    // Connected before listening begins, so no peer can arrive unnoticed.
    connect(m_listener.get(), &platform::NearbyListener::peerConnected, this, &CompanionNearbyListener::acceptPeer);
    if (!m_listener->listen(m_services.nearbyPort)) {
        const QString message = tr("Companions cannot connect: %1").arg(m_listener->errorString());
        qCWarning(logNearby).noquote() << message;
        emit advertisingErrorChanged(message);
        co_return;
    }
    // Advertising comes last because it needs the port that listening settled, and a failed listen
    // must not be announced.
    m_advertiser.start(name, m_listener->port(), {{"app", "dovan"}, {"deviceID", m_deviceID}});
    qCInfo(logNearby).noquote() << "Companion advertising started as" << name << "on port" << m_listener->port();
}

quint16 CompanionNearbyListener::port() const
{
    return m_listener ? m_listener->port() : 0;
}

qint64 CompanionNearbyListener::connectedPeerCount() const
{
    return m_listener ? m_listener->connections().size() : 0;
}

CompanionNearbyListener::Connections CompanionNearbyListener::openConnections() const
{
    // Guarded copies let callers loop or wait while connections go. One that is closing may still
    // be listed, so senders check isOpen() again.
    Connections open;
    if (m_listener) {
        for (auto* connection : m_listener->connections())
            open << connection;
    }
    return open;
}

CompanionPeerID CompanionNearbyListener::peerOf(const platform::NearbyConnection& connection) const
{
    // The name is the peer's own claim and is cut to a limit; the digest of its key comes with it
    // for matching against pairing records.
    return {connection.peerKeyDigest(), companionPlainText(connection.peerName(), peerNameLimit)};
}

bool CompanionNearbyListener::mayLogAbout(const platform::NearbyConnection& connection)
{
    // Paired peers are tested first, so their lines never use up the strangers' budget.
    return connection.isPaired() || m_strangerLog.allows();
}

void CompanionNearbyListener::acceptPeer(platform::NearbyConnection* connection)
{
    connect(connection, &platform::NearbyConnection::messageReceived, this,
            [this, connection](const QByteArray& data) { emit messageReceived(connection, data); });
    connect(connection, &platform::NearbyConnection::closed, this, [this, connection] { forgetPeer(connection); });
    if (m_strangerLog.allows())
        qCInfo(logNearby).noquote() << "Peer connected:" << peerOf(*connection).displayName;
    // Not awaited: the lookup may still be running when the count is reported, so the count
    // includes peers whose trust is not yet known.
    greet(connection);
    emit peerCountChanged();
}

void CompanionNearbyListener::forgetPeer(platform::NearbyConnection* connection)
{
    if (mayLogAbout(*connection))
        qCInfo(logNearby).noquote() << "Peer disconnected:" << peerOf(*connection).displayName;
    // The set holds bare addresses. Left in, this one could make a later connection at the same
    // address look trusted.
    m_lastKnownTrusted.remove(connection);
    emit peerLeft(connection);
    // The connection that is closing is still counted until it is gone.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer(this)] {
            if (self)
                emit self->peerCountChanged();
        },
        Qt::QueuedConnection);
}

QCoro::Task<> CompanionNearbyListener::greet(Connection connection)
{
    const QPointer self(this);
    const bool isTrustedPeer = co_await isTrusted(connection);
    // The peer may have left, or this object may be gone, by the time the lookup ends.
    if (!self || !m_listener || !isOpen(connection))
        co_return;
    // Nothing that the peer sent is read until its key has been looked up, so a paired companion is never held to a
    // stranger's limits, however fast it begins.
    if (isTrustedPeer)
        m_listener->markPaired(connection);
    else
        m_listener->admitStranger(connection);
    emit peerArrived(connection, isTrustedPeer);
}

QCoro::Task<CompanionNearbyListener::Connections> CompanionNearbyListener::trustedAmong(Connections connections)
{
    const QPointer self(this);
    const auto records = co_await m_services.pairings.loadRecords();
    Connections trusted;
    // When the records cannot be loaded, nobody is returned as trusted, and the remembered set
    // stays as it was.
    if (!self || !records)
        co_return trusted;
    for (const auto& connection : connections) {
        if (!isOpen(connection))
            continue;
        if (std::ranges::any_of(*records, [&](const auto& record) { return record.matches(peerOf(*connection)); })) {
            trusted << connection;
            m_lastKnownTrusted.insert(connection);
        } else {
            m_lastKnownTrusted.remove(connection);
        }
    }
    co_return trusted;
}

CompanionNearbyListener::Connections CompanionNearbyListener::lastKnownTrusted() const
{
    Connections trusted;
    for (const auto& connection : openConnections()) {
        if (m_lastKnownTrusted.contains(connection))
            trusted << connection;
    }
    return trusted;
}

QCoro::Task<> CompanionNearbyListener::askAgainAboutEveryone()
{
    const auto open = openConnections();
    // Whatever cannot be read now is trusted no longer.
    for (const auto& connection : open)
        m_lastKnownTrusted.remove(connection);
    co_await trustedAmong(open);
}

QCoro::Task<bool> CompanionNearbyListener::isTrusted(Connection connection)
{
    // Asking about one peer also updates its entry in the remembered set. A closed connection, or
    // records that cannot be loaded, gives false.
    const Connections one{connection};
    const auto trusted = co_await trustedAmong(one);
    co_return !trusted.isEmpty();
}

void CompanionNearbyListener::markPaired(const Connection& connection)
{
    if (m_listener && isOpen(connection))
        m_listener->markPaired(connection);
}

void CompanionNearbyListener::sendEncoded(const Connections& connections, const std::optional<QByteArray>& data,
                                          const QString& type)
{
    if (!data) {
        qCWarning(logNearby).noquote() << "Failed to send" << type << ": a number in it is not finite";
        return;
    }
    for (const auto& connection : connections) {
        // One failed send does not hold up the others. Only failures to paired peers are logged,
        // so strangers cannot fill the log this way.
        if (isOpen(connection) && !connection->send(*data) && connection->isPaired())
            qCWarning(logNearby).noquote() << "Failed to send" << type << ": the peer is gone or does not read";
    }
}

} // namespace dovan
