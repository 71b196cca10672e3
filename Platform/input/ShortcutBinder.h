// Keeps the chord stored under a preference key bound as a global shortcut.
#pragma once

#include "Platform/input/GlobalShortcut.h"
#include "Platform/preferences/PreferenceStore.h"

#include <optional>

namespace platform {

/// The stored form is Qt's portable text, such as "Ctrl+Alt+K". Nothing for a text that is not one chord.
std::optional<QKeyCombination> storedChord(const PreferenceStore& preferences, const QString& key);
/// Nothing removes the key.
void storeChord(PreferenceStore& preferences, const QString& key, std::optional<QKeyCombination> chord);

class ShortcutBinder : public QObject {
public:
    ShortcutBinder(PreferenceStore& preferences, QString key, std::function<void()> onPressed);

private:
    void bind();

    PreferenceStore& m_preferences;
    QString m_key;
    std::function<void()> m_onPressed;
    std::optional<GlobalShortcut> m_shortcut;
};

} // namespace platform
