// The three built-in looks of the status icon.
#pragma once

#include <QString>

namespace dovan {

struct DovanControlIconStyle {
    /// The style with that "iconIndex": 1 is the leaf, 2 is caffeine, and anything else is Dovan's own.
    static DovanControlIconStyle atIndex(qint64 index)
    {
        switch (index) {
        case 1: return {"leaf", "leafIcon"};
        case 2: return {"caffeine", "caffeinIcon"};
        default: return {"dovan", "dovanIcon"};
        }
    }

    QString assetName(bool isActive) const { return isActive ? inactiveAssetName + "Active" : inactiveAssetName; }

    QString rawValue;
    QString inactiveAssetName;
};

} // namespace dovan
