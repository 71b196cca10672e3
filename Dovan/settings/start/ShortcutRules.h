// Which key chords can be Dovan's global shortcut.
#pragma once

#include <QKeyCombination>
#include <QString>

#include <optional>

namespace dovan {

/// Whether the key only modifies others, so that the chord is still to come.
bool isModifierKey(Qt::Key key);

/// Why the chord will not do, in words for the user. Asks the desktop whether another program holds it.
std::optional<QString> shortcutRefusal(QKeyCombination chord);
/// What every chord is told on a session that lets no program hold one.
QString unsupportedShortcutRefusal();

/// As it is printed on the keys, such as "Ctrl+Alt+K".
QString shortcutTitle(QKeyCombination chord);

} // namespace dovan
