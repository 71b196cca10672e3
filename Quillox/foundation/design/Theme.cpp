#include "Quillox/foundation/design/Theme.h"

#include "Platform/appearance/DesktopAppearance.h"
#include "Quillox/foundation/design/Color.h"
#include "Quillox/foundation/design/ThemeStyle.h"
#include "Quillox/foundation/design/Typography.h"

#include <QApplication>
#include <QToolTip>
#include <QWidget>

namespace quillox {
namespace {

QPalette themePalette()
{
    const std::pair<QPalette::ColorRole, Color> roles[] = {
        {QPalette::Window, Color::window},       {QPalette::WindowText, Color::primary},
        {QPalette::Base, Color::card},           {QPalette::AlternateBase, Color::window},
        {QPalette::Text, Color::primary},        {QPalette::PlaceholderText, Color::tertiary},
        {QPalette::Button, Color::card},         {QPalette::ButtonText, Color::primary},
        {QPalette::Highlight, Color::accent},    {QPalette::HighlightedText, Color::onAccent},
        {QPalette::ToolTipBase, Color::popover}, {QPalette::ToolTipText, Color::primary},
        {QPalette::Link, Color::accent},         {QPalette::LinkVisited, Color::accent},
    };
    QPalette palette(Color::card.resolved(), Color::window.resolved());
    for (const auto& [role, color] : roles)
        palette.setColor(role, color.resolved());
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Color::tertiary.resolved());
    return palette;
}

} // namespace

Theme& Theme::shared()
{
    static Theme* theme = nullptr;
    if (!theme) {
        // Applying it resolves colours, which ask for the theme.
        theme = new Theme;
        QApplication::setStyle(new ThemeStyle);
        theme->apply();
    }
    return *theme;
}

Theme::Theme()
    : QObject(qApp)
    , m_desktop(new platform::DesktopAppearance(this))
    , m_appearance(m_desktop->current())
{
    connect(m_desktop, &platform::DesktopAppearance::changed, this, &Theme::followAppearance);
    connect(&Typography::shared(), &Typography::familyChanged, this, &Theme::apply);
}

void Theme::setOverride(const std::optional<platform::Appearance>& appearance)
{
    m_override = appearance;
    followAppearance();
}

void Theme::followAppearance()
{
    const platform::Appearance appearance = m_override.value_or(m_desktop->current());
    if (appearance == m_appearance)
        return;
    m_appearance = appearance;
    apply();
}

void Theme::apply()
{
    QApplication::setFont(Typography::shared().font(TextStyle::body));
    QApplication::setPalette(themePalette());
    QToolTip::setFont(Typography::shared().font(TextStyle::callout));
    QToolTip::setPalette(themePalette());
    emit changed();
    for (QWidget* window : QApplication::topLevelWidgets())
        window->update();
}

} // namespace quillox
