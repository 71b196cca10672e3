// A widget that a host builds from a context, and the way to tell it when that context changes.
#pragma once

#include <QWidget>

#include <functional>

namespace quillox {

/// Views are updated rather than built anew, so that they keep their focus and their animations.
template<typename Context>
struct ContextView {
    using Builder = std::function<ContextView(const Context&)>;

    /// Any widget. If it has a setContext(), that is how it is updated.
    template<typename Widget>
    ContextView(Widget* view)
        : widget(view)
    {
        if constexpr (requires(const Context& context) { view->setContext(context); })
            update = [view](const Context& context) { view->setContext(context); };
    }

    ContextView() = default;

    QWidget* widget = nullptr;
    std::function<void(const Context&)> update = [](const Context&) {};
};

} // namespace quillox
