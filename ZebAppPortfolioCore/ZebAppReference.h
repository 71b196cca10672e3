// One of the maker's apps as the portfolio lists it, before anything is known from the store.
#pragma once

#include <QString>

namespace zeb {

struct ZebAppReference {
    /// The numeric store identifier, in decimal.
    QString appID;
    QString fallbackName;
    QString fallbackDescription;

    bool operator==(const ZebAppReference&) const = default;
};

} // namespace zeb
