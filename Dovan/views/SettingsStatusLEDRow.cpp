#include "Dovan/views/SettingsStatusLEDRow.h"

#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Quillox/foundation/controls/Accessibility.h"

using namespace quillox;

namespace dovan {

SettingsStatusLEDRow::SettingsStatusLEDRow(const QString& text, const Color& color)
    : m_text(new Text({}, TextStyle::callout, Color::secondary))
{
    m_dot->setFixedSize(settingsTokens.statusIndicatorSize, settingsTokens.statusIndicatorSize);
    // A text that wraps keeps its dot beside its first line.
    Row{settingsTokens.family.spacing.small, {decorative(m_dot), decorative(m_text)}}
        .aligned(Align::firstBaseline)
        .attachTo(this);
    setStatus(text, color);
}

void SettingsStatusLEDRow::setStatus(const QString& text, const Color& color)
{
    m_dot->setSurface({.fill = color, .radius = Surface::capsule});
    m_text->setText(text);
    setAccessibility(this, {.label = tr("Status"), .value = text, .role = QAccessible::StaticText});
}

} // namespace dovan
