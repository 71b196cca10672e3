// Self-signed P-256 certificates from OpenSSL.
#include "Platform/loading/Module.h"
#include "Platform/network/TlsIdentity.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <memory>

namespace platform {
namespace {

/// Long enough that nobody meets the end; companions pin the key, not the dates.
constexpr long validitySeconds = 20L * 365 * 24 * 60 * 60;

// Free must return void to fit this parameter: BIO_free_all does, while BIO_free returns int.
template<typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;

SecretBytes drain(BIO* bio)
{
    // This will point into the BIO's own buffer, so it is good only while the BIO lives.
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return SecretBytes(QByteArrayView(data, size));
}

bool describe(X509* certificate, EVP_PKEY* key, const QByteArray& commonName)
{
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1)
        return false;
    // Clearing the top bit keeps the DER serial positive within 16 bytes: 0xC3 becomes 0x43, where
    // 0xC3 would need a zero byte in front.
    serial[0] &= 0x7f;
    Owned<BIGNUM, BN_free> number(BN_bin2bn(serial, sizeof serial, nullptr));
    X509_NAME* name = X509_get_subject_name(certificate);
    // Stops at the first step that fails. Version 2 means X.509 v3, as the count starts at zero.
    // The start lies 60 seconds back, so the certificate is already valid on a clock up to a
    // minute behind. OpenSSL takes a common name of 1 to 64 characters, so an empty or longer one
    // fails here. The signature covers the other fields and must come last.
    return number && BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate))
        && X509_set_version(certificate, 2) == 1 && X509_gmtime_adj(X509_getm_notBefore(certificate), -60)
        && X509_gmtime_adj(X509_getm_notAfter(certificate), validitySeconds)
        && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                      reinterpret_cast<const unsigned char*>(commonName.constData()),
                                      int(commonName.size()), -1, 0)
        == 1
        && X509_set_issuer_name(certificate, name) == 1 && X509_set_pubkey(certificate, key) == 1
        && X509_sign(certificate, key, EVP_sha256()) > 0;
}

class OpenSslIdentityMaker final : public TlsIdentityMaker {
public:
    SecretBytes makeSelfSigned(const QByteArray& commonName) const override
    {
        Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
        Owned<X509, X509_free> certificate(X509_new());
        Owned<BIO, BIO_free_all> keyOut(BIO_new(BIO_s_secmem()));
        Owned<BIO, BIO_free_all> certificateOut(BIO_new(BIO_s_mem()));
        if (!key || !certificate || !keyOut || !certificateOut || !describe(certificate.get(), key.get(), commonName))
            return {};
        // With no cipher given, the key's PEM is unencrypted, and fromSecret() can read it without
        // a passphrase.
        if (PEM_write_bio_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1
            || PEM_write_bio_X509(certificateOut.get(), certificate.get()) != 1)
            return {};
        const SecretBytes keyPem = drain(keyOut.get());
        const SecretBytes certificatePem = drain(certificateOut.get());
        std::vector<char> joined(keyPem.view().begin(), keyPem.view().end());
        joined.insert(joined.end(), certificatePem.view().begin(), certificatePem.view().end());
        SecretBytes result(QByteArrayView(joined.data(), qsizetype(joined.size())));
        explicit_bzero(joined.data(), joined.size());
        return result;
    }
};

} // namespace
} // namespace platform

DOVAN_MODULE(platform::TlsIdentityMaker, platform::OpenSslIdentityMaker)
