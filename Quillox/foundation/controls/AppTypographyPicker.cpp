/*
 * Builds a grid of checkable cards, one for each font, whose marks follow the preference store and
 * not a state of the picker's own. Choosing a card writes the font's raw value to the store, and
 * the store's change signal has the cards compare themselves with it again. A font stored by other
 * code therefore shows here too, but the callback runs only from choose().
 */
#include "Quillox/foundation/controls/AppTypographyPicker.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/controls/CardButton.h"
#include "Quillox/foundation/controls/ChoiceGroup.h"
#include "Quillox/foundation/controls/IconView.h"
#include "Quillox/foundation/controls/Text.h"
#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/Typography.h"
#include "Quillox/foundation/layout/Layout.h"

namespace quillox {
namespace {

constexpr int columns = 2;

Text* makeSample(const QString& text, const TextStyle& style, const Color& color, AppTypographyFont font)
{
    // Null stands for a line to leave out; makeCard() hands it straight to the column.
    if (text.isEmpty())
        return nullptr;
    // Samples are for the eye; a screen reader gets the card as a single radio button.
    auto* sample = decorative(new Text(text, style, color));
    appTypography(sample, style, font);
    return sample;
}

Surface cardSurface(bool isSelected, const QuilloxDesignTokens& tokens)
{
    if (isSelected)
        return {Color::accent.opacity(0.14), Color::accent, tokens.radius.card, qreal(tokens.border.emphasized)};
    return {Color::card, Color::quaternary, tokens.radius.card, qreal(tokens.border.thin)};
}

} // namespace

AppTypographyPicker::AppTypographyPicker(platform::PreferenceStore& preferences, const QString& storageKey,
                                         const AppTypographyPickerPreview& preview, const QuilloxDesignTokens& tokens,
                                         std::function<void(AppTypographyFont)> onSelection)
    : m_preferences(preferences)
    , m_storageKey(storageKey)
    , m_onSelection(std::move(onSelection))
{
    // One font of several, each a radio button of the group.
    setAccessibility(this, {.role = QAccessible::Grouping});
    Items cards;
    // The grid and the choice group get the same cards in the same order.
    QList<QAbstractButton*> choices;
    for (const auto font : allTypographyFonts) {
        choices.append(makeCard(font, preview, tokens));
        cards.emplace_back(choices.back());
    }
    Grid{columns, tokens.spacing.medium, tokens.spacing.medium, cards}.attachTo(this);
    new ChoiceGroup(this, choices);
}

AppTypographyFont AppTypographyPicker::selection() const
{
    // Read afresh at each call, so no copy here can fall out of step with the store.
    return typographyFontFromRawValue(m_preferences.text(m_storageKey));
}

CardButton* AppTypographyPicker::makeCard(AppTypographyFont font, const AppTypographyPickerPreview& preview,
                                          const QuilloxDesignTokens& tokens)
{
    auto* card = new CardButton(displayName(font), {}, [this, font] { choose(font); });
    card->setObjectName(rawValue(font));
    // Has to come before showSelection() first runs, since setChecked() does nothing on a button
    // that is not checkable.
    card->setCheckable(true);
    setAccessibility(card, {.role = QAccessible::RadioButton});
    card->setMinimumWidth(tokens.size.typographyCardMinimumWidth);
    auto* mark = decorative(new IconView({}, tokens.spacing.large));
    // clang-format off
    Row{tokens.spacing.small, {
        Column{tokens.spacing.extraTight, {
            makeSample(displayName(font), TextStyle::headline, Color::primary, font),
            makeSample(preview.headline, TextStyle::callout, Color::secondary, font),
            makeSample(preview.subheadline, TextStyle::subheadline, Color::secondary, font),
            makeSample(preview.caption, TextStyle::caption, Color::secondary, font),
        }}.expanding(),
        mark,
    }}.aligned(Align::top).padding(tokens.spacing.medium).attachTo(card);
    // clang-format on

    const auto showSelection = [this, font, card, mark, tokens] {
        const bool isSelected = selection() == font;
        card->setChecked(isSelected);
        card->setSurface(cardSurface(isSelected, tokens));
        mark->setIcon(isSelected ? "checkmark.circle.fill" : "circle");
        mark->setColor(isSelected ? Color::accent : Color::tertiary.opacity(0.7));
    };
    // The card is the context, so the connection ends with it and the captured pointers are not
    // used afterwards. The tokens are captured by value because the caller's object may not
    // outlive the constructor.
    connect(&m_preferences, &platform::PreferenceStore::changed, card, showSelection);
    // The signal tells only of later changes, so the first state is set by hand.
    showSelection();
    return card;
}

void AppTypographyPicker::choose(AppTypographyFont font)
{
    // Stored before the callback, which can thus already read the new font from selection().
    // Nothing is compared with the old value: choosing the same font again calls back again.
    m_preferences.set(m_storageKey, rawValue(font));
    if (m_onSelection)
        m_onSelection(font);
}

} // namespace quillox
