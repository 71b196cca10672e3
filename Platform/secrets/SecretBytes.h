// Bytes that are never copied by accident and are overwritten with zeros when they go.
#pragma once

#include <QByteArray>
#include <QStringEncoder>

#include <cstring>
#include <utility>
#include <vector>

namespace platform {

class SecretBytes {
public:
    SecretBytes() = default;
    explicit SecretBytes(QByteArrayView bytes)
        : m_bytes(bytes.begin(), bytes.end())
    {
    }

    /// The text as UTF-8, encoded in place so that no other buffer ever holds it.
    static SecretBytes fromText(QStringView text)
    {
        QStringEncoder encoder(QStringEncoder::Utf8);
        SecretBytes result;
        result.m_bytes.resize(encoder.requiredSpace(text.size()));
        result.m_bytes.resize(encoder.appendToBuffer(result.m_bytes.data(), text) - result.m_bytes.data());
        return result;
    }

    SecretBytes(SecretBytes&&) noexcept = default;
    SecretBytes& operator=(SecretBytes&& other) noexcept
    {
        wipe();
        m_bytes = std::exchange(other.m_bytes, {});
        return *this;
    }
    ~SecretBytes() { wipe(); }

    bool isEmpty() const { return m_bytes.empty(); }
    QByteArrayView view() const { return {m_bytes.data(), qsizetype(m_bytes.size())}; }
    /// An ordinary copy, which nothing will overwrite.
    QByteArray toByteArray() const { return view().toByteArray(); }

private:
    void wipe()
    {
        if (!m_bytes.empty())
            explicit_bzero(m_bytes.data(), m_bytes.size());
    }

    std::vector<char> m_bytes;
};

} // namespace platform
