// The controls that the guide explains, with their keys and what they do in each game.
#pragma once

#include "DovanArcadeCore/catalog/ArcadeGame.h"

#include <vector>

namespace dovan {

struct DovanArcadeGuideControl {
    Q_DECLARE_TR_FUNCTIONS(DovanArcadeGuideControl)

public:
    /// How the control is drawn.
    enum class Face { dpad, action, system };

    /// In the guide's order, and in the user's language.
    static std::vector<DovanArcadeGuideControl> allCases();

    const QString& help(ArcadeGame game) const;
    QString accessibilityLabel(ArcadeGame game) const;

    QString rawValue;
    Face face;
    QString title;
    /// Never translated.
    QString keycap;
    /// Empty when there are none.
    QString alternativeKeys;
    /// All the keys in words, for screen readers.
    QString keyboardKeys;
    QString coffeeCatchHelp;
    QString distributionHelp;
};

} // namespace dovan
