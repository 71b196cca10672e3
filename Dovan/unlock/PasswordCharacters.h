// A password's Unicode characters, overwritten with zeros when they go.
#pragma once

#include "Platform/secrets/SecretBytes.h"

#include <span>

namespace dovan {

class PasswordCharacters {
public:
    /// No characters at all unless the bytes are valid UTF-8.
    explicit PasswordCharacters(const platform::SecretBytes& password);
    ~PasswordCharacters();

    std::span<const char32_t> characters() const { return m_characters; }
    /// Not empty, at most 256 UTF-16 units, and without the categories Cc and Cf, which no key types.
    bool isTypable() const;

private:
    Q_DISABLE_COPY_MOVE(PasswordCharacters)

    std::vector<char32_t> m_characters;
    qsizetype m_utf16Length = 0;
};

} // namespace dovan
