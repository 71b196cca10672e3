#include "Dovan/companion/CompanionPeerName.h"

#include "Dovan/protocol/CompanionWireTexts.h"

#include <QList>

namespace dovan {
namespace {

constexpr qsizetype displayNameLimit = 63;

bool isUnsafe(char32_t character)
{
    const auto category = QChar::category(character);
    return category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate
        || category == QChar::Other_NotAssigned || category == QChar::Separator_Line
        || category == QChar::Separator_Paragraph;
}

} // namespace

QString companionDisplayName(const QString& candidate)
{
    const QString trimmed = candidate.trimmed();
    if (trimmed.toUtf8().size() <= displayNameLimit)
        return trimmed.isEmpty() ? wireText::fallbackPeerName : trimmed;
    QString name;
    qsizetype bytes = 0;
    for (const char32_t character : trimmed.toUcs4()) {
        const QString piece = QString::fromUcs4(&character, 1);
        bytes += piece.toUtf8().size();
        if (bytes > displayNameLimit)
            break;
        name += piece;
    }
    return name.isEmpty() ? wireText::fallbackPeerName : name;
}

QString companionPlainText(const QString& text, qsizetype maxCharacters)
{
    QString cleaned;
    for (const char32_t character : text.toUcs4()) {
        cleaned += isUnsafe(character) ? QString(' ') : QString::fromUcs4(&character, 1);
    }
    cleaned = cleaned.simplified();
    if (cleaned.size() <= maxCharacters)
        return cleaned;
    qsizetype cut = maxCharacters - 1;
    if (cut > 0 && cleaned[cut - 1].isHighSurrogate())
        --cut;
    return cleaned.left(cut) + QChar(0x2026);
}

} // namespace dovan
