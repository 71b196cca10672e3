// Which pane one settings window shows. Each pane that comes into view is counted.
#pragma once

#include "Dovan/settings/SettingsPane.h"

#include <QObject>

namespace dovan {

class SettingsNavigationState : public QObject {
    Q_OBJECT

public:
    explicit SettingsNavigationState(SettingsPane selectedPane);

    SettingsPane selectedPane() const { return m_selectedPane; }
    void setSelectedPane(SettingsPane pane);

signals:
    /// Another pane is selected.
    void changed();

private:
    void signalPaneViewed() const;

    SettingsPane m_selectedPane;
};

} // namespace dovan
