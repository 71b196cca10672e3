// The row of panes at the top of a settings window: one selectable item per pane, centred between flexible spaces.
#pragma once

#include "Quillox/foundation/design/Icon.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

namespace quillox {

struct AppSettingsPaneDescriptor {
    /// Unique within one toolbar; what the selection callback is told.
    QString id;
    /// The item's label, tool tip and accessible name.
    QString title;
    /// An item without an image shows its label alone.
    Icon image;
};

/// Knows nothing of what a pane shows. The owner installs `toolbar()` in its window and keeps the controller as long.
class AppSettingsPaneToolbarController {
public:
    /// Stands for the room that the items leave, on either side of them.
    static constexpr auto flexibleSpaceItemIdentifier = "quillox.toolbar.flexibleSpace";

    /// The panes in display order: at least one, and no id twice. `onSelect` hears of clicks only.
    AppSettingsPaneToolbarController(const QString& toolbarIdentifier,
                                     const std::vector<AppSettingsPaneDescriptor>& panes, const QString& selectedPaneID,
                                     std::function<void(const QString& paneID)> onSelect);
    ~AppSettingsPaneToolbarController();

    AppSettingsPaneToolbarController(const AppSettingsPaneToolbarController&) = delete;
    AppSettingsPaneToolbarController& operator=(const AppSettingsPaneToolbarController&) = delete;

    /// Made with the controller, which deletes it unless the owner has given it a parent.
    QWidget* toolbar() const { return m_toolbar; }

    /// An unknown id changes nothing. It never calls `onSelect`.
    void select(const QString& paneID);
    /// Gives the keyboard focus to the selected item, at once or as soon as its window is active: the page that a
    /// window opens on is what the user hears first and tabs on from.
    void focusSelectedItem();

    /// The toolbar identifier, ".pane." and the pane's id, one per pane in order.
    const QStringList& itemIdentifiers() const { return m_itemIdentifiers; }
    QStringList allowedItemIdentifiers() const;
    QStringList defaultItemIdentifiers() const;
    QStringList selectableItemIdentifiers() const { return m_itemIdentifiers; }
    QString selectedItemIdentifier() const { return m_selectedItemIdentifier; }
    /// The pane behind an item, if it is one.
    const AppSettingsPaneDescriptor* pane(const QString& itemIdentifier) const;

    /// What a click on an item does.
    void handleSelection(const QString& itemIdentifier);

private:
    void setSelectedItemIdentifier(const QString& itemIdentifier);

    QPointer<QWidget> m_toolbar;
    QStringList m_itemIdentifiers;
    std::map<QString, AppSettingsPaneDescriptor> m_paneByItemIdentifier;
    std::map<QString, QString> m_itemIdentifierByPaneID;
    std::function<void(const QString&)> m_onSelect;
    QString m_selectedItemIdentifier;
};

} // namespace quillox
