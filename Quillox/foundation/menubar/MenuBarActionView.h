// One action of a menu-bar panel, with its menu and its popover.
#pragma once

#include "Quillox/foundation/menubar/MenuBarPanelConfiguration.h"

namespace quillox {

class ActionDisc;
class AnchoredPopover;
class Button;
class CardButton;
class Text;

class MenuBarActionView : public QWidget {
    Q_OBJECT

public:
    enum class Form { roundControl, card };

    MenuBarActionView(Form form, const MenuBarPanelConfiguration& panel);

    /// Changes only what differs, so that focus, an open menu and the popover stay as they are.
    void apply(const MenuBarActionDescriptor& action, const QString& panelTitle);
    /// Opens or closes the popover to match the descriptor.
    void followPopoverState();
    CardButton* button() const { return m_button; }

signals:
    void triggered();

private:
    void layOutRoundControl(const MenuBarPanelConfiguration& panel);
    void layOutCard(const QuilloxDesignTokens& tokens);
    void showMenu();

    Form m_form;
    MenuBarActionDescriptor m_action;
    CardButton* m_button;
    ActionDisc* m_disc = nullptr;
    Text* m_title = nullptr;
    Text* m_subtitle = nullptr;
    Button* m_menuButton;
    QPointer<AnchoredPopover> m_popover;
    QMetaObject::Connection m_menuChoice;
};

} // namespace quillox
