/*
 * Judges a recorded chord and words the refusal for the user. The checks that need only the chord
 * come first, and the desktop is asked last, so an unsuitable chord is turned down without trying
 * to take it.
 */
#include "Dovan/settings/start/ShortcutRules.h"

#include "Platform/input/GlobalShortcut.h"

#include <QCoreApplication>
#include <QKeySequence>

#include <algorithm>
#include <array>

namespace dovan {
namespace {

struct ShortcutRules {
    Q_DECLARE_TR_FUNCTIONS(ShortcutRules)
};

/// Without one of these, the shortcut would swallow ordinary typing.
constexpr auto commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool isFunctionKey(Qt::Key key)
{
    // Relies on Qt numbering F1 to F35 without gaps.
    return key >= Qt::Key_F1 && key <= Qt::Key_F35;
}

/// Nobody holds these, but taking one would break it in every other program.
bool isEverydayCommand(QKeyCombination chord)
{
    constexpr std::array commands{Qt::Key_A, Qt::Key_C, Qt::Key_Q, Qt::Key_S,
                                  Qt::Key_V, Qt::Key_W, Qt::Key_X, Qt::Key_Z};
    // The modifiers must be exactly Ctrl. Ctrl+C is refused here, while Ctrl+Shift+C and
    // Ctrl+Alt+C pass on to the next check.
    return chord.keyboardModifiers() == Qt::ControlModifier && std::ranges::count(commands, chord.key()) > 0;
}

} // namespace

bool isModifierKey(Qt::Key key)
{
    // The lock keys and the mode switch belong here too: pressing one of them does not complete a
    // chord.
    constexpr std::array modifiers{Qt::Key_Shift,   Qt::Key_Control, Qt::Key_Alt,      Qt::Key_AltGr,
                                   Qt::Key_Meta,    Qt::Key_Super_L, Qt::Key_Super_R,  Qt::Key_Hyper_L,
                                   Qt::Key_Hyper_R, Qt::Key_NumLock, Qt::Key_CapsLock, Qt::Key_Mode_switch};
    return std::ranges::count(modifiers, key) > 0;
}

QString unsupportedShortcutRefusal()
{
    return ShortcutRules::tr("Global shortcuts need an X11 session. Here, give the command “dovan toggle” a "
                             "shortcut in your desktop's keyboard settings.");
}

std::optional<QString> shortcutRefusal(QKeyCombination chord)
{
    // Shift is not among the command modifiers, so Shift+K is refused just like K. A function key
    // needs no modifier, so F5 passes alone.
    if (!(chord.keyboardModifiers() & commandModifiers) && !isFunctionKey(chord.key()))
        return ShortcutRules::tr("Hold Ctrl, Alt or Super with the key.");
    // Num Lock decides which key a keypad key is.
    if (chord.keyboardModifiers() & Qt::KeypadModifier)
        return ShortcutRules::tr("Keys of the numeric keypad cannot be used.");
    if (isEverydayCommand(chord))
        return ShortcutRules::tr("Most programs need %1 for themselves.").arg(shortcutTitle(chord));

    using enum platform::GlobalShortcut::Status;
    // Tries the chord out with an action that does nothing. The temporary is destroyed once its
    // status has been read, before a case runs, so nothing of the trial remains while the answer
    // is worded.
    switch (platform::GlobalShortcut(chord, [] {}).status()) {
    case takenByAnother: return ShortcutRules::tr("%1 is already used by another program.").arg(shortcutTitle(chord));
    case noSuchKey: return ShortcutRules::tr("That key cannot be used.");
    case unsupported: return unsupportedShortcutRefusal();
    case held: break;
    }
    return std::nullopt;
}

QString shortcutTitle(QKeyCombination chord)
{
    // Qt has its own name for the key that every desktop calls Super.
    return QKeySequence(chord).toString(QKeySequence::NativeText).replace("Meta+", "Super+");
}

} // namespace dovan
