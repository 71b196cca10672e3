/*
 * Offers three built-in icon styles and one custom pair as cards of a single choice. The AppState
 * holds what is selected, as a style index and a flag that puts the custom pair first, and the
 * cards redraw by following it. The images of the custom pair are cached here, so storing or
 * deleting a pair must update the preferences, the cache and the AppState together. The setup
 * sheet reaches this class only through two callbacks.
 */
#include "Dovan/settings/style/IconSelectionSettingSection.h"

#include "Dovan/engine/icons/IconController.h"
#include "Dovan/settings/style/CustomIconSetupSheet.h"
#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Dovan/views/Following.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/Sheet.h"

using namespace quillox;

namespace dovan {
namespace {

// These numbers are kept as the icon index and passed to `IconController::styleImage`, so they
// must agree with its numbering.
constexpr int dovanIconIndex = 0;
constexpr int leafIconIndex = 1;
constexpr int caffeineIconIndex = 2;

/// The pair lives in the preferences, which are rewritten with every change, and no view shows it nearly this large.
QImage fitForStorage(const QImage& image)
{
    constexpr int tallest = 256;
    // Only the height counts: an image of 4096 × 100 pixels is kept as it is.
    if (image.height() <= tallest)
        return image;
    // An image of 1000 × 512 becomes 500 × 256. One of 2 × 4096 would come out 0 wide, and a null
    // image with it, so the width is held at 1 or more.
    const int width = std::max(1, image.width() * tallest / image.height());
    return image.scaled(width, tallest, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

IconSelectionSettingSection::IconSelectionSettingSection(AppState& appState)
    : m_appState(appState)
    , m_customIconPair(CustomStatusIconPair::loadStored(appState.defaults()))
    , m_customCard(new CardPickerItem({}, {}, [this] { selectCustomIcon(); }))
    , m_editButton(new Button(tr("Edit custom icon"), {.style = ButtonStyle::link, .textStyle = TextStyle::footnote},
                              [this] { editCustomIcon(); }))
{
    // The flag can be set while no pair could be loaded. Left alone, it would mark the card that
    // still says "Add Custom" as selected.
    if (!m_customIconPair && appState.useCustomIcon())
        appState.setUseCustomIcon(false);

    const auto& spacing = settingsTokens.family.spacing;
    setAccessibility(this, {.label = tr("Menu bar icon style"), .role = QAccessible::Grouping});
    const QList<QAbstractButton*> cards{makeStyleCard(dovanIconIndex, "Dovan"),
                                        makeStyleCard(leafIconIndex, tr("Leaf")),
                                        makeStyleCard(caffeineIconIndex, tr("Caffeine")), m_customCard};
    // clang-format off
    Row{spacing.medium, {
        cards[0], cards[1], cards[2],
        Column{spacing.small, {m_customCard, m_editButton}}.centered(),
    }}.aligned(Align::top).attachTo(this);
    // clang-format on
    new ChoiceGroup(this, cards);
    follow(appState, this, [this] { showCustomIcon(); });
}

CardPickerItem* IconSelectionSettingSection::makeStyleCard(int iconIndex, const QString& title)
{
    auto* card = new CardPickerItem(title, {}, [this, iconIndex] {
        // The flag outranks the index, so setting the index alone would leave the custom icon
        // selected.
        m_appState.setUseCustomIcon(false);
        m_appState.setIconIndex(iconIndex);
    });
    // Fetched once and captured by value, so a change of state only swaps between the two.
    const CustomStatusIconPair images{IconController::styleImage(iconIndex, false),
                                      IconController::styleImage(iconIndex, true)};
    follow(m_appState, card, [this, card, iconIndex, images] {
        card->setPicture(m_appState.isActive() ? images.active : images.inactive);
        // With index 1 and the flag set, the Leaf card is not selected. The index survives, but
        // only the custom card is marked.
        card->setSelected(!m_appState.useCustomIcon() && m_appState.iconIndex() == iconIndex);
    });
    return card;
}

void IconSelectionSettingSection::showCustomIcon()
{
    if (m_customIconPair) {
        m_customCard->setPicture(m_appState.isActive() ? m_customIconPair->active : m_customIconPair->inactive);
        m_customCard->setTitle(tr("Custom"));
        m_customCard->setHint(tr("Selects this option"));
    } else {
        m_customCard->setPicture("plus");
        m_customCard->setTitle(tr("Add Custom"));
        m_customCard->setHint(tr("Opens custom icon setup"));
    }
    m_customCard->setSelected(m_appState.useCustomIcon());
    m_editButton->setVisible(m_customIconPair.has_value());
}

void IconSelectionSettingSection::selectCustomIcon()
{
    // Without a pair, the flag stays untouched until one is saved, so cancelling the sheet keeps
    // the earlier choice.
    if (m_customIconPair)
        m_appState.setUseCustomIcon(true);
    else
        editCustomIcon();
}

void IconSelectionSettingSection::editCustomIcon()
{
    // Both callbacks capture this section, so they may only be called while it exists.
    const auto save = [this](const CustomStatusIconPair& pair) { return saveCustomIconPair(pair); };
    appReplacingSheet(this, new CustomIconSetupSheet(m_customIconPair, save, [this] { deleteCustomIconPair(); }));
}

bool IconSelectionSettingSection::saveCustomIconPair(const CustomStatusIconPair& pair)
{
    const CustomStatusIconPair fitted{fitForStorage(pair.inactive), fitForStorage(pair.active)};
    // Stored before anything else changes. On failure the old pair and the selection remain, and
    // the sheet learns of it from the result.
    if (!CustomStatusIconPair::store(fitted, m_appState.defaults()))
        return false;
    // The cache comes before the flag, because a change of the AppState redraws the card from it.
    m_customIconPair = fitted;
    m_appState.setUseCustomIcon(true);
    // When a pair replaces another, the flag was already true and says nothing new, so the changed
    // images are announced separately.
    m_appState.notifyCustomIconImagesChanged();
    showCustomIcon();
    return true;
}

void IconSelectionSettingSection::deleteCustomIconPair()
{
    CustomStatusIconPair::removeStored(m_appState.defaults());
    m_customIconPair.reset();
    m_appState.setUseCustomIcon(false);
    // The choice falls back to the first style, whichever one was picked before the custom icon.
    m_appState.setIconIndex(dovanIconIndex);
    m_appState.notifyCustomIconImagesChanged();
    showCustomIcon();
}

} // namespace dovan
