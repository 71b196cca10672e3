// Frees a window once it is closed, and tells its owner to forget it.
#pragma once

#include <QWidget>

#include <functional>

namespace dovan {

/// One delegate can serve any number of windows.
class DovanWindowCleanupDelegate : public QObject {
public:
    /// The window is still whole during `onClose`; it is deleted when control returns to the event loop.
    explicit DovanWindowCleanupDelegate(std::function<void(QWidget& window)> onClose);

    void attach(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(QWidget&)> m_onClose;
};

} // namespace dovan
