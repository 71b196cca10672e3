// TLS sessions from OpenSSL over memory buffers, for the nearby link's own thread.
#include "Platform/loading/Module.h"
#include "Platform/network/TlsServer.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace platform {
namespace {

template<typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

constexpr int readChunk = 16 * 1024;

QString lastError()
{
    char text[256] = {};
    ERR_error_string_n(ERR_get_error(), text, sizeof text);
    return QString::fromLatin1(text);
}

class OpenSslSession final : public TlsServerSession {
public:
    explicit OpenSslSession(SSL_CTX* context)
        : m_ssl(SSL_new(context))
    {
        if (!m_ssl)
            return;
        m_in = BIO_new(BIO_s_mem());
        m_out = BIO_new(BIO_s_mem());
        // An empty input means "more to come", not the end of the stream.
        BIO_set_mem_eof_return(m_in, -1);
        SSL_set_bio(m_ssl.get(), m_in, m_out);
        SSL_set_accept_state(m_ssl.get());
    }

    Progress receive(QByteArrayView bytes, QByteArray& plaintext) override
    {
        if (!m_ssl || m_progress == Progress::failed || m_progress == Progress::closed)
            return m_progress;
        ERR_clear_error();
        if (!bytes.isEmpty() && BIO_write(m_in, bytes.data(), int(bytes.size())) != int(bytes.size()))
            return fail("out of memory");
        if (m_progress == Progress::handshaking) {
            const int result = SSL_do_handshake(m_ssl.get());
            if (result != 1)
                return SSL_get_error(m_ssl.get(), result) == SSL_ERROR_WANT_READ ? m_progress : fail(lastError());
            m_progress = Progress::established;
        }
        char buffer[readChunk];
        while (true) {
            const int count = SSL_read(m_ssl.get(), buffer, sizeof buffer);
            if (count > 0) {
                plaintext.append(buffer, count);
                continue;
            }
            switch (SSL_get_error(m_ssl.get(), count)) {
            case SSL_ERROR_WANT_READ: return m_progress;
            case SSL_ERROR_ZERO_RETURN: return m_progress = Progress::closed;
            default: return fail(lastError());
            }
        }
    }

    bool send(QByteArrayView plaintext) override
    {
        if (m_progress != Progress::established)
            return false;
        ERR_clear_error();
        return SSL_write(m_ssl.get(), plaintext.data(), int(plaintext.size())) == int(plaintext.size());
    }

    void close() override
    {
        if (m_progress == Progress::established) {
            ERR_clear_error();
            SSL_shutdown(m_ssl.get());
        }
    }

    QByteArray takeOutput() override
    {
        QByteArray output;
        if (!m_out)
            return output;
        output.resize(qsizetype(BIO_ctrl_pending(m_out)));
        if (!output.isEmpty())
            output.resize(std::max(0, BIO_read(m_out, output.data(), int(output.size()))));
        return output;
    }

    QByteArray peerCertificate() const override
    {
        X509* certificate = m_progress == Progress::failed ? nullptr : SSL_get0_peer_certificate(m_ssl.get());
        if (!certificate)
            return {};
        QByteArray der(i2d_X509(certificate, nullptr), Qt::Uninitialized);
        auto* end = reinterpret_cast<unsigned char*>(der.data());
        i2d_X509(certificate, &end);
        return der;
    }

    QString failure() const override { return m_failure; }

private:
    Progress fail(const QString& reason)
    {
        m_failure = reason;
        return m_progress = Progress::failed;
    }

    Owned<SSL, SSL_free> m_ssl;
    /// Both owned by m_ssl.
    BIO* m_in = nullptr;
    BIO* m_out = nullptr;
    Progress m_progress = Progress::handshaking;
    QString m_failure;
};

class OpenSslServer final : public TlsServer {
public:
    bool configure(const SecretBytes& identity, int maxPeerCertificateBytes) override
    {
        m_context.reset(SSL_CTX_new(TLS_server_method()));
        Owned<BIO, BIO_free_all> pem(BIO_new_mem_buf(identity.view().data(), int(identity.view().size())));
        if (!m_context || !pem)
            return false;
        Owned<EVP_PKEY, EVP_PKEY_free> key(PEM_read_bio_PrivateKey(pem.get(), nullptr, nullptr, nullptr));
        Owned<X509, X509_free> certificate(PEM_read_bio_X509(pem.get(), nullptr, nullptr, nullptr));
        SSL_CTX* context = m_context.get();
        if (!key || !certificate || SSL_CTX_use_certificate(context, certificate.get()) != 1
            || SSL_CTX_use_PrivateKey(context, key.get()) != 1 || SSL_CTX_check_private_key(context) != 1
            || SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) != 1
            // A stranger that offers only a slow group for the key exchange would cost milliseconds a handshake;
            // these two cost a tenth of one, and every TLS library offers them.
            || SSL_CTX_set1_groups_list(context, "X25519:P-256") != 1) {
            m_context.reset();
            return false;
        }
        SSL_CTX_set_verify(context, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
        // Certificates are self-signed and nobody vouches for them, so building and checking a chain would only
        // spend time on what a stranger sent. That the peer holds its key is checked by TLS itself regardless.
        SSL_CTX_set_cert_verify_callback(
            context, [](X509_STORE_CTX*, void*) { return 1; }, nullptr);
        SSL_CTX_set_max_cert_list(context, maxPeerCertificateBytes);
        // Every link begins afresh: a resumed session would bring no certificate to identify the peer by.
        SSL_CTX_set_session_cache_mode(context, SSL_SESS_CACHE_OFF);
        SSL_CTX_set_num_tickets(context, 0);
        SSL_CTX_set_options(context, SSL_OP_NO_TICKET | SSL_OP_NO_RENEGOTIATION);
        return true;
    }

    std::unique_ptr<TlsServerSession> makeSession() override
    {
        if (!m_context)
            return nullptr;
        return std::make_unique<OpenSslSession>(m_context.get());
    }

private:
    Owned<SSL_CTX, SSL_CTX_free> m_context;
};

} // namespace
} // namespace platform

DOVAN_MODULE(platform::TlsServer, platform::OpenSslServer)
