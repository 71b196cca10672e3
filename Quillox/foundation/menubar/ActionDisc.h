// The disc that carries a menu-bar action's icon, and lights up in the accent while the action is on.
#pragma once

#include "Quillox/foundation/design/Icon.h"
#include "Quillox/foundation/design/Motion.h"

#include <QWidget>

namespace quillox {

class ActionDisc : public QWidget {
    Q_OBJECT

public:
    /// The halo spreads around a disc that is lit.
    ActionDisc(int diameter, int haloWidth);

    void setState(const Icon& icon, bool isLit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_haloWidth;
    Icon m_icon;
    AnimatedValue m_light{this};
};

} // namespace quillox
