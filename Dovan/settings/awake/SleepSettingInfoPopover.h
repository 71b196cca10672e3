// What the info buttons of the Awake pane explain.
#pragma once

#include <QWidget>

namespace dovan {

/// The popover's content.
class SleepSettingInfoPopover : public QWidget {
    Q_OBJECT

public:
    enum class Topic { displaySleep, closedLid };

    explicit SleepSettingInfoPopover(Topic topic);
};

} // namespace dovan
