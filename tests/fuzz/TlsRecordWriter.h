// A TLS client's records once its handshake is through, sealed from the keys that the handshake left it with, so
// that a fuzz target can speak for a client it no longer runs. AES-256-GCM with SHA-384 only, in TLS 1.3's records
// or in TLS 1.2's.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>

class TlsRecordWriter {
public:
    enum class Version { tls12, tls13 };

    /// For TLS 1.3, from the client's first application traffic secret.
    static TlsRecordWriter fromTrafficSecret(QByteArrayView secret)
    {
        return {Version::tls13, expandLabel(secret, "key", keyBytes), expandLabel(secret, "iv", 12), 0};
    }

    /// For TLS 1.2, from the master secret and both hellos' randoms. The client's Finished took the first sequence
    /// number of its keys, so its data begins at the second.
    static TlsRecordWriter fromMasterSecret(QByteArrayView master, QByteArrayView clientRandom,
                                            QByteArrayView serverRandom)
    {
        // client key, server key, client salt, server salt
        const QByteArray block = pseudoRandom(
            master, "key expansion" + serverRandom.toByteArray() + clientRandom.toByteArray(), 2 * keyBytes + 2 * 4);
        return {Version::tls12, block.left(keyBytes), block.mid(2 * keyBytes, 4), 1};
    }

    TlsRecordWriter() = default;

    /// The application data, in as many records as it takes.
    QByteArray data(QByteArrayView plain)
    {
        QByteArray records;
        for (qsizetype at = 0; at < plain.size(); at += maxFragment)
            records += seal(applicationData, plain.sliced(at, std::min(maxFragment, plain.size() - at)));
        return records;
    }

    /// The warning that the client is done writing.
    QByteArray closeNotify() { return seal(alert, QByteArrayView("\x01\x00", 2)); }

private:
    static constexpr quint8 alert = 21;
    static constexpr quint8 applicationData = 23;
    static constexpr qsizetype keyBytes = 32;
    static constexpr qsizetype tagBytes = 16;
    static constexpr qsizetype maxFragment = 16 * 1024;

    TlsRecordWriter(Version version, QByteArray key, QByteArray iv, quint64 sequence)
        : m_version(version)
        , m_cipher(keyedCipher(key))
        , m_iv(std::move(iv))
        , m_sequence(sequence)
    {
    }

    static QByteArray hmac(QByteArrayView key, QByteArrayView data)
    {
        QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
        unsigned int length = 0;
        HMAC(EVP_sha384(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
             std::size_t(data.size()), reinterpret_cast<unsigned char*>(digest.data()), &length);
        digest.resize(length);
        return digest;
    }

    /// HKDF-Expand-Label with an empty context, for no more than one digest's worth.
    static QByteArray expandLabel(QByteArrayView secret, const char* label, qsizetype length)
    {
        const QByteArray fullLabel = QByteArray("tls13 ") + label;
        QByteArray info(2, '\0');
        qToBigEndian(quint16(length), info.data());
        info.append(char(fullLabel.size())).append(fullLabel).append('\0').append('\x01');
        return hmac(secret, info).left(length);
    }

    /// TLS 1.2's P_SHA384.
    static QByteArray pseudoRandom(QByteArrayView secret, const QByteArray& seed, qsizetype length)
    {
        QByteArray output;
        for (QByteArray chain = hmac(secret, seed); output.size() < length; chain = hmac(secret, chain))
            output += hmac(secret, chain + seed);
        return output.left(length);
    }

    QByteArray seal(quint8 type, QByteArrayView plain)
    {
        QByteArray sequence(8, '\0');
        qToBigEndian(m_sequence++, sequence.data());
        QByteArray inner = plain.toByteArray();
        if (m_version == Version::tls13) {
            // The real type goes inside; outside, every record is application data.
            inner.append(char(type));
            QByteArray nonce = m_iv;
            for (qsizetype index = 0; index < sequence.size(); ++index)
                nonce[4 + index] = char(nonce[4 + index] ^ sequence[index]);
            const QByteArray header = recordHeader(applicationData, inner.size() + tagBytes);
            return header + encrypt(nonce, header, inner);
        }
        // The nonce's second part goes with each record, and any value will do that is never used twice: the
        // sequence number, which the additional data holds as well.
        const QByteArray& explicitNonce = sequence;
        return recordHeader(type, explicitNonce.size() + inner.size() + tagBytes) + explicitNonce
            + encrypt(m_iv + explicitNonce, sequence + recordHeader(type, inner.size()), inner);
    }

    static QByteArray recordHeader(quint8 type, qsizetype length)
    {
        QByteArray header(5, '\0');
        header[0] = char(type);
        header[1] = 3;
        header[2] = 3;
        qToBigEndian(quint16(length), header.data() + 3);
        return header;
    }

    QByteArray encrypt(const QByteArray& nonce, const QByteArray& additional, const QByteArray& plain) const
    {
        QByteArray sealed(plain.size() + tagBytes, Qt::Uninitialized);
        auto* out = reinterpret_cast<unsigned char*>(sealed.data());
        int length = 0;
        // The key was set once; each record needs only its nonce.
        EVP_EncryptInit_ex(m_cipher.get(), nullptr, nullptr, nullptr,
                           reinterpret_cast<const unsigned char*>(nonce.constData()));
        EVP_EncryptUpdate(m_cipher.get(), nullptr, &length,
                          reinterpret_cast<const unsigned char*>(additional.constData()), int(additional.size()));
        EVP_EncryptUpdate(m_cipher.get(), out, &length, reinterpret_cast<const unsigned char*>(plain.constData()),
                          int(plain.size()));
        EVP_EncryptFinal_ex(m_cipher.get(), out + length, &length);
        EVP_CIPHER_CTX_ctrl(m_cipher.get(), EVP_CTRL_GCM_GET_TAG, int(tagBytes), out + plain.size());
        return sealed;
    }

    static std::shared_ptr<EVP_CIPHER_CTX> keyedCipher(const QByteArray& key)
    {
        std::shared_ptr<EVP_CIPHER_CTX> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
        EVP_EncryptInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.constData()), nullptr);
        return cipher;
    }

    Version m_version = Version::tls13;
    /// Shared by copies, each of which sets its own nonce before every record.
    std::shared_ptr<EVP_CIPHER_CTX> m_cipher;
    QByteArray m_iv;
    quint64 m_sequence = 0;
};
