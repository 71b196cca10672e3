#include "Quillox/catalog/apps/AppInfoArtworkView.h"

#include "Quillox/foundation/controls/Accessibility.h"
#include "Quillox/foundation/text/QuilloxResources.h"

namespace quillox {

BrenvaleAppBundledIcon::BrenvaleAppBundledIcon(const QString& resourceName, BrenvaleAppIconRendering rendering,
                                               int size, int cornerRadius)
    : IconView(Icon::file(QuilloxResources::imagePath(resourceName)), size)
{
    if (rendering == BrenvaleAppIconRendering::clipToAppIconShape)
        setCornerRadius(cornerRadius);
    hideFromAccessibility(this);
}

AppInfoArtworkView::AppInfoArtworkView(const QImage& artwork, const QString& fallbackResourceName,
                                       BrenvaleAppIconRendering fallbackRendering, int size, int cornerRadius)
    : BrenvaleAppBundledIcon(fallbackResourceName, fallbackRendering, size, cornerRadius)
{
    if (artwork.isNull())
        return;
    setIcon(artwork);
    setCornerRadius(cornerRadius);
}

} // namespace quillox
