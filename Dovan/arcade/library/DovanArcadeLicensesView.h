// Who made the games and the emulator, and the emulator's licence.
#pragma once

#include "Dovan/arcade/ArcadePage.h"
#include "DovanArcadeCore/catalog/ArcadeResources.h"

namespace dovan {

class DovanArcadeLicensesView : public ArcadePage {
    Q_OBJECT

public:
    explicit DovanArcadeLicensesView(const ArcadeResources& resources);
};

} // namespace dovan
