// The cards from which the user picks the status icon: three built-in styles and an own pair of images.
#pragma once

#include "Dovan/engine/icons/CustomStatusIconPair.h"
#include "Dovan/engine/settings/AppState.h"
#include "Dovan/views/CardPickerItem.h"

namespace dovan {

class IconSelectionSettingSection : public QWidget {
    Q_OBJECT

public:
    explicit IconSelectionSettingSection(AppState& appState);

private:
    CardPickerItem* makeStyleCard(int iconIndex, const QString& title);
    void showCustomIcon();
    void selectCustomIcon();
    void editCustomIcon();
    bool saveCustomIconPair(const CustomStatusIconPair& pair);
    void deleteCustomIconPair();

    AppState& m_appState;
    std::optional<CustomStatusIconPair> m_customIconPair;
    CardPickerItem* m_customCard;
    QWidget* m_editButton;
};

} // namespace dovan
