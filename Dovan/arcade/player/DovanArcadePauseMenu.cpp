/*
 * Builds the paused page: a section of rows, with the session's audio and error messages below.
 * The sound row acts on the session directly, while continuing, restarting and going back leave as
 * signals, which DovanArcadePlayerView answers by closing its sheet. Restarting asks for
 * confirmation first. The switch and the messages follow the session's stateChanged, so the
 * session has to outlive the page.
 */
#include "Dovan/arcade/player/DovanArcadePauseMenu.h"

#include "Dovan/arcade/guide/DovanArcadeControlsView.h"
#include "Quillox/foundation/presentation/Sheet.h"

using namespace quillox;

namespace dovan {
namespace {

constexpr int rowIconSide = 16;
constexpr int chevronSide = 11;
constexpr qreal tileOpacity = 0.16;
constexpr int confirmationWidth = 272;

// The symbol may stay empty for a row that sets its icon later, as the sound row does.
IconView* rowIcon(const QString& symbol = {})
{
    return new IconView(symbol, rowIconSide, Color::accent);
}

} // namespace

DovanArcadePauseMenu::DovanArcadePauseMenu(DovanArcadeSession& session, const QuilloxDesignTokens& tokens)
    : m_session(session)
    , m_tokens(tokens)
{
    setWindowTitle(tr("Paused"));
    // Pushed onto the stack that holds this menu, so the game stays paused and the player can come
    // back to the menu. The chevron marks this row as the one that leads to a further page.
    const auto showControls = [this] { navigation().push(new DovanArcadeControlsView(m_session.game(), m_tokens)); };
    // The order here is the order on screen, and the first row also takes the page's focus, so it
    // should remain one that can be pressed. Each entry has to be a plain QWidget* for auto to
    // deduce a single list type.
    const auto rows = {
        buttonRow(tr("Continue"), "play.fill", "arcade.continue", [this] { emit continueChosen(); }),
        soundRow(),
        buttonRow(tr("Restart Game"), "arrow.counterclockwise", "arcade.restart", [this] { confirmRestart(); }),
        buttonRow(tr("Back to Arcade"), "gamecontroller", "arcade.backToLibrary", [this] { emit backChosen(); }),
        buttonRow(tr("Controls"), "questionmark.circle", "arcade.pause.controls", showControls,
                  decorative(new IconView("chevron.right", chevronSide, Color::tertiary))),
    };
    auto* section = new GroupedSection;
    for (QWidget* row : rows)
        section->addUnpaddedRow(row);

    // clang-format off
    fillWith(new ScrollView(Column{tokens.spacing.small, {
        section,
        note(&DovanArcadeSession::audioMessage),
        note(&DovanArcadeSession::errorMessage),
    }}.padding(tokens.spacing.medium)));
    // clang-format on
    setFocusProxy(*rows.begin());
}

// The shared left part of a row: the icon on a tinted tile, then the title taking the spare width.
// Both are marked decorative because the control in the row carries the name itself: the button
// gets the title, the switch its own label. A new kind of row must name its control likewise.
Stack DovanArcadePauseMenu::rowLabel(const QString& title, IconView* icon) const
{
    auto* tile =
        new Card(Layers{{icon}}, {.fill = Color::accent.opacity(tileOpacity), .radius = m_tokens.radius.compact});
    tile->setFixedSize(m_tokens.size.settingsIconTile, m_tokens.size.settingsIconTile);
    const int gap = m_tokens.spacing.tight;
    return Row{m_tokens.spacing.medium, {decorative(tile), expanding(decorative(new Text(title)))}}.padding(
        {gap, gap, m_tokens.spacing.medium, gap});
}

// The whole row is one button, with the label laid out inside it, so a click on the tile or the
// title counts as well. The accessory goes at the far end and is null for rows without one.
QWidget* DovanArcadePauseMenu::buttonRow(const QString& title, const QString& symbol, const QString& identifier,
                                         std::function<void()> action, QWidget* accessory) const
{
    auto* button = new CardButton(title, {.radius = m_tokens.radius.card}, std::move(action));
    rowLabel(title, rowIcon(symbol)).add(accessory).attachTo(button);
    return accessible(expanding(button), {.identifier = identifier});
}

QWidget* DovanArcadePauseMenu::soundRow()
{
    IconView* icon = rowIcon();
    auto* toggle = new Toggle({}, ToggleStyle::switchControl);
    setAccessibility(toggle, {.label = tr("Sound"), .identifier = "arcade.sound"});
    // While the output is lost, no sound plays whatever the choice, and the switch does not claim otherwise.
    const auto follow = [this, icon, toggle] {
        // With an audio message the switch is off and disabled even if isMuted() is false. The
        // player's choice is not touched, so once the message is empty again the switch returns to
        // it.
        const bool isAvailable = m_session.audioMessage().isEmpty();
        const bool isOn = isAvailable && !m_session.isMuted();
        toggle->setEnabled(isAvailable);
        toggle->setChecked(isOn);
        icon->setIcon(isOn ? "speaker.wave.2.fill" : "speaker.slash.fill");
    };
    follow();
    connect(&m_session, &DovanArcadeSession::stateChanged, this, follow);
    // The switch says whether sound is on, the session whether it is muted, hence the negation:
    // switching on calls setMuted(false).
    connect(toggle, &Toggle::clicked, this, [this](bool isOn) { m_session.setMuted(!isOn); });
    return rowLabel(tr("Sound"), icon).add(toggle).toWidget();
}

// Takes the getter rather than its text, so that one function serves both messages and reads the
// current one anew at each change.
QWidget* DovanArcadePauseMenu::note(const QString& (DovanArcadeSession::*message)() const) const
{
    auto* text = new Text({}, TextStyle::footnote, Color::secondary);
    const auto follow = [this, text, message] { text->setTextOrHide((m_session.*message)()); };
    // The signal reports only later changes; a message that was there before the menu opened is
    // shown by this first call.
    follow();
    // The label is the connection's context, so the connection ends with it and the lambda never
    // runs on a deleted label.
    connect(&m_session, &DovanArcadeSession::stateChanged, text, follow);
    return text;
}

// Cancel only dismisses the dialog. Confirming emits restartChosen() and leaves the closing to the
// player view, which restarts the session after its sheet has been dismissed.
void DovanArcadePauseMenu::confirmRestart()
{
    auto* dialog = fixedWidth(new QWidget, confirmationWidth);
    auto* cancel = new Button(tr("Cancel"), {}, [dialog] { dismissContaining(dialog); });
    auto* restart = new Button(tr("Restart Game"), {.style = ButtonStyle::prominent, .tint = Color::red},
                               [this] { emit restartChosen(); });
    // Set before the column is built, because the heading below takes its text from this title.
    dialog->setWindowTitle(tr("Restart this game?"));
    // clang-format off
    Column{m_tokens.spacing.small, {
        new Text(dialog->windowTitle(), TextStyle::headline, Color::primary, {.isHeading = true}),
        new Text(tr("Your current round starts over. Earned cartridge rewards are kept."), TextStyle::body,
                 Color::secondary),
        Space{},
        Adaptive{m_tokens.spacing.small, {
            expanding(cancel),
            expanding(accessible(restart, {.identifier = "arcade.confirmRestart"})),
        }},
    }}.padding(m_tokens.spacing.large).attachTo(dialog);
    // clang-format on
    appReplacingSheet(this, dialog);
}

} // namespace dovan
