// Two cards that show the user's status icon while Dovan is off and while it is on, and say what each means.
#pragma once

#include "Dovan/engine/settings/AppState.h"

#include <QWidget>

namespace dovan {

class StatusIconExplainerRow : public QWidget {
    Q_OBJECT

public:
    explicit StatusIconExplainerRow(const AppState& appState);
};

} // namespace dovan
