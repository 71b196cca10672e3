// The sheet in which the user supplies the two images of a custom status icon. It stores nothing itself.
#pragma once

#include "Dovan/engine/icons/CustomStatusIconPair.h"
#include "Dovan/settings/style/IconSlotView.h"
#include "Quillox/foundation/controls/Button.h"
#include "Quillox/foundation/controls/Label.h"

namespace dovan {

class CustomIconSetupSheet : public QWidget {
    Q_OBJECT

public:
    /// Answers whether the pair was stored. If not, the sheet stays open with its images.
    using Save = std::function<bool(const CustomStatusIconPair&)>;

    /// Deleting is offered only when there is a stored pair.
    CustomIconSetupSheet(const std::optional<CustomStatusIconPair>& stored, Save onSave,
                         std::function<void()> onDelete);

private:
    quillox::Stack makeContent();
    quillox::Stack makeFooter(bool canDelete);
    void save();
    void deleteCustomIcon();
    void showProblem(const QString& problem);

    Save m_onSave;
    std::function<void()> m_onDelete;
    IconSlotView* m_inactiveSlot;
    IconSlotView* m_activeSlot;
    quillox::Label* m_problem;
    quillox::Button* m_saveButton;
};

} // namespace dovan
