#include "Dovan/views/CardPickerItem.h"

#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Quillox/foundation/Views.h"

using namespace quillox;

namespace dovan {
namespace {

constexpr Surface selectedSurface{Color::accent.opacity(settingsTokens.selectedCardOpacity), Color::accent,
                                  settingsTokens.cardCornerRadius, settingsTokens.family.border.emphasized};
constexpr Surface plainSurface{Color::primary.opacity(settingsTokens.cardFillOpacity),
                               Color::primary.opacity(settingsTokens.cardStrokeOpacity),
                               settingsTokens.cardCornerRadius, settingsTokens.family.border.thin};

} // namespace

CardPickerItem::CardPickerItem(const QString& title, const Icon& picture, std::function<void()> action)
    : CardButton(title, plainSurface, std::move(action))
    , m_picture(new IconView(picture.asTemplate(), settingsTokens.illustrationSize))
    , m_title(new Text(title, TextStyle::callout, Color::primary, {.alignment = Qt::AlignHCenter, .lineLimit = 2}))
{
    const int gap = settingsTokens.family.spacing.medium;
    Column{gap, {decorative(m_picture), decorative(m_title)}}.centered().padding(gap).attachTo(this);
    expanding(this);
    setCheckable(true);
    // One of a group, which says whether it is the one chosen.
    setAccessibility(this, {.role = QAccessible::RadioButton});
    describe();
}

void CardPickerItem::setSelected(bool isSelected)
{
    setChecked(isSelected);
    setSurface(isSelected ? selectedSurface : plainSurface);
    m_picture->setColor(isSelected ? Color::accent : Color::primary);
    describe();
}

void CardPickerItem::setTitle(const QString& title)
{
    m_title->setText(title);
    setAccessibleName(title);
}

void CardPickerItem::setPicture(const Icon& picture)
{
    m_picture->setIcon(picture.asTemplate());
}

void CardPickerItem::setHint(const QString& hint)
{
    m_hint = hint;
    describe();
}

void CardPickerItem::describe()
{
    setAccessibility(this, {.hint = m_hint});
}

QString selectedOrNot(bool isSelected)
{
    return isSelected ? CardPickerItem::tr("Selected") : CardPickerItem::tr("Not selected");
}

} // namespace dovan
