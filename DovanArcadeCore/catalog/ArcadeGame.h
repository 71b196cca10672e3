// The games that ship with Dovan, and what the library says about them.
#pragma once

#include <QCoreApplication>
#include <QDateTime>

#include <array>
#include <optional>

namespace dovan {

class ArcadeGame {
    Q_DECLARE_TR_FUNCTIONS(ArcadeGame)

public:
    static const ArcadeGame coffeeCatch;
    static const ArcadeGame distribution;

    /// In the library's order.
    static std::array<ArcadeGame, 2> allCases() { return {coffeeCatch, distribution}; }
    static std::optional<ArcadeGame> fromRawValue(const QString& rawValue);

    /// Names the game's resources and its save file.
    QString rawValue() const;
    /// Never translated.
    QString title() const;
    QString subtitle() const;
    QString synopsis() const;
    QString symbolName() const;
    QDateTime releaseDate() const;

    bool operator==(const ArcadeGame&) const = default;

private:
    constexpr explicit ArcadeGame(int index)
        : m_index(index)
    {
    }

    int m_index;
};

inline constexpr ArcadeGame ArcadeGame::coffeeCatch{0};
inline constexpr ArcadeGame ArcadeGame::distribution{1};

} // namespace dovan
