/*
 * Keeps a companion's identity and pairing in a folder, finds computers through avahi-browse, and
 * exchanges framed messages with one over TLS. ClientState supplies the certificate and the pinned
 * digest that Link::open() works with; after a pairing, remember() stores the computer's digest
 * and the token for the next run. Discovery, connecting, sending and receiving block the calling
 * thread, each wait with a time limit.
 */
#include "tools/companion/CompanionClient.h"

#include "Platform/network/MessageFrames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>

namespace companion {
namespace {

constexpr qsizetype maxMessageBytes = 64 * 1024;

// Collects bytes rather than characters, because one letter can take several escapes: \195\164
// gives the bytes C3 A4, which only together decode to "ä". A backslash without three digits after
// it is kept as it is.
QString decodeAvahiText(const QString& text)
{
    // avahi-browse writes unusual characters of names as \DDD, in decimal.
    QByteArray bytes;
    const QByteArray raw = text.toUtf8();
    for (qsizetype index = 0; index < raw.size(); ++index) {
        // Near the end of the text mid() returns fewer than three bytes, hence the size check
        // below.
        const QByteArray digits = raw.mid(index + 1, 3);
        const bool isEscape = raw[index] == '\\' && digits.size() == 3
            && std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; });
        if (isEscape) {
            bytes += char(digits.toInt());
            // Skips the three digits; the loop's own step passes the backslash.
            index += 3;
        } else {
            bytes += raw[index];
        }
    }
    return QString::fromUtf8(bytes);
}

} // namespace

std::optional<ClientState> ClientState::open(const QString& folder, const QString& name)
{
    ClientState state;
    state.m_folder = folder;
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QFile identityFile(folder + "/identity.pem");
    if (identityFile.open(QIODevice::ReadOnly)) {
        const auto identity = platform::TlsIdentity::fromSecret(platform::SecretBytes(identityFile.readAll()));
        // A file that opens but holds no usable identity ends here, and is not replaced by a new
        // key.
        if (!identity)
            return std::nullopt;
        state.m_identity = *identity;
    } else {
        const auto identity = platform::TlsIdentity::generate(name);
        if (!identity)
            return std::nullopt;
        state.m_identity = *identity;
        QSaveFile file(folder + "/identity.pem");
        // If no temporary file can be made, opening fails instead of writing in place, so an
        // interrupted write cannot leave half a key.
        file.setDirectWriteFallback(false);
        if (!file.open(QIODevice::WriteOnly))
            return std::nullopt;
        // Set before the key is written, so that its bytes do not enter a file with wider
        // permissions.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(identity->toSecret().view().toByteArray());
        if (!file.commit())
            return std::nullopt;
    }

    QFile pairing(folder + "/pairing.json");
    // Without this file, or with one that is not valid JSON, digest and token stay empty, which
    // stands for not yet paired.
    if (pairing.open(QIODevice::ReadOnly)) {
        const QJsonObject object = QJsonDocument::fromJson(pairing.readAll()).object();
        state.m_pinnedKeyDigest = QByteArray::fromBase64(object["computerKey"].toString().toLatin1());
        state.m_trustToken = object["trustToken"].toString();
    }
    return state;
}

QString ClientState::tokenForPairing()
{
    if (m_trustToken.isEmpty()) {
        QByteArray random(32, Qt::Uninitialized);
        // The generator fills whole 32-bit words: 32 bytes are 8 of them, and make 44 characters
        // of Base64. The token stays in memory until remember() saves it, and later calls return
        // the same one.
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
        m_trustToken = QString::fromLatin1(random.toBase64());
    }
    return m_trustToken;
}

void ClientState::remember(const QByteArray& keyDigest, const QString& token)
{
    m_pinnedKeyDigest = keyDigest;
    m_trustToken = token;
    save();
}

void ClientState::save() const
{
    QSaveFile file(m_folder + "/pairing.json");
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(QJsonDocument(QJsonObject{{"computerKey", QString::fromLatin1(m_pinnedKeyDigest.toBase64())},
                                         {"trustToken", m_trustToken}})
                   .toJson());
    file.commit();
}

