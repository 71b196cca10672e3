#include "Dovan/unlock/PasswordCharacters.h"

#include <QStringDecoder>

#include <algorithm>

namespace dovan {
namespace {

constexpr qsizetype longestUtf16Length = 256;

template<typename T>
void wipe(std::vector<T>& values)
{
    if (!values.empty())
        explicit_bzero(values.data(), values.size() * sizeof(T));
}

bool isControlCharacter(char32_t character)
{
    const auto category = QChar::category(character);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

} // namespace

PasswordCharacters::PasswordCharacters(const platform::SecretBytes& password)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    std::vector<QChar> units(decoder.requiredSpace(password.view().size()));
    const QChar* end = decoder.appendToBuffer(units.data(), password.view());
    if (!decoder.hasError()) {
        m_utf16Length = end - units.data();
        // Growing would leave copies behind.
        m_characters.reserve(m_utf16Length);
        for (const QChar* unit = units.data(); unit != end; ++unit) {
            if (unit->isLowSurrogate())
                m_characters.back() = QChar::surrogateToUcs4(unit[-1], *unit);
            else
                m_characters.push_back(unit->unicode());
        }
    }
    wipe(units);
}

PasswordCharacters::~PasswordCharacters()
{
    wipe(m_characters);
}

bool PasswordCharacters::isTypable() const
{
    return !m_characters.empty() && m_utf16Length <= longestUtf16Length
        && std::none_of(m_characters.begin(), m_characters.end(), isControlCharacter);
}

} // namespace dovan
