// Owns the one window of a kind, from its entrance until the user closes it.
#pragma once

#include "Dovan/views/DovanWindowCleanupDelegate.h"

#include <memory>

namespace dovan {

class SingleWindow {
public:
    SingleWindow();

    /// Brings the open window forward, or else makes one, which enters from the status item to the screen's centre.
    void present(const std::function<QWidget*()>& makeWindow);

    /// Null while none is open.
    QWidget* window() const { return m_window.get(); }

private:
    DovanWindowCleanupDelegate m_cleanup;
    std::unique_ptr<QWidget> m_window;
};

} // namespace dovan
