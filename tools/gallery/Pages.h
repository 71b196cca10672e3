// The gallery's pages. Each file in pages/ adds those of one library:
//
//     const gallery::Pages pages{"foundation", {{"buttons", makeButtons}, {"texts", makeTexts}}};
#pragma once

#include <QWidget>

#include <functional>
#include <map>

namespace gallery {

/// Makes the view afresh, as the owner of whatever it needs. It is shown at the size that it was given with
/// resize(), else at its natural one.
using PageFactory = std::function<QWidget*()>;

/// Where the gallery keeps its font choice in the standard preferences, which last only as long as it runs.
constexpr auto typographyKey = "gallery.typography";

struct Pages {
    Pages(const QString& library, std::initializer_list<std::pair<QString, PageFactory>> pages);
};

/// By "library-page".
const std::map<QString, PageFactory>& allPages();

/// Set on a page that was given its natural size, which it keeps as its content changes.
constexpr auto fitsContentProperty = "gallery.fitsContent";

/// Makes a page and gives it its size.
QWidget* makePage(const PageFactory& factory);

} // namespace gallery
