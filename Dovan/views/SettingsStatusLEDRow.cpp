#include "Dovan/views/SettingsStatusLEDRow.h"

#include "Dovan/views/DovanSettingsDesignTokens.h"
#include "Quillox/foundation/controls/Accessibility.h"

#include <QGuiApplication>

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
    const bool isChanged = text != m_text->text();
    m_text->setText(text);
    setAccessibility(this, {.label = tr("Status"), .value = text, .role = QAccessible::StaticText});
    // A new status is said once, wherever the focus is, while Dovan has the keyboard: it follows what the user did
    // here or on a companion. Said in another program's window it would only be in the way.
    if (isChanged && QGuiApplication::applicationState() == Qt::ApplicationActive)
        announce(this, text);
}

} // namespace dovan
