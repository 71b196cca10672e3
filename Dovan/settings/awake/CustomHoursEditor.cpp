#include "Dovan/settings/awake/CustomHoursEditor.h"

#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Dovan/views/Following.h"
#include "DovanDirectControls/DovanDurationPreset.h"
#include "Quillox/foundation/Views.h"

using namespace quillox;

namespace dovan {

CustomHoursEditor::CustomHoursEditor(AppState& appState)
    : m_appState(appState)
    , m_field(new TextField(tr("Custom hours")))
    , m_stepper(new Stepper(minimumCustomHours, maximumCustomHours, minimumCustomHours))
{
    setWindowTitle(tr("Custom hours"));
    const auto& spacing = settingsTokens.family.spacing;
    m_field->setAlignment(Qt::AlignTrailing);
    // clang-format off
    Column{spacing.medium, {
        new Text(tr("Custom hours")),
        Row{spacing.small, {
            accessible(fixedWidth(m_field, settingsTokens.numberFieldWidth), {.identifier = "DovanCustomHoursField"}),
            accessible(m_stepper, {.label = tr("Custom duration hours"), .identifier = "DovanCustomHoursStepper"}),
            new Text(tr("Hours")),
        }},
    }}.padding(spacing.large).attachTo(this);
    // clang-format on

    connect(m_field, &TextField::editingFinished, this, &CustomHoursEditor::commitText);
    connect(m_stepper, &Stepper::stepped, &appState, &AppState::setCustomIntervalHours);
    follow(appState, this, [this] { showHours(); });
}

void CustomHoursEditor::commitText()
{
    // Assigning the hours clears a finer duration that a link has set, so merely leaving the field must not.
    if (!m_field->isModified())
        return;
    bool isNumber = false;
    const qint64 hours = locale().toLongLong(m_field->text(), &isNumber);
    if (isNumber)
        m_appState.setCustomIntervalHours(clampedCustomHours(hours));
    showHours();
}

void CustomHoursEditor::showHours()
{
    m_field->setText(locale().toString(m_appState.customIntervalHours()));
    m_stepper->setValue(m_appState.customIntervalHours());
}

} // namespace dovan
