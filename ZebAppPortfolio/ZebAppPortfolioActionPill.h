// The capsule that carries a price or the name of an action.
#pragma once

#include "Quillox/foundation/controls/Card.h"

namespace zeb {

/// Only a face: whatever holds it is the button, and speaks for it.
class ZebAppPortfolioActionPill : public quillox::Card {
    Q_OBJECT

public:
    explicit ZebAppPortfolioActionPill(const QString& title);
};

} // namespace zeb
