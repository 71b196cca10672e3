// Mends what Qt 6.4's bridge to the desktop's accessibility bus reports wrongly, so that screen readers and
// magnifiers are told what is on the screen.
#pragma once

namespace platform {

/// From the moment that assistive technology asks for the accessibility tree: sizes and places in the screen's pixels
/// whatever Qt's scale, checkable push buttons as toggle buttons, and checkable menu items as check menu items, or as
/// radio menu items where one of their group excludes the others. Qt's bridge would report Qt's own coordinates, and
/// plain push buttons and menu items, of which a screen reader says no state.
///
/// And from the start: a field that takes a secret tells only the marks that it shows, in its events and its text,
/// as the desktop's own fields do. Qt's bridge would send each character typed into it, and answer nothing when asked
/// for its text.
///
/// Call once the application exists; later calls do nothing.
void mendAccessibilityBridge();

} // namespace platform
