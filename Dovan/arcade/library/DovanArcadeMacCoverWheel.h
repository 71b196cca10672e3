// Turns horizontal scrolling over a view into a gesture with a clear end. Vertical scrolling passes on.
#pragma once

#include "Platform/time/Clock.h"

#include <QWheelEvent>
#include <QWidget>

namespace dovan {

class DovanArcadeMacCoverWheel : public QObject {
    Q_OBJECT

public:
    /// `lineDistance` is how many points a line is, for wheels that count lines.
    DovanArcadeMacCoverWheel(QWidget& view, qreal lineDistance, platform::Clock& clock);

signals:
    /// In points, positive when the content is to move right.
    void changed(qreal delta);
    /// Once after one or more changed(), unless the view is hidden first.
    void ended();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handle(const QWheelEvent& event);
    void finish();

    QWidget& m_view;
    qreal m_lineDistance;
    platform::Clock& m_clock;
    platform::Timer m_completion;
    bool m_isHandlingGesture = false;
    bool m_isCoasting = false;
};

} // namespace dovan
