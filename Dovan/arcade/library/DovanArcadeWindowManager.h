// Opens the one arcade window.
#pragma once

#include "Dovan/arcade/session/ArcadeEnvironment.h"

class QWidget;

namespace dovan::DovanArcadeWindowManager {

/// Opens the arcade at its library, or brings the open window forward.
void showArcadeWindow();

/// Null while the arcade is closed.
QWidget* arcadeWindow();

/// A new window, hidden and not the manager's.
QWidget* makeArcadeWindow(ArcadeEnvironment environment = {});

} // namespace dovan::DovanArcadeWindowManager
