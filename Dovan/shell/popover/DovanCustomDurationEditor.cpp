/*
 * Builds the form around a stepper that holds the hours; its buttons only emit signals, so the
 * owner has to close the form and store the value.
 */
#include "Dovan/shell/popover/DovanCustomDurationEditor.h"

#include "DovanDirectControls/DovanDurationPreset.h"
#include "Quillox/foundation/Views.h"

using namespace quillox;

namespace dovan {

QString hoursText(int hours)
{
    return hours == 1 ? QObject::tr("1 hour") : QObject::tr("%1 hours").arg(hours);
}

DovanCustomDurationEditor::DovanCustomDurationEditor(int hours)
{
    setWindowTitle(tr("Custom Duration"));
    auto* amount = decorative(new Text({}, TextStyle::body.monospacedDigits()));
    auto* stepper = new Stepper(minimumCustomHours, maximumCustomHours, hours);
    // Sets the visible text and the stepper's accessible value together, so that a screen reader
    // is told the same hours as are shown.
    const auto showHours = [amount, stepper] {
        amount->setText(hoursText(stepper->value()));
        setAccessibility(stepper, {.label = tr("Custom duration"), .value = amount->text()});
    };
    connect(stepper, &Stepper::valueChanged, this, showHours);
    // The text was created empty and the signal comes only with a change, so the starting hours
    // are filled in here.
    showHours();

    // Reads the stepper when Apply is pressed, not when the form is built.
    const auto apply = [this, stepper] { emit applied(stepper->value()); };
    constexpr auto spacing = QuilloxDesignTokens::standard.spacing;
    // clang-format off
    Column{spacing.medium, {
        Column{spacing.extraTight, {
            new Text(tr("Custom Duration"), TextStyle::headline),
            new Text(tr("Keep your computer awake for a specific number of hours."), TextStyle::caption,
                     Color::secondary),
        }},
        Row{spacing.small, {amount, Stretch{}, stepper}},
        Row{spacing.small, {
            Stretch{},
            new Button(tr("Cancel"), {}, [this] { emit cancelled(); }),
            new Button(tr("Apply"), {.style = ButtonStyle::prominent}, apply),
        }},
    }}.padding(spacing.large).attachTo(this);
    // clang-format on
    setFixedWidth(220);
}

} // namespace dovan
