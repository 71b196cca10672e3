// What a menu-bar popover shows at one moment.
#pragma once

#include "Quillox/foundation/design/Icon.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/foundation/design/Typography.h"

#include <QMenu>
#include <QPointer>

#include <functional>

namespace quillox {

/// A symbol's name or an image. Pass an image that is to take the control's colour asTemplate().
using MenuBarActionIcon = Icon;

enum class MenuBarActionAppearance { neutral, accented };
enum class MenuBarActionExecution { closeBeforeAction, stayOpenAndRefresh };

/// Opened by a chevron beside the action.
struct MenuBarActionMenu {
    /// Its maker keeps it.
    QPointer<QMenu> menu;
    QString accessibilityLabel;
    QString accessibilityHint;
    bool isEnabled = true;
};

/// A popover that points at the action. It opens and closes on a refresh, to match `isPresented`.
struct MenuBarActionPopover {
    std::function<bool()> isPresented;
    /// Called with false when the user dismisses it, or the panel closes under it.
    std::function<void(bool)> setPresented;
    /// The side of the action on which it would like to be.
    Qt::Edge arrowEdge = Qt::TopEdge;
    /// Called once for each opening, so what the user has done in it survives a refresh.
    std::function<QWidget*()> makeContent;
};

struct MenuBarActionDescriptor {
    /// Also the object name of its button.
    QString id;
    QString title;
    QString subtitle;
    MenuBarActionIcon icon;
    QString accessibilityLabel;
    QString accessibilityHint;
    QString accessibilityValue;
    MenuBarActionAppearance appearance = MenuBarActionAppearance::neutral;
    bool isEnabled = true;
    std::optional<MenuBarActionMenu> menu;
    std::optional<MenuBarActionPopover> popover;
    MenuBarActionExecution execution = MenuBarActionExecution::stayOpenAndRefresh;
    std::function<void()> action;
};

struct MenuBarHeaderActionDescriptor {
    /// Also the object name of its button.
    QString id;
    QString title;
    MenuBarActionIcon icon;
    QString accessibilityHint;
    bool isEnabled = true;
    MenuBarActionExecution execution = MenuBarActionExecution::closeBeforeAction;
    std::function<void()> action;
};

struct MenuBarPanelStyle {
    /// At the usual text size.
    int width = 312;
    int primaryActionDiameter = 88;
    int cardColumns = 2;

    static const MenuBarPanelStyle standard;

    bool operator==(const MenuBarPanelStyle&) const = default;
};

inline constexpr MenuBarPanelStyle MenuBarPanelStyle::standard{};

struct MenuBarPanelConfiguration {
    std::optional<AppTypographyConfiguration> typography;
    QString title;
    /// The first is the large round control; the others are cards below it.
    QList<MenuBarActionDescriptor> actions;
    QList<MenuBarHeaderActionDescriptor> headerActions;
    MenuBarPanelStyle style;
    QuilloxDesignTokens tokens;
};

} // namespace quillox
