// What the library says about the selected game.
#pragma once

#include "DovanArcadeCore/catalog/ArcadeGame.h"
#include "Quillox/foundation/controls/Text.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"

namespace dovan {

/// The release date, the title and, where it is part of the name, the subtitle.
class DovanArcadeGameHeading : public QWidget {
public:
    DovanArcadeGameHeading(const quillox::QuilloxDesignTokens& tokens, QWidget* parent);

    void present(ArcadeGame game, bool isCentered);

private:
    int m_spacing;
    std::optional<std::pair<ArcadeGame, bool>> m_presented;
};

class DovanArcadeGameSynopsis : public quillox::Text {
public:
    explicit DovanArcadeGameSynopsis(QWidget* parent);

    void present(ArcadeGame game) { setText(game.synopsis()); }
};

/// Day, full month and year, in the locale's order.
QString arcadeReleaseDateText(QDate date, const QLocale& locale);

} // namespace dovan
