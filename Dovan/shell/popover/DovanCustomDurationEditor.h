// The small form in which the popover asks for a custom duration in whole hours.
#pragma once

#include <QWidget>

namespace dovan {

/// "1 hour", "5 hours".
QString hoursText(int hours);

class DovanCustomDurationEditor : public QWidget {
    Q_OBJECT

public:
    explicit DovanCustomDurationEditor(int hours);

signals:
    void cancelled();
    void applied(int hours);
};

} // namespace dovan
