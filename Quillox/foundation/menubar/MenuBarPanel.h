// The content of a menu-bar popover: a header, a large round control and cards.
#pragma once

#include "Quillox/foundation/menubar/MenuBarPanelConfiguration.h"

namespace quillox {

class Button;
class MenuBarActionView;
class Text;

class MenuBarPanel : public QWidget {
    Q_OBJECT

public:
    explicit MenuBarPanel(MenuBarPanelConfiguration configuration);

    /// In place, unless actions have come, gone or moved.
    void apply(MenuBarPanelConfiguration configuration);
    /// Opens and closes the actions' popovers to match their descriptors.
    void followPopoverStates();
    void focusFirstAction();

signals:
    void triggered(quillox::MenuBarActionExecution execution, const std::function<void()>& action);

private:
    void layOut();
    void updateViews();
    template<typename Descriptor>
    void trigger(const QList<Descriptor>& descriptors, qsizetype index);

    MenuBarPanelConfiguration m_configuration;
    Text* m_title = nullptr;
    QList<Button*> m_headerButtons;
    QList<MenuBarActionView*> m_actionViews;
};

} // namespace quillox
