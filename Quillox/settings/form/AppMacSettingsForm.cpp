#include "Quillox/settings/form/AppMacSettingsForm.h"

#include "Quillox/foundation/Views.h"

#include <QDesktopServices>

namespace quillox {

AppMacSettingsForm::AppMacSettingsForm(const Items& content, const QuilloxDesignTokens& tokens)
{
    setAccessibility(this, {.role = QAccessible::Grouping});
    Column{tokens.spacing.extraLarge, content}.expanding().attachTo(this);
}

AppMacSettingsRow::AppMacSettingsRow(const QString& title, Align alignment, const Items& content,
                                     const AppMacSettingsLayout& layout, const QuilloxDesignTokens& tokens)
{
    // The row's own label speaks for the visible title and its colon.
    auto* label =
        new Text(tr("%1: ").arg(title).trimmed(), TextStyle::body, Color::primary, {.alignment = Qt::AlignTrailing});
    label->setFixedWidth(layout.labelColumnWidth);
    setAccessibility(this, {.label = title, .role = QAccessible::Grouping});
    Row{tokens.spacing.medium, {decorative(label), Column{tokens.spacing.small, content}.expanding()}}
        .aligned(alignment)
        .attachTo(this);
}

AppSettingsRowLabel::AppSettingsRowLabel(const QString& title, const QString& subtitle, const QString& symbol,
                                         const Color& iconColor, const QuilloxDesignTokens& tokens)
{
    auto* tile = new Card(Column{0, {new IconView(symbol, 16, iconColor)}}.centered(),
                          Surface{.fill = iconColor.opacity(0.16), .radius = tokens.radius.compact});
    tile->setFixedSize(tokens.size.settingsIconTile, tokens.size.settingsIconTile);
    auto* subtitleText = new Text(subtitle, TextStyle::caption, Color::secondary);
    subtitleText->setVisible(!subtitle.isEmpty());
    Row{tokens.spacing.medium,
        {decorative(tile), Column{tokens.spacing.hairline, {new Text(title), subtitleText}}.expanding()}}
        .attachTo(this);
}

AppSettingsExternalLinkRow::AppSettingsExternalLinkRow(const QString& title, const QString& subtitle,
                                                       const QString& symbol, const QUrl& destination,
                                                       const Color& iconColor, const QuilloxDesignTokens& tokens)
{
    auto* link = new CardButton(title, {.radius = tokens.radius.compact},
                                [destination] { QDesktopServices::openUrl(destination); });
    Row{tokens.spacing.medium,
        {expanding(new AppSettingsRowLabel(title, subtitle, symbol, iconColor, tokens)),
         decorative(new IconView("arrow.up.right", 11, Color::secondary))}}
        .attachTo(link);
    setAccessibility(link, {.hint = destination.toDisplayString(), .role = QAccessible::Link});
    Column{0, {link}}.attachTo(this);
}

AppMacSettingsFooterSection::AppMacSettingsFooterSection(const QString& title,
                                                         const std::vector<AppMacSettingsFooterAction>& actions,
                                                         const QuilloxDesignTokens& tokens, const Color& tint)
{
    Items cells;
    for (const auto& action : actions) {
        auto* button = new Button(action.title, {.style = ButtonStyle::link, .icon = action.systemImage, .tint = tint},
                                  action.action);
        cells.push_back(accessible(button, {.identifier = "appMacSettingsFooter." + action.id}));
    }
    setAccessibility(this, {.label = title, .role = QAccessible::Grouping});
    Column{tokens.spacing.medium,
           {new Divider, new Text(title, TextStyle::caption.semibold(), Color::secondary),
            Grid{2, tokens.spacing.large, tokens.spacing.small, cells}}}
        .attachTo(this);
}

AppPackageAcknowledgmentsForm::AppPackageAcknowledgmentsForm(const QString& title, const Items& content)
{
    setWindowTitle(title);
    Column{QuilloxDesignTokens::standard.spacing.large,
           {new Text(title, TextStyle::title3.semibold(), Color::primary, {.isHeading = true}),
            new GroupedSection(QString(), content)}}
        .attachTo(this);
}

} // namespace quillox
