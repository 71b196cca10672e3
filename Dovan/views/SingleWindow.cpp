/*
 * Makes a window on demand and holds it until its accepted close, after which the next call makes
 * another.
 */
#include "Dovan/views/SingleWindow.h"

#include "Dovan/views/WindowAnchor.h"
#include "Quillox/foundation/presentation/AppWindowPresenter.h"

#include <tuple>

namespace dovan {

SingleWindow::SingleWindow()
    // The delegate deletes a window that has closed.
    : m_cleanup([this](QWidget&) { std::ignore = m_window.release(); })
{
}

void SingleWindow::present(const std::function<QWidget*()>& makeWindow)
{
    // makeWindow must answer a window, never null, and give up its ownership.
    if (!m_window) {
        m_window.reset(makeWindow());
        m_cleanup.attach(*m_window);
    }
    quillox::AppWindowPresenter::present(m_window.get(), statusItemAnchorButton().value_or(QRect()));
}

} // namespace dovan
