// What a stranger sends to the nearby link, taken by the TLS sessions that the link's thread runs, and framed as the
// link frames it. Either a first flight of raw bytes, or, after the byte 0xff and a byte of choices, a real handshake
// by a client with or without a certificate, or with a chain of them, after which the rest goes as the messages. The
// two ends talk in memory, and each run draws the same randomness afresh, so a session must answer the same flights
// the same way every time. That lets a client's side of each kind of handshake be run once and then played again,
// and thousands of handshakes a second reach whatever follows them. Nothing may bring the program down, and no
// session may end up neither through nor refused.
// OpenSSL's way of putting other randomness in place of its own is kept for just this, and marked as outdated.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "Platform/loading/Module.h"
#include "Platform/network/MessageFrames.h"
#include "Platform/network/NearbyListener.h"
#include "Platform/network/TlsServer.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/TlsRecordWriter.h"

#include <QCoreApplication>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

// The C library's own allocator, beneath the one that a sanitizer puts in its place.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_realloc(void* pointer, std::size_t size);
extern "C" void __libc_free(void* pointer);

namespace {

// What is fuzzed here is the link's handling of what the peer sends, not OpenSSL's heap. A sanitizer's bookkeeping of
// the thousands of small blocks that OpenSSL takes and gives back in each handshake cost most of a run, so OpenSSL
// is handed the C library's allocator before it takes its first block; the program's own memory stays checked. What
// OpenSSL calls thousands of times a run is left out of the sanitizers and the coverage as well.
#if defined(__clang__)
#define DOVAN_PLAIN_CALL __attribute__((no_sanitize("address", "undefined", "coverage")))
#else
#define DOVAN_PLAIN_CALL
#endif

DOVAN_PLAIN_CALL void* takeBlock(std::size_t size, const char*, int)
{
    return __libc_malloc(size);
}

DOVAN_PLAIN_CALL void* resizeBlock(void* pointer, std::size_t size, const char*, int)
{
    return __libc_realloc(pointer, size);
}

DOVAN_PLAIN_CALL void giveBackBlock(void* pointer, const char*, int)
{
    __libc_free(pointer);
}

[[maybe_unused]] const bool isOpenSslOnPlainHeap = CRYPTO_set_mem_functions(takeBlock, resizeBlock, giveBackBlock);

/// Whose randomness OpenSSL draws: the server and the client each have a stream of their own, so that a client
/// played again, which draws none, leaves the server's as it was the first time.
enum class Side : std::uint8_t { server, client };

struct Randomness {
    std::array<std::uint64_t, 2> streams{};
    Side side = Side::server;
};

Randomness randomness;

/// Both streams from the top, for a run that goes as it would have gone first.
void beginRandomness()
{
    randomness = {{1, 2}, Side::server};
}

DOVAN_PLAIN_CALL int drawRandom(unsigned char* buffer, int count)
{
    auto& stream = randomness.streams[std::size_t(randomness.side)];
    for (int at = 0; at < count; at += 8) {
        // splitmix64
        std::uint64_t word = stream += 0x9e3779b97f4a7c15;
        word = (word ^ (word >> 30)) * 0xbf58476d1ce4e5b9;
        word = (word ^ (word >> 27)) * 0x94d049bb133111eb;
        word ^= word >> 31;
        std::memcpy(buffer + at, &word, std::size_t(std::min(8, count - at)));
    }
    return 1;
}

const RAND_METHOD steadyRandomness = {nullptr, drawRandom, nullptr, nullptr, drawRandom, [] { return 1; }};
[[maybe_unused]] const bool isRandomnessSteady = RAND_set_rand_method(&steadyRandomness) == 1;

/// While it lives, OpenSSL draws the client's randomness.
class ClientTurn {
public:
    ClientTurn() { randomness.side = Side::client; }
    ~ClientTurn() { randomness.side = Side::server; }
    ClientTurn(const ClientTurn&) = delete;
    ClientTurn& operator=(const ClientTurn&) = delete;
};

using Progress = platform::TlsServerSession::Progress;

template<typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

const platform::NearbyLimits limits;

struct Counts {
    int runs = 0;
    int handshakes = 0;
    int messages = 0;
    ~Counts() { std::fprintf(stderr, "%d runs, %d complete handshakes, %d messages\n", runs, handshakes, messages); }
};

Counts counts;

/// The secrets that the last client to run wrote down, by their labels in the key log.
std::map<QByteArray, QByteArray> clientSecrets;

platform::TlsIdentity identity(const char* name)
{
    auto made = platform::TlsIdentity::generate(name);
    if (!made)
        __builtin_trap();
    return *made;
}

/// A client's context, made once: with or without a certificate, with that many more copies of it as a chain, at
/// most that version, offering those groups for the key exchange, and only the ciphers that TlsRecordWriter seals.
SSL_CTX* clientContext(bool hasCertificate, int chain, int version, const char* groups)
{
    static const auto stranger = identity("Stranger");
    static std::map<std::tuple<bool, int, int, const char*>, Owned<SSL_CTX, SSL_CTX_free>> made;
    auto& context = made[{hasCertificate, chain, version, groups}];
    if (context)
        return context.get();
    context.reset(SSL_CTX_new(TLS_client_method()));
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
    SSL_CTX_set_max_proto_version(context.get(), version);
    // Named, since the machine's own defaults may begin with a group that the link does not offer.
    SSL_CTX_set1_groups_list(context.get(), groups);
    SSL_CTX_set_ciphersuites(context.get(), "TLS_AES_256_GCM_SHA384");
    SSL_CTX_set_cipher_list(context.get(), "ECDHE-ECDSA-AES256-GCM-SHA384");
    SSL_CTX_set_keylog_callback(context.get(), [](const SSL*, const char* line) {
        const QList<QByteArray> fields = QByteArray(line).split(' ');
        if (fields.size() == 3)
            clientSecrets[fields[0]] = QByteArray::fromHex(fields[2]);
    });
    if (hasCertificate) {
        const QByteArray pem = stranger.toSecret().toByteArray();
        Owned<BIO, BIO_free_all> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
        Owned<EVP_PKEY, EVP_PKEY_free> key(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
        Owned<X509, X509_free> certificate(PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr));
        SSL_CTX_use_certificate(context.get(), certificate.get());
        SSL_CTX_use_PrivateKey(context.get(), key.get());
        for (int index = 0; index < chain; ++index)
            SSL_CTX_add1_chain_cert(context.get(), certificate.get());
    }
    return context.get();
}

platform::TlsServer& server()
{
    static int argc = 1;
    static char name[] = "tls_hello";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static const auto tls = [] {
        auto made = platform::loadModule<platform::TlsServer>("tls-server");
        if (!made || !made->configure(identity("Computer").toSecret(), limits.maxPeerCertificateBytes))
            __builtin_trap();
        return made;
    }();
    return *tls;
}

/// Frames what the session decrypted, as the link does: a stream that cannot be trusted ends the session.
bool takeMessages(QByteArray& plain)
{
    while (true) {
        const auto frame = platform::takeMessageFrame(plain, limits.maxMessageBytes);
        if (frame.kind == platform::MessageFrame::Kind::invalid)
            return false;
        if (frame.kind == platform::MessageFrame::Kind::incomplete)
            return true;
        ++counts.messages;
    }
}

QByteArray drain(BIO* bio)
{
    QByteArray bytes(qsizetype(BIO_ctrl_pending(bio)), Qt::Uninitialized);
    if (!bytes.isEmpty())
        bytes.resize(std::max(0, BIO_read(bio, bytes.data(), int(bytes.size()))));
    return bytes;
}

void sendRaw(const QByteArray& bytes)
{
    auto& tls = server();
    beginRandomness();
    auto session = tls.makeSession();
    QByteArray plain;
    // Fed in the pieces that a socket might hand over.
    for (qsizetype at = 0; at < bytes.size(); at += 512) {
        const auto progress =
            session->receive(QByteArrayView(bytes).sliced(at, std::min<qsizetype>(512, bytes.size() - at)), plain);
        session->takeOutput();
        if (progress == Progress::failed || progress == Progress::closed || !takeMessages(plain))
            return;
    }
}

/// A client's side of one kind of handshake as it went the first time: what it sent, flight by flight, what the
/// server answered to each, how it ended, and, if it got through, the client's keys for what comes after.
struct Handshake {
    std::vector<QByteArray> flights;
    std::vector<QByteArray> answers;
    Progress outcome = Progress::handshaking;
    TlsRecordWriter records;
};

TlsRecordWriter recordWriter(const SSL* client)
{
    if (std::strcmp(SSL_CIPHER_get_name(SSL_get_current_cipher(client)), "TLS_AES_256_GCM_SHA384") == 0)
        return TlsRecordWriter::fromTrafficSecret(clientSecrets.at("CLIENT_TRAFFIC_SECRET_0"));
    if (std::strcmp(SSL_CIPHER_get_name(SSL_get_current_cipher(client)), "ECDHE-ECDSA-AES256-GCM-SHA384") != 0)
        __builtin_trap();
    QByteArray clientRandom(SSL3_RANDOM_SIZE, Qt::Uninitialized);
    QByteArray serverRandom(SSL3_RANDOM_SIZE, Qt::Uninitialized);
    QByteArray master(SSL_MAX_MASTER_KEY_LENGTH, Qt::Uninitialized);
    SSL_get_client_random(client, reinterpret_cast<unsigned char*>(clientRandom.data()), clientRandom.size());
    SSL_get_server_random(client, reinterpret_cast<unsigned char*>(serverRandom.data()), serverRandom.size());
    master.resize(qsizetype(SSL_SESSION_get_master_key(
        SSL_get0_session(client), reinterpret_cast<unsigned char*>(master.data()), master.size())));
    return TlsRecordWriter::fromMasterSecret(master, clientRandom, serverRandom);
}

/// Runs a real client against the session, until one side has nothing more to say.
Handshake runClient(SSL_CTX* context, platform::TlsServerSession& session)
{
    Handshake handshake;
    clientSecrets.clear();
    Owned<SSL, SSL_free> client;
    {
        const ClientTurn turn;
        client.reset(SSL_new(context));
    }
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    BIO_set_mem_eof_return(in, -1);
    SSL_set_bio(client.get(), in, out);
    SSL_set_connect_state(client.get());
    QByteArray plain;
    // A handshake takes a few flights, and one that takes many is a fault.
    while (handshake.outcome == Progress::handshaking) {
        if (handshake.flights.size() == 16)
            __builtin_trap();
        QByteArray flight;
        {
            const ClientTurn turn;
            SSL_do_handshake(client.get());
            flight = drain(out);
        }
        if (flight.isEmpty())
            break;
        handshake.outcome = session.receive(flight, plain);
        handshake.flights.push_back(flight);
        handshake.answers.push_back(session.takeOutput());
        BIO_write(in, handshake.answers.back().constData(), int(handshake.answers.back().size()));
    }
    if (handshake.outcome == Progress::established)
        handshake.records = recordWriter(client.get());
    return handshake;
}

/// Plays a handshake's flights again to a new session, which must answer as the first one did: a session that goes
/// otherwise remembers something of another.
void replay(const Handshake& handshake, platform::TlsServerSession& session)
{
    QByteArray plain;
    auto progress = Progress::handshaking;
    for (std::size_t flight = 0; flight < handshake.flights.size(); ++flight) {
        progress = session.receive(handshake.flights[flight], plain);
        if (session.takeOutput() != handshake.answers[flight])
            __builtin_trap();
    }
    if (progress != handshake.outcome)
        __builtin_trap();
}

void handshakeAndSend(quint8 choice, const QByteArray& stream)
{
    // Made before the run's randomness begins, since making them draws some. In TLS 1.2 the groups name the curves
    // that the server's certificate may be on as well, so the client that prefers X25519 also lists P-256.
    auto& tls = server();
    SSL_CTX* context =
        clientContext((choice & 0x01) != 0, (choice >> 4) * 4, (choice & 0x02) != 0 ? TLS1_2_VERSION : TLS1_3_VERSION,
                      (choice & 0x08) != 0 ? "P-256" : "X25519:P-256");
    beginRandomness();
    auto session = tls.makeSession();
    static std::map<quint8, Handshake> handshakes;
    auto known = handshakes.find(choice);
    if (known == handshakes.end())
        known = handshakes.emplace(choice, runClient(context, *session)).first;
    else
        replay(known->second, *session);
    if (known->second.outcome != Progress::established)
        return;
    ++counts.handshakes;
    if (session->peerCertificate().isEmpty())
        __builtin_trap();
    // A copy, whose sequence numbers begin where the handshake left them.
    TlsRecordWriter records = known->second.records;
    QByteArray sent = records.data(stream);
    if ((choice & 0x04) != 0)
        sent += records.closeNotify();
    QByteArray plain;
    const auto progress = session->receive(sent, plain);
    // The records are sound, so the session must take them all and hand over just what they held.
    if (progress == Progress::failed || plain != stream)
        __builtin_trap();
    if (takeMessages(plain))
        session->send(platform::framedMessage("{}"));
    session->close();
    session->takeOutput();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ++counts.runs;
    const QByteArray input = fuzzBytes(data, size);
    if (input.size() >= 2 && quint8(input[0]) == 0xff)
        handshakeAndSend(quint8(input[1]), input.mid(2));
    else
        sendRaw(input);
    return 0;
}
