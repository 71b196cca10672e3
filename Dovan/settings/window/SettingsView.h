// The inside of the settings window: the selected pane, scrolled, over the settings backdrop.
#pragma once

#include "Dovan/settings/SettingsEnvironment.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace quillox {
class ScrollView;
}

namespace dovan {

/// What a pane is made of. The table holds the panes that the window offers, in the order of its toolbar.
using SettingsPaneViewFactory = std::function<QWidget*(const SettingsEnvironment& environment)>;
const std::vector<std::pair<SettingsPane, SettingsPaneViewFactory>>& settingsPaneViews();

class SettingsView : public QWidget {
    Q_OBJECT

public:
    explicit SettingsView(const SettingsEnvironment& environment);

    /// The pane on show.
    QWidget* paneView() const { return m_pane; }

signals:
    /// The height that the window needs besides its toolbar, to show the whole pane.
    void contentHeightChanged(qreal height);

protected:
    bool event(QEvent* event) override;

private:
    void showSelectedPane();
    void placeFooterLast();
    void reportHeight(qreal paneHeight);

    const SettingsEnvironment& m_environment;
    quillox::ScrollView* m_scroll;
    QPointer<QWidget> m_pane;
    QPointer<QWidget> m_footerFocus;
};

} // namespace dovan
