/*
 * Stacks rows into an expanding column, and gives each title the same fixed width so that the
 * controls of separate rows line up in a second column.
 */
#include "Dovan/views/DovanSettingsForm.h"

#include "Quillox/foundation/controls/Accessibility.h"

using namespace quillox;

namespace dovan {
namespace {
constexpr auto spacing = settingsTokens.family.spacing;
}

DovanSettingsForm::DovanSettingsForm(const Items& rows, const QString& identifier)
{
    setAccessibility(this, {.identifier = identifier, .role = QAccessible::Grouping});
    Column{spacing.extraLarge, rows}.expanding().attachTo(this);
}

DovanSettingsRow::DovanSettingsRow(const QString& title, Align alignment, const Items& content)
    : m_title(new Text(tr("%1:").arg(title), settingsBody, Color::primary, {.alignment = Qt::AlignTrailing}))
    , m_alignment(alignment)
{
    m_title->setFixedWidth(settingsTokens.labelColumnWidth);
    setContent(content);
}

void DovanSettingsRow::setContent(const Items& content)
{
    // The constructor has already been here, possibly with no content, so a later call from a
    // deriving row lays out the same title again.
    Row{spacing.medium, {m_title, Column{spacing.small, content}.expanding()}}.aligned(m_alignment).attachTo(this);
}

} // namespace dovan
