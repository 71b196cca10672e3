/*
 * Fills a page and dresses its toolbar through Quillox's view helpers, always acting on the page
 * itself as the parent or the stack's content.
 */
#include "Dovan/arcade/ArcadePage.h"

using namespace quillox;

namespace dovan {

void ArcadePage::fillWith(QWidget* content, int padding)
{
    Layers{{expanding(content, Qt::Horizontal | Qt::Vertical)}}.padding(padding).attachTo(this);
}

void ArcadePage::setToolbar(const Stack& items)
{
    NavigationStack::setToolbar(this, items.toWidget());
}

Button* ArcadePage::toolbarButton(const QString& label, const QString& symbol, const QString& identifier,
                                  std::function<void()> action)
{
    // The label still goes to the button, although only the symbol shows.
    const ButtonOptions options{.icon = symbol, .showsIconOnly = true, .textStyle = TextStyle::headline};
    return accessible(new Button(label, options, std::move(action)), {.identifier = identifier});
}

} // namespace dovan
