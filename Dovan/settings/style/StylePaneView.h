// The Style pane: the status icon and the font.
#pragma once

#include "Dovan/engine/settings/AppState.h"

#include <QWidget>

namespace dovan {

class StylePaneView : public QWidget {
    Q_OBJECT

public:
    explicit StylePaneView(AppState& appState);
};

} // namespace dovan
