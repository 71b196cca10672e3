// The menu of durations behind the popover's chevron.
#pragma once

#include "Platform/preferences/PreferenceStore.h"

#include <QMenu>

class QActionGroup;

namespace dovan {

/// Its check mark follows the stored duration, whoever changes that.
class DurationMenu : public QMenu {
    Q_OBJECT

public:
    explicit DurationMenu(platform::PreferenceStore& defaults);

signals:
    void intervalSelected(int intervalIndex);

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

private:
    void addDuration(int intervalIndex, const QString& title, const QString& accessibilityLabel);
    void updateDurationMenuCheckmarks();

    platform::PreferenceStore& m_defaults;
    QActionGroup* m_durations;
};

} // namespace dovan
