/*
 * Answers everything about a game from a table fixed at compile time. A game carries just its row
 * number, so each getter reads one field of the row at m_index, and fromRawValue() goes the other
 * way by searching the games for a matching name.
 */
#include "DovanArcadeCore/catalog/ArcadeGame.h"

namespace dovan {
namespace {

struct Entry {
    const char* rawValue;
    const char* title;
    const char* subtitle;
    const char* synopsis;
    const char* symbolName;
    std::chrono::year_month_day released;
};

using namespace std::chrono_literals;

// Row order matters: coffeeCatch has index 0 and distribution index 1, so swapping the rows would
// swap the games' names and texts.
constexpr std::array<Entry, 2> entries{{
    {
        .rawValue = "dovan1",
        .title = "Dovan Companion: Davuzo Zerod",
        .subtitle = QT_TRANSLATE_NOOP("ArcadeGame", "Fill the cup and beat your score."),
        .synopsis = QT_TRANSLATE_NOOP("ArcadeGame",
                                      "Try Dovan’s companion as it might have been on a Game Boy Color, then take a "
                                      "break with Davuzo Zerod. Catch the falling coffee, dash for energising bolts "
                                      "and dodge the Zs to beat your high score before the cup dozes off."),
        .symbolName = "cup.and.saucer.fill",
        .released = 2026y / 10 / 1,
    },
    {
        .rawValue = "dovan2",
        .title = "Dovan Companion 2",
        .subtitle = QT_TRANSLATE_NOOP("ArcadeGame", "and the Long Delivery!"),
        .synopsis = QT_TRANSLATE_NOOP("ArcadeGame",
                                      "It’s a little app and a very large world. Fly Demi the cup from her island, "
                                      "deliver string-tied packages across seven regions and stay ahead of the Bureau "
                                      "of Bedtime, whose agents want everyone asleep by eight."),
        .symbolName = "airplane",
        .released = 2026y / 10 / 3,
    },
}};

} // namespace

// Compares exactly, case included: "dovan2" gives the second game, "Dovan2" gives nothing.
std::optional<ArcadeGame> ArcadeGame::fromRawValue(const QString& rawValue)
{
    for (const ArcadeGame game : allCases()) {
        if (game.rawValue() == rawValue)
            return game;
    }
    return std::nullopt;
}

QString ArcadeGame::rawValue() const
{
    return entries[m_index].rawValue;
}

QString ArcadeGame::title() const
{
    return entries[m_index].title;
}

QString ArcadeGame::subtitle() const
{
    // The table holds the source text, marked for the same context that tr() uses, and it is
    // translated afresh on each call.
    return tr(entries[m_index].subtitle);
}

QString ArcadeGame::synopsis() const
{
    return tr(entries[m_index].synopsis);
}

QString ArcadeGame::symbolName() const
{
    return entries[m_index].symbolName;
}

QDateTime ArcadeGame::releaseDate() const
{
    // Noon UTC falls on the listed day from UTC-12 through UTC+11; midnight would slip to the day
    // before west of Greenwich. The first row is day 20727, so 20727 × 86400 + 43200 = 1790856000
    // seconds.
    const std::chrono::sys_seconds noon = std::chrono::sys_days(entries[m_index].released) + 12h;
    return QDateTime::fromSecsSinceEpoch(noon.time_since_epoch().count(), Qt::UTC);
}

} // namespace dovan