QList<Service> discover()
{
    QProcess browse;
    browse.start("avahi-browse", {"--resolve", "--parsable", "--terminate", "_dovan-companion._tcp"});
    browse.waitForFinished(10'000);
    QList<Service> services;
    for (const QString& line : QString::fromUtf8(browse.readAllStandardOutput()).split('\n')) {
        const QStringList fields = line.split(';');
        // Only resolved entries begin with "=". They carry the name in field 3, the address in 7,
        // the port in 8 and the text records from 9 on.
        if (fields.size() < 10 || fields[0] != "=")
            continue;
        Service service{decodeAvahiText(fields[3]), fields[7], quint16(fields[8].toUInt()), {}};
        // A text record may itself contain semicolons, so the remaining fields are joined again
        // before they are split at spaces. With its quotes removed, "deviceID=abc" yields abc.
        for (const QString& entry : fields.mid(9).join(';').split(' ')) {
            const QString text = QString(entry).remove('"');
            if (text.startsWith("deviceID="))
                service.deviceID = text.mid(9);
        }
        // Avahi can report one service several times, for instance once per network interface; the
        // first entry for a host and port is kept.
        if (std::ranges::none_of(services, [&](const Service& known) {
                return known.host == service.host && known.port == service.port;
            }))
            services << service;
    }
    return services;
}

std::unique_ptr<Link> Link::open(const QString& host, quint16 port, const platform::TlsIdentity& identity,
                                 const QByteArray& pinnedKeyDigest, QString& error)
{
    auto link = std::make_unique<Link>();
    auto& socket = link->m_socket;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    configuration.setLocalCertificate(identity.certificate);
    configuration.setPrivateKey(identity.privateKey);
    // The computer's certificate is self-signed: what counts is the key, pinned at the first pairing.
    configuration.setPeerVerifyMode(QSslSocket::QueryPeer);
    socket.setSslConfiguration(configuration);
    QObject::connect(&socket, &QSslSocket::sslErrors, &socket, [&socket] { socket.ignoreSslErrors(); });
    socket.connectToHostEncrypted(host, port);
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    if (!socket.waitForEncrypted(10'000)) {
        error = socket.errorString();
        return nullptr;
    }
    // The peer's certificate is known only after the handshake. An empty digest stands for a first
    // pairing: the key is not compared, and the caller can read it from peerKeyDigest().
    if (!pinnedKeyDigest.isEmpty() && link->peerKeyDigest() != pinnedKeyDigest) {
        error = "the computer's key is not the one that was paired";
        return nullptr;
    }
    return link;
}

QByteArray Link::peerKeyDigest() const
{
    return platform::TlsIdentity::keyDigest(m_socket.peerCertificate());
}

bool Link::send(const QByteArray& message)
{
    m_socket.write(platform::framedMessage(message));
    // waitForBytesWritten() also returns false when nothing is left to write, so an empty write
    // buffer counts as sent.
    return m_socket.waitForBytesWritten(5'000) || m_socket.bytesToWrite() == 0;
}

std::optional<QByteArray> Link::receiveBytes(std::chrono::milliseconds patience)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (true) {
        // The buffer is examined before the clock, so a message that has already arrived in full
        // is returned even with no patience left. Bytes after it stay in the buffer for the next
        // call.
        auto frame = platform::takeMessageFrame(m_buffer, maxMessageBytes);
        if (frame.kind == platform::MessageFrame::Kind::invalid)
            return std::nullopt;
        if (frame.kind == platform::MessageFrame::Kind::complete)
            return frame.message;
        const auto left = patience.count() - elapsed.elapsed();
        if (left <= 0 || m_socket.state() != QAbstractSocket::ConnectedState)
            return std::nullopt;
        // A wait that ends without data goes back to the top, where the time and the connection
        // decide whether to go on.
        if (m_socket.bytesAvailable() == 0 && !m_socket.waitForReadyRead(int(left)))
            continue;
        m_buffer += m_socket.readAll();
    }
}

std::optional<dovan::CompanionRawEnvelope> Link::receive(std::chrono::milliseconds patience)
{
    const auto data = receiveBytes(patience);
    if (!data)
        return std::nullopt;
    auto envelope = dovan::CompanionRawEnvelope::decode(*data);
    if (!envelope)
        return std::nullopt;
    return *envelope;
}

std::optional<dovan::CompanionRawEnvelope> Link::receive(dovan::CompanionMessageType type,
                                                         std::chrono::milliseconds patience)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < patience.count()) {
        // All the waits share one patience: of 5000 ms, an unrelated message after 2000 leaves
        // 3000 for the next.
        auto envelope = receive(std::chrono::milliseconds(patience.count() - elapsed.elapsed()));
        // A message that cannot be decoded ends the wait too, just like a closed link.
        if (!envelope)
            return std::nullopt;
        if (envelope->type == type)
            return envelope;
    }
    return std::nullopt;
}

} // namespace companion
