// Explains Deep Control, says what it is doing, and switches it with a dial once it is set up.
#pragma once

#include "Dovan/engine/awake/DeepAwakeManager.h"
#include "Dovan/engine/awake/DovanAwakeController.h"
#include "Dovan/settings/deep/DeepAwakeToggle.h"
#include "Dovan/views/DovanSettingsForm.h"
#include "Dovan/views/SettingsStatusLEDRow.h"
#include "Quillox/foundation/controls/Label.h"

namespace dovan {

class DeepControlSettingSection : public DovanSettingsRow {
    Q_OBJECT

public:
    DeepControlSettingSection(DeepAwakeManager& deepAwake, const DovanAwakeController& awake);

private:
    bool isSetUp() const { return m_deepAwake.permissionStatus() == DeepAwakePermissionStatus::granted; }
    void pressDial();
    void showState();
    void showStatus();

    DeepAwakeManager& m_deepAwake;
    const DovanAwakeController& m_awake;
    QWidget* m_permissionNote;
    quillox::Label* m_sessionNote;
    SettingsStatusLEDRow* m_status = new SettingsStatusLEDRow;
    DeepAwakeToggle* m_dial;
};

} // namespace dovan
