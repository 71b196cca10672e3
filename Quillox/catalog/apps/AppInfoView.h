// A whole app-information screen: the maker's apps in a grouped form, and the host's promotion below them.
#pragma once

#include "Quillox/catalog/model/AppInfoConfiguration.h"
#include "Quillox/foundation/controls/ScrollView.h"

namespace quillox {

class AppInfoView : public ScrollView {
    Q_OBJECT

public:
    AppInfoView(const QString& appListSectionTitle, const AppInfoConfiguration& configuration,
                QWidget* promotionContent = nullptr);
};

} // namespace quillox
