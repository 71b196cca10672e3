// Dovan's item in the panel: the icon for the state, its tool tip, and what a click on it means.
#pragma once

#include "Dovan/engine/DovanEngine.h"
#include "Dovan/engine/icons/IconController.h"
#include "Platform/tray/StatusItem.h"

#include <QAction>

namespace dovan {

class DovanStatusItemController : public QObject {
    Q_OBJECT

public:
    /// The item appears with the first refreshIcon().
    DovanStatusItemController(DovanEngine& engine, platform::StatusItem& statusItem);

    bool leftClickPerformsPrimaryAction() const { return m_defaults.boolean(keys::behavior); }
    QImage currentStatusImage() const;

    void refreshIcon();
    void setIconIndex(qint64 index);
    /// Refused while no pair of custom icons is stored.
    void setUseCustomIcon(bool isWanted);

signals:
    void primaryActionRequested();
    /// `anchor` is where the panel says the icon is; empty where it does not tell.
    void menuRequested(const QRect& anchor);
    void settingsRequested();

private:
    void statusItemClicked(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QRect& place);
    /// An empty text shows the state.
    void setTooltip(const QString& text);

    DovanEngine& m_engine;
    platform::PreferenceStore& m_defaults;
    platform::StatusItem& m_statusItem;
    IconController m_iconController;
    /// Not read from the preference, which the settings window writes before the change arrives here.
    bool m_wasCustomIconUsed;
    /// The icon's menu, where the panel has nothing else: both clicks' actions, the toggle first.
    QAction m_toggleAction;
    QAction m_menuAction;
    QAction m_settingsAction;
};

} // namespace dovan
