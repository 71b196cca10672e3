/*
 * Keeps one map of page factories, which Pages objects fill as they are constructed and from which
 * makePage() later builds widgets.
 */
#include "tools/gallery/Pages.h"

#include "Quillox/foundation/design/Theme.h"
#include "Quillox/foundation/layout/Layout.h"

namespace gallery {
namespace {

std::map<QString, PageFactory>& registry()
{
    // A local static is made at its first use, so Pages objects in other source files can register
    // during static initialisation in whatever order.
    static std::map<QString, PageFactory> pages;
    return pages;
}

} // namespace

Pages::Pages(const QString& library, std::initializer_list<std::pair<QString, PageFactory>> pages)
{
    for (const auto& [name, factory] : pages)
        registry().emplace(library + '-' + name, factory);
}

const std::map<QString, PageFactory>& allPages()
{
    return registry();
}

QWidget* makePage(const PageFactory& factory)
{
    quillox::Theme::shared();
    QWidget* page = factory();
    if (!page->testAttribute(Qt::WA_Resized)) {
        page->resize(quillox::fittingSize(page));
        page->setProperty(fitsContentProperty, true);
    }
    return page;
}

} // namespace gallery
