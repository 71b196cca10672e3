// What a stranger sends to the nearby link, taken by the TLS sessions that the link's thread runs, and framed as the
// link frames it. Either a first flight of raw bytes, or, after the byte 0xff and a byte of choices, a real handshake
// by a client with or without a certificate, or with a chain of them, after which the rest goes as the messages. The
// two ends talk in memory, so that thousands of handshakes a second reach whatever follows them. Nothing may bring
// the program down, and no session may end up neither through nor refused.
#include "Platform/loading/Module.h"
#include "Platform/network/MessageFrames.h"
#include "Platform/network/NearbyListener.h"
#include "Platform/network/TlsServer.h"
#include "tests/fuzz/FuzzInput.h"

#include <QCoreApplication>

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

// The C library's own allocator, beneath the one that a sanitizer puts in its place.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_realloc(void* pointer, std::size_t size);
extern "C" void __libc_free(void* pointer);

namespace {

// What is fuzzed here is the link's handling of what the peer sends, not OpenSSL's heap. A sanitizer's bookkeeping of
// the thousands of small blocks that OpenSSL takes and gives back in each handshake cost most of a run, so OpenSSL
// is handed the C library's allocator before it takes its first block; the program's own memory stays checked.
[[maybe_unused]] const bool isOpenSslOnPlainHeap = CRYPTO_set_mem_functions(
    [](std::size_t size, const char*, int) { return __libc_malloc(size); },
    [](void* pointer, std::size_t size, const char*, int) { return __libc_realloc(pointer, size); },
    [](void* pointer, const char*, int) { __libc_free(pointer); });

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

platform::TlsIdentity identity(const char* name)
{
    auto made = platform::TlsIdentity::generate(name);
    if (!made)
        __builtin_trap();
    return *made;
}

/// A client's context, made once: with or without a certificate, with that many more copies of it as a chain, at
/// most that version, offering that group for the key exchange.
SSL_CTX* clientContext(bool hasCertificate, int chain, int version, const char* group)
{
    static const auto stranger = identity("Stranger");
    static std::map<std::tuple<bool, int, int, const char*>, Owned<SSL_CTX, SSL_CTX_free>> made;
    auto& context = made[{hasCertificate, chain, version, group}];
    if (context)
        return context.get();
    context.reset(SSL_CTX_new(TLS_client_method()));
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_NONE, nullptr);
    SSL_CTX_set_max_proto_version(context.get(), version);
    // Named, since the machine's own defaults may begin with a group that the link does not offer.
    SSL_CTX_set1_groups_list(context.get(), group);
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
    auto session = server().makeSession();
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

void handshakeAndSend(quint8 choice, const QByteArray& stream)
{
    Owned<SSL, SSL_free> client(SSL_new(clientContext((choice & 0x01) != 0, (choice >> 4) * 4,
                                                      (choice & 0x02) != 0 ? TLS1_2_VERSION : TLS1_3_VERSION,
                                                      (choice & 0x08) != 0 ? "P-256" : "X25519")));
    BIO* in = BIO_new(BIO_s_mem());
    BIO* out = BIO_new(BIO_s_mem());
    BIO_set_mem_eof_return(in, -1);
    SSL_set_bio(client.get(), in, out);
    SSL_set_connect_state(client.get());

    auto session = server().makeSession();
    QByteArray plain;
    auto progress = Progress::handshaking;
    // Until one side has nothing more to say; a handshake takes a few flights, and one that takes many is a fault.
    for (int flight = 0; progress == Progress::handshaking; ++flight) {
        if (flight == 16)
            __builtin_trap();
        SSL_do_handshake(client.get());
        const QByteArray flightBytes = drain(out);
        if (flightBytes.isEmpty())
            return;
        progress = session->receive(flightBytes, plain);
        const QByteArray answer = session->takeOutput();
        BIO_write(in, answer.constData(), int(answer.size()));
    }
    if (progress != Progress::established)
        return;
    ++counts.handshakes;
    if (session->peerCertificate().isEmpty())
        __builtin_trap();
    SSL_do_handshake(client.get());
    if (!stream.isEmpty())
        SSL_write(client.get(), stream.constData(), int(stream.size()));
    if ((choice & 0x04) != 0)
        SSL_shutdown(client.get());
    progress = session->receive(drain(out), plain);
    if (progress != Progress::failed && takeMessages(plain))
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
