/*
 * Builds the heading and the description text for a game. present() makes fresh labels and
 * attaches them as one column, but only when the game or the alignment has changed. The date is
 * worded by a helper that drops the weekday.
 */
#include "Dovan/arcade/library/DovanArcadeGameDetails.h"

#include "Quillox/foundation/Views.h"

#include <QRegularExpression>

using namespace quillox;

namespace dovan {

DovanArcadeGameHeading::DovanArcadeGameHeading(const QuilloxDesignTokens& tokens, QWidget* parent)
    : QWidget(parent)
    , m_spacing(tokens.spacing.extraTight)
{
}

void DovanArcadeGameHeading::present(ArcadeGame game, bool isCentered)
{
    const std::pair wanted(game, isCentered);
    // Stores the new pair and compares the old one in a single step, so a repeated call leaves the
    // labels alone.
    if (std::exchange(m_presented, wanted) == wanted)
        return;

    const Qt::Alignment alignment = isCentered ? Qt::AlignHCenter : Qt::AlignLeading;
    // Converted to local time before the date is taken, as an instant near midnight falls on
    // different days by time zone.
    auto* date = new Text(arcadeReleaseDateText(game.releaseDate().toLocalTime().date(), locale()), TextStyle::caption,
                          Color::secondary, {alignment});
    auto* title = new Text(game.title(), (isCentered ? TextStyle::title2 : TextStyle::title).semibold(), Color::primary,
                           {.alignment = alignment, .isHeading = true});
    Column column{
        m_spacing,
        {accessible(date, {.identifier = "arcade.releaseDate"}), accessible(title, {.identifier = "arcade.title"})}};
    if (game == ArcadeGame::distribution)
        column.add(new Text(game.subtitle(), TextStyle::subheadline, Color::secondary, {alignment}));
    column.attachTo(this);
}

DovanArcadeGameSynopsis::DovanArcadeGameSynopsis(QWidget* parent)
    : Text({}, TextStyle::body, Color::secondary)
{
    setParent(parent);
    setObjectName("arcade.description");
}

QString arcadeReleaseDateText(QDate date, const QLocale& locale)
{
    // Qt's long format is the right one but for its weekday.
    static const QRegularExpression weekday(R"([,،]?\s*dddd[,،]?\s*)");
    // "dddd, MMMM d, yyyy" becomes "MMMM d, yyyy". The space left in the weekday's place keeps its
    // neighbours apart, and trimmed() drops it at either end.
    return locale.toString(date, locale.dateFormat(QLocale::LongFormat).replace(weekday, " ").trimmed());
}

} // namespace dovan
