/*
 * Builds a menu-bar panel from a configuration and keeps it up to date. layOut() creates the
 * widgets without their content and updateViews() fills them, so the second has to follow the
 * first. A new configuration rebuilds the widgets only if the layout differs; otherwise the
 * existing ones are refreshed in place. Handlers hold an index rather than a descriptor, and look
 * it up when they are triggered.
 */
#include "Quillox/foundation/menubar/MenuBarPanel.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/menubar/MenuBarActionView.h"

namespace quillox {
namespace {

// Order and length count too: the ids a, b and b, a differ, since views are matched to descriptors
// by position.
template<typename Descriptor>
bool haveSameIds(const QList<Descriptor>& first, const QList<Descriptor>& second)
{
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](const Descriptor& one, const Descriptor& other) { return one.id == other.id; });
}

// Titles, icons and enabled states are left out on purpose of the comparison, as updateViews() can
// change them on existing widgets.
bool haveSameLayout(const MenuBarPanelConfiguration& first, const MenuBarPanelConfiguration& second)
{
    return haveSameIds(first.actions, second.actions) && haveSameIds(first.headerActions, second.headerActions)
        && first.style == second.style && first.tokens == second.tokens;
}

} // namespace

MenuBarPanel::MenuBarPanel(MenuBarPanelConfiguration configuration)
    : m_configuration(std::move(configuration))
{
    layOut();
    updateViews();
    connect(&Theme::shared(), &Theme::changed, this, &MenuBarPanel::updateViews);
}

void MenuBarPanel::apply(MenuBarPanelConfiguration configuration)
{
    // Has to be compared before the old configuration is overwritten.
    const bool keepsLayout = haveSameLayout(m_configuration, configuration);
    m_configuration = std::move(configuration);
    if (!keepsLayout)
        layOut();
    updateViews();
}

void MenuBarPanel::followPopoverStates()
{
    // Iterates over a copy, so that layOut() may refill the member list if opening or closing a
    // popover leads to a refresh.
    for (MenuBarActionView* view : QList(m_actionViews))
        view->followPopoverState();
}

template<typename Descriptor>
void MenuBarPanel::trigger(const QList<Descriptor>& descriptors, qsizetype index)
{
    // A copy, since the action may bring a refresh that replaces the descriptors.
    const Descriptor descriptor = descriptors.value(index);
    // An index past the end yields a default descriptor, and one without an action emits nothing.
    if (descriptor.action)
        emit triggered(descriptor.execution, descriptor.action);
}

void MenuBarPanel::layOut()
{
    const auto& spacing = m_configuration.tokens.spacing;
    m_title = new Text({}, TextStyle::title3.semibold(), Color::primary, {.lineLimit = 1, .isHeading = true});
    Row header{spacing.hairline, {Space{spacing.extraTight}, expanding(m_title)}};
    m_headerButtons.clear();
    for (qsizetype index = 0; index < m_configuration.headerActions.size(); ++index) {
        m_headerButtons.append(
            new Button({}, {.style = ButtonStyle::plain, .showsIconOnly = true, .tint = Color::secondary},
                       [this, index] { trigger(m_configuration.headerActions, index); }));
        header.add(m_headerButtons.last());
    }

    // Only the list is emptied here; the old views go when attachTo() replaces the previous
    // layout.
    m_actionViews.clear();
    for (qsizetype index = 0; index < m_configuration.actions.size(); ++index) {
        using Form = MenuBarActionView::Form;
        // The first action gets the round control below the header, the others become cards in the
        // grid. Without actions, value(0) below is null and the column leaves it out.
        m_actionViews.append(new MenuBarActionView(index == 0 ? Form::roundControl : Form::card, m_configuration));
        connect(m_actionViews.last(), &MenuBarActionView::triggered, this,
                [this, index] { trigger(m_configuration.actions, index); });
    }
    const auto cards = m_actionViews.mid(1);

    // clang-format off
    Column{spacing.large, {
        Column{0, {header, m_actionViews.value(0)}},
        Grid{m_configuration.style.cardColumns, spacing.small, spacing.small, Items(cards.begin(), cards.end())},
    }}.padding({spacing.medium, spacing.small + spacing.hairline, spacing.medium, spacing.medium}).attachTo(this);
    // clang-format on
}

void MenuBarPanel::focusFirstAction()
{
    if (!m_actionViews.isEmpty())
        m_actionViews.first()->button()->setFocus();
}

void MenuBarPanel::updateViews()
{
    // The width grows with the text: a style width of 300 at a scale of 1.2 gives 360.
    setFixedWidth(qRound(m_configuration.style.width * Theme::shared().appearance().textScale));
    m_title->setText(m_configuration.title);
    for (qsizetype index = 0; index < m_headerButtons.size(); ++index) {
        // Indexing is in range because apply() lays out again whenever the number of descriptors
        // changes.
        const auto& action = m_configuration.headerActions.at(index);
        Button* button = m_headerButtons[index];
        button->setTitle(action.title);
        button->setSymbol(action.icon);
        button->setEnabled(action.isEnabled);
        setAccessibility(button, {.hint = action.accessibilityHint, .identifier = action.id});
    }
    for (qsizetype index = 0; index < m_actionViews.size(); ++index)
        m_actionViews[index]->apply(m_configuration.actions.at(index), m_configuration.title);
}

} // namespace quillox
