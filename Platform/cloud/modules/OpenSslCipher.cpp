// AES-256-GCM from OpenSSL.
#include "Platform/cloud/Cipher.h"
#include "Platform/loading/Module.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace platform {
namespace {

constexpr int keySize = 32;
// This is GCM's default nonce length, so transform() need not set it.
constexpr int nonceSize = 12;
constexpr int tagSize = 16;

// The values are the ones that EVP_CipherInit_ex takes as its direction argument.
enum class Direction { decrypt = 0, encrypt = 1 };

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

// data() detaches an array that shares its bytes, so working on seal()'s copy leaves the caller's
// plain text as it was.
unsigned char* writableBytesOf(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

/// Transforms the text in place. The tag is written when encrypting, and checked when decrypting.
bool transform(Direction direction, const QByteArray& key, const QByteArray& nonce, const QByteArray& context,
               QByteArray& text, QByteArray& tag)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* state = owner.get();
    unsigned char* buffer = writableBytesOf(text);
    int length = 0;
    // The chain stops at the first failure, and its order matters. The key size is checked first
    // because OpenSSL reads 32 bytes without being told the length. The context goes in before the
    // text, with no output buffer, so it is authenticated but not encrypted. The expected tag must
    // be set before the final call, which checks it, while a new tag exists only after that call.
    return state && key.size() == keySize
        && EVP_CipherInit_ex(state, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), int(direction)) == 1
        && EVP_CipherUpdate(state, nullptr, &length, bytesOf(context), int(context.size())) == 1
        && EVP_CipherUpdate(state, buffer, &length, buffer, int(text.size())) == 1
        && (direction == Direction::encrypt
            || EVP_CIPHER_CTX_ctrl(state, EVP_CTRL_AEAD_SET_TAG, tagSize, tag.data()) == 1)
        && EVP_CipherFinal_ex(state, buffer + length, &length) == 1
        && (direction == Direction::decrypt
            || EVP_CIPHER_CTX_ctrl(state, EVP_CTRL_AEAD_GET_TAG, tagSize, tag.data()) == 1);
}

class OpenSslCipher final : public Cipher {
public:
    std::optional<QByteArray> seal(const QByteArray& key, const QByteArray& context,
                                   const QByteArray& plainText) const override
    {
        // A fresh random nonce for each sealing, since GCM loses its protection when a nonce
        // repeats under one key.
        QByteArray nonce(nonceSize, 0);
        QByteArray text = plainText;
        QByteArray tag(tagSize, 0);
        if (RAND_bytes(writableBytesOf(nonce), nonceSize) != 1
            || !transform(Direction::encrypt, key, nonce, context, text, tag))
            return std::nullopt;
        // The nonce and tag travel with the text: 100 bytes of plain text become 12 + 100 + 16 =
        // 128.
        return nonce + text + tag;
    }

    std::optional<QByteArray> open(const QByteArray& key, const QByteArray& context,
                                   const QByteArray& sealed) const override
    {
        if (sealed.size() < nonceSize + tagSize)
            return std::nullopt;
        // Of 128 sealed bytes, 116 follow the nonce and 100 remain without the tag. Exactly 28
        // bytes hold an empty text.
        QByteArray text = sealed.sliced(nonceSize).chopped(tagSize);
        QByteArray tag = sealed.last(tagSize);
        // After a failed check the buffer holds unauthenticated text, which is dropped here and
        // not returned.
        if (!transform(Direction::decrypt, key, sealed.first(nonceSize), context, text, tag))
            return std::nullopt;
        return text;
    }
};

} // namespace
} // namespace platform

// The class is in an unnamed namespace and can be named only in this source file, so this line has
// to stay here.
DOVAN_MODULE(platform::Cipher, platform::OpenSslCipher)
