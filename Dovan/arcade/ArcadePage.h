// What the pages of the arcade's navigation stacks have in common.
#pragma once

#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/NavigationStack.h"

namespace dovan {

/// Its title is its windowTitle().
class ArcadePage : public QWidget {
    Q_OBJECT

protected:
    ArcadePage() = default;

    /// Makes the widget cover the page.
    void fillWith(QWidget* content, int padding = 0);
    void setToolbar(const quillox::Stack& items);
    quillox::NavigationStack& navigation() const { return *quillox::NavigationStack::containing(this); }

    /// A round symbol whose label is its tool tip and accessible name.
    static quillox::Button* toolbarButton(const QString& label, const QString& symbol, const QString& identifier,
                                          std::function<void()> action);
};

} // namespace dovan
