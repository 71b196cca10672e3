#include "Platform/input/ShortcutBinder.h"

#include <QKeySequence>
#include <QLoggingCategory>

namespace platform {
namespace {
Q_LOGGING_CATEGORY(logShortcut, "dovan.shortcut")
}

std::optional<QKeyCombination> storedChord(const PreferenceStore& preferences, const QString& key)
{
    const QKeySequence sequence(preferences.text(key), QKeySequence::PortableText);
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        return std::nullopt;
    return sequence[0];
}

void storeChord(PreferenceStore& preferences, const QString& key, std::optional<QKeyCombination> chord)
{
    preferences.set(key, chord ? QKeySequence(*chord).toString(QKeySequence::PortableText) : QVariant());
}

ShortcutBinder::ShortcutBinder(PreferenceStore& preferences, QString key, std::function<void()> onPressed)
    : m_preferences(preferences)
    , m_key(std::move(key))
    , m_onPressed(std::move(onPressed))
{
    connect(&preferences, &PreferenceStore::changed, this, [this](const QString& changedKey) {
        if (changedKey == m_key)
            bind();
    });
    bind();
}

void ShortcutBinder::bind()
{
    m_shortcut.reset();
    const auto chord = storedChord(m_preferences, m_key);
    if (chord && m_shortcut.emplace(*chord, m_onPressed).status() != GlobalShortcut::Status::held)
        qCWarning(logShortcut) << "Cannot bind the shortcut" << m_preferences.text(m_key);
}

} // namespace platform
