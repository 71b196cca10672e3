/*
 * Collects an inactive and an active image in two slots and hands the pair to a callback. The
 * slots report each change or refusal by signal, and the sheet answers by updating one shared
 * problem label and the Save button. Saving closes the sheet only if the callback succeeds, while
 * deleting and cancelling close it in any case.
 */
#include "Dovan/settings/style/CustomIconSetupSheet.h"

#include "Dovan/settings/style/IconImageReading.h"
#include "Quillox/foundation/Views.h"
#include "Quillox/foundation/presentation/Sheet.h"

using namespace quillox;

namespace dovan {
namespace {
constexpr auto tokens = QuilloxDesignTokens::standard;
}

CustomIconSetupSheet::CustomIconSetupSheet(const std::optional<CustomStatusIconPair>& stored, Save onSave,
                                           std::function<void()> onDelete)
    : m_onSave(std::move(onSave))
    , m_onDelete(std::move(onDelete))
    , m_inactiveSlot(
          new IconSlotView(tr("Inactive"), tr("Shown when Dovan is off"), stored ? stored->inactive : QImage()))
    , m_activeSlot(new IconSlotView(tr("Active"), tr("Shown when Dovan is on"), stored ? stored->active : QImage()))
    , m_problem(new Label({}, "exclamationmark.triangle.fill", TextStyle::callout, Color::red))
    , m_saveButton(new Button(tr("Save"), {.style = ButtonStyle::prominent}, [this] { save(); }))
{
    // Has to come before `makeContent`, which reads the window title back for its heading.
    setWindowTitle(tr("Add your own icon"));
    setFixedSize(tokens.size.macInfoMinimumWidth, tokens.size.macInfoMinimumHeight);
    Column{0, {new ScrollView(makeContent()), new Divider, makeFooter(stored.has_value())}}.attachTo(this);
    m_problem->hide();
    m_saveButton->setDefault(true);
    // A stored pair fills both slots, so it can be saved again at once. Without one, the button
    // waits for both images.
    m_saveButton->setEnabled(stored.has_value());

    for (const IconSlotView* slot : {m_inactiveSlot, m_activeSlot}) {
        connect(slot, &IconSlotView::imageChanged, this, [this] {
            m_problem->hide();
            // Both slots are checked whichever one changed: with an active image but no inactive
            // one, Save stays disabled.
            m_saveButton->setEnabled(!m_inactiveSlot->image().isNull() && !m_activeSlot->image().isNull());
        });
        // A refused image leaves the slot's old one in place, so the Save button keeps its state.
        // The single argument fills both places in the text, giving 4096 × 4096.
        connect(slot, &IconSlotView::imageRefused, this, [this] {
            showProblem(tr("That cannot be used as an icon. Choose an image of at most %1 × %1 pixels.")
                            .arg(largestIconImageSide));
        });
    }
}

Stack CustomIconSetupSheet::makeContent()
{
    // clang-format off
    return Column{tokens.spacing.large, {
        Column{tokens.spacing.tight, {
            new Text(windowTitle(), TextStyle::title2.bold(), Color::primary, {.isHeading = true}),
            new Text(tr("Drag and drop an inactive and active icon here."), TextStyle::callout, Color::secondary),
        }},
        Adaptive{tokens.spacing.medium, {m_inactiveSlot, m_activeSlot}},
        new Text(tr("Large images are automatically resized for menu bar use. Monochromatic icons work best."),
                 TextStyle::footnote, Color::secondary),
        m_problem,
    }}.padding(tokens.spacing.extraLarge);
    // clang-format on
}

Stack CustomIconSetupSheet::makeFooter(bool canDelete)
{
    // The button that uses this is left out when there is no stored pair, with a null entry in its
    // place.
    const auto remove = [this] { deleteCustomIcon(); };
    // clang-format off
    return Adaptive{tokens.spacing.medium, {
        canDelete ? new Button(tr("Delete custom icon"), {.tint = Color::red}, remove) : nullptr,
        new Button(tr("Cancel"), {}, [this] { dismissContaining(this); }),
        Row{0, {Stretch{}, m_saveButton}}.expanding(),
    }}.padding(tokens.spacing.extraLarge, tokens.spacing.medium);
    // clang-format on
}

void CustomIconSetupSheet::save()
{
    // The images go out at the size they were read. The callback's owner shrinks them before
    // storing.
    if (m_onSave({m_inactiveSlot->image(), m_activeSlot->image()}))
        dismissContaining(this);
    else
        showProblem(tr("The icon could not be saved. Check that Dovan's preferences can be written, then try again."));
}

void CustomIconSetupSheet::deleteCustomIcon()
{
    // Unlike saving, this reports no result, so the sheet closes without a check.
    m_onDelete();
    dismissContaining(this);
}

void CustomIconSetupSheet::showProblem(const QString& problem)
{
    // Replaces an earlier message. The label stays until a slot next accepts an image.
    m_problem->setText(problem);
    m_problem->show();
}

} // namespace dovan
