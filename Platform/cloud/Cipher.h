// The authenticated encryption that the OpenSSL module provides. For Platform/ only.
#pragma once

#include <QByteArray>

#include <optional>

namespace platform {

/// AES-256-GCM. A sealed text is a random 12-byte nonce, the cipher text and the 16-byte tag.
class Cipher {
public:
    virtual ~Cipher() = default;

    virtual std::optional<QByteArray> seal(const QByteArray& key, const QByteArray& context,
                                           const QByteArray& plainText) const = 0;
    /// Nothing unless the key, the context and every byte are those of the sealing.
    virtual std::optional<QByteArray> open(const QByteArray& key, const QByteArray& context,
                                           const QByteArray& sealed) const = 0;
};

} // namespace platform
