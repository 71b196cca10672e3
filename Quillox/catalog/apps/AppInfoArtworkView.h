// An app's icon: the store's artwork when there is one, else the picture that ships with the toolkit.
#pragma once

#include "Quillox/catalog/model/BrenvaleAppCatalog.h"
#include "Quillox/foundation/controls/IconView.h"

namespace quillox {

class BrenvaleAppBundledIcon : public IconView {
    Q_OBJECT

public:
    BrenvaleAppBundledIcon(const QString& resourceName, BrenvaleAppIconRendering rendering, int size, int cornerRadius);
};

class AppInfoArtworkView : public BrenvaleAppBundledIcon {
    Q_OBJECT

public:
    /// Artwork, unless it is null, is always clipped to the corner radius.
    AppInfoArtworkView(const QImage& artwork, const QString& fallbackResourceName,
                       BrenvaleAppIconRendering fallbackRendering, int size, int cornerRadius);
};

} // namespace quillox
