#include "Quillox/foundation/menubar/MenuBarActionView.h"

#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/menubar/ActionDisc.h"
#include "Quillox/foundation/presentation/Popover.h"

#include <QApplication>
#include <QWindow>

namespace quillox {
namespace {

constexpr int cardDiscDiameter = 32;
constexpr int haloWidth = 10;

Surface cardSurface(bool isAccented, int radius)
{
    return isAccented ? Surface{Color::accent.opacity(0.13), Color::accent.opacity(0.3), radius}
                      : Surface{Color::fill.opacity(0.8), Color::separator.opacity(0.5), radius};
}

} // namespace

MenuBarActionView::MenuBarActionView(Form form, const MenuBarPanelConfiguration& panel)
    : m_form(form)
    , m_button(new CardButton({}, {.radius = Surface::capsule}, [this] { emit triggered(); }))
    , m_menuButton(new Button({},
                              {.icon = "chevron.down",
                               .showsIconOnly = true,
                               .size = ControlSize::small,
                               .textStyle = TextStyle::caption2.sized(9)},
                              [this] { showMenu(); }))
{
    // Each action switches something on or off: a toggle button, pressed while it is accented.
    m_button->setCheckable(true);
    setAccessibility(m_button, {.role = QAccessible::Button});
    if (form == Form::roundControl)
        layOutRoundControl(panel);
    else
        layOutCard(panel.tokens);
}

void MenuBarActionView::layOutRoundControl(const MenuBarPanelConfiguration& panel)
{
    const auto& spacing = panel.tokens.spacing;
    m_disc = new ActionDisc(panel.style.primaryActionDiameter, haloWidth);
    m_title = new Text({}, TextStyle::headline, Color::primary, {.alignment = Qt::AlignHCenter});
    m_subtitle =
        new Text({}, TextStyle::body.medium().monospacedDigits(), Color::primary, {.alignment = Qt::AlignHCenter});
    Layers{{m_disc}}.attachTo(m_button);
    // clang-format off
    Column{spacing.small, {
        m_button,
        m_title,
        Row{spacing.small, {m_subtitle, m_menuButton}},
    }}.centered().attachTo(this);
    // clang-format on
}

void MenuBarActionView::layOutCard(const QuilloxDesignTokens& tokens)
{
    m_disc = new ActionDisc(cardDiscDiameter, 0);
    m_title = decorative(new Text({}, TextStyle::callout.semibold()));
    m_subtitle = decorative(new Text({}, TextStyle::caption, Color::secondary));
    m_button->setSurface({.radius = tokens.radius.card});
    // clang-format off
    Column{tokens.spacing.small, {
        m_disc,
        Column{tokens.spacing.hairline, {m_title, m_subtitle}},
    }}.padding(tokens.spacing.medium).attachTo(expanding(m_button));
    // clang-format on
    Row{tokens.spacing.extraTight, {m_button, m_menuButton}}.aligned(Align::fill).attachTo(this);
}

void MenuBarActionView::apply(const MenuBarActionDescriptor& action, const QString& panelTitle)
{
    m_action = action;
    const bool isAccented = action.appearance == MenuBarActionAppearance::accented;
    m_disc->setState(action.icon, isAccented);
    // The round control need not repeat the title that stands just above it.
    m_title->setTextOrHide(m_form == Form::roundControl && action.title == panelTitle ? QString() : action.title);
    m_subtitle->setTextOrHide(action.subtitle);
    if (m_form == Form::card)
        m_button->setSurface(cardSurface(isAccented, m_button->surface().radius));
    m_button->setEnabled(action.isEnabled);
    m_button->setChecked(isAccented);
    setAccessibility(m_button,
                     {action.accessibilityLabel.isEmpty() ? action.title : action.accessibilityLabel,
                      action.accessibilityValue, action.accessibilityHint, action.id});

    m_menuButton->setVisible(action.menu.has_value());
    if (action.menu) {
        m_menuButton->setTitle(action.menu->accessibilityLabel);
        m_menuButton->setEnabled(action.menu->isEnabled);
        setAccessibility(m_menuButton, {.hint = action.menu->accessibilityHint, .identifier = action.id + ".menu"});
    }
}

void MenuBarActionView::followPopoverState()
{
    const bool isWanted = m_action.popover && m_action.popover->isPresented();
    if (!isWanted && m_popover)
        m_popover->dismiss();
    // It waits for its turn while a menu or another popover has the pointer.
    const QWidget* topPopup = QApplication::activePopupWidget();
    if (!isWanted || m_popover || !isVisible() || (topPopup && topPopup != window()))
        return;

    // It points at the whole action, so that the round control's status line stays in sight beside it.
    m_popover = new AnchoredPopover(this, m_action.popover->makeContent(), m_action.popover->arrowEdge);
    connect(m_popover, &Popover::dismissed, this, [this] {
        std::exchange(m_popover, nullptr)->deleteLater();
        if (const auto popover = m_action.popover; popover && popover->isPresented())
            popover->setPresented(false);
    });
    m_popover->present();
}

void MenuBarActionView::showMenu()
{
    QMenu* menu = m_action.menu ? m_action.menu->menu.data() : nullptr;
    if (!menu)
        return;
    constexpr int gap = 4;
    // A screen reader names the menu by its title, or else by what opens it.
    if (menu->accessibleName().isEmpty())
        menu->setAccessibleName(menu->title().isEmpty() ? m_action.menu->accessibilityLabel : menu->title());
    // Wayland places a menu only relative to a window that it is told about.
    menu->ensurePolished();
    menu->winId();
    menu->windowHandle()->setTransientParent(window()->windowHandle());
    menu->popup(m_menuButton->mapToGlobal(QPoint(0, m_menuButton->height() + gap)));
    // The keyboard starts at what is chosen now, and a screen reader with it. Once chosen, an item has the popover
    // refreshed and the focus back on the chevron, whose name does not change, so the choice is said.
    const QList<QAction*> actions = menu->actions();
    const auto chosen = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->isChecked() && action->isEnabled() && !action->isSeparator();
    });
    if (chosen != actions.end())
        menu->setActiveAction(*chosen);
    disconnect(m_menuChoice);
    m_menuChoice = connect(menu, &QMenu::triggered, this, [this](const QAction* action) {
        if (action->isCheckable())
            announce(this, action->text(), tr("Selected"));
    });
}

} // namespace quillox
