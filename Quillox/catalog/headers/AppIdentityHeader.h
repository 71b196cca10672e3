// Identifies one app of the catalog in a single row: its icon, name and version.
#pragma once

#include "Quillox/catalog/model/BrenvaleAppCatalog.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/notices/releases/AppVersion.h"

#include <QWidget>

namespace quillox {

class AppIdentityHeader : public QWidget {
    Q_OBJECT

public:
    AppIdentityHeader(BrenvaleAppID appID, const AppVersion& version, const std::optional<QString>& subtitle = {},
                      const QuilloxDesignTokens& tokens = QuilloxDesignTokens::standard);
};

} // namespace quillox
