// A field and a stepper for the hours of the custom duration.
#pragma once

#include "Dovan/engine/settings/AppState.h"
#include "Quillox/foundation/controls/Stepper.h"
#include "Quillox/foundation/controls/TextField.h"

namespace dovan {

class CustomHoursEditor : public QWidget {
    Q_OBJECT

public:
    explicit CustomHoursEditor(AppState& appState);

private:
    void commitText();
    void showHours();

    AppState& m_appState;
    quillox::TextField* m_field;
    quillox::Stepper* m_stepper;
};

} // namespace dovan
