// Tells when a view's window closes, and whether the player is looking at it.
#pragma once

#include <QTimer>
#include <QWidget>

#include <optional>

namespace dovan {

class DovanArcadeMacWindowObserver : public QObject {
    Q_OBJECT

public:
    explicit DovanArcadeMacWindowObserver(QWidget& view);

signals:
    /// Can come more than once.
    void closing();
    /// Active means focused and not minimized. Sent once when the view is shown, and then on changes only.
    void activityChanged(bool isActive);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reportActivity();

    QWidget& m_view;
    /// Waits for the next turn of the event loop, so that focus which comes straight back goes unreported.
    QTimer m_activityUpdate;
    std::optional<bool> m_lastActivity;
};

} // namespace dovan
