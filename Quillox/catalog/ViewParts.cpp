#include "Quillox/catalog/ViewParts.h"

#include <QDesktopServices>
#include <QUrl>

namespace quillox {

void attachForTextSize(QWidget* widget, std::function<Stack()> build)
{
    build().attachTo(widget);
    const Theme& theme = Theme::shared();
    QObject::connect(&theme, &Theme::changed, widget,
                     [widget, &theme, build = std::move(build), wasLarge = theme.usesLargeText()]() mutable {
                         if (std::exchange(wasLarge, theme.usesLargeText()) != theme.usesLargeText())
                             build().attachTo(widget);
                     });
}

Stack sideBySide(int spacing, Align alignment, Items items)
{
    if (Theme::shared().usesLargeText())
        return Column{spacing, std::move(items)};
    return Row{spacing, std::move(items)}.aligned(alignment);
}

QWidget* pictureButton(QWidget* picture, int cornerRadius, const Accessibility& accessibility,
                       std::function<void()> action, PictureReach reach)
{
    auto* button = new CardButton(accessibility.label, {.radius = cornerRadius}, std::move(action));
    button->setFixedSize(picture->maximumSize());
    button->setCursor(Qt::PointingHandCursor);
    if (reach == PictureReach::pointerOnly) {
        button->setFocusPolicy(Qt::NoFocus);
        hideFromAccessibility(button);
    } else {
        setAccessibility(button, accessibility);
    }
    QWidget* both = Layers{{decorative(picture), button}}.toWidget();
    both->setFixedSize(picture->maximumSize());
    return both;
}

std::function<void()> opening(const QUrl& url)
{
    return [url] { QDesktopServices::openUrl(url); };
}

Surface cardOutline(const QuilloxDesignTokens& tokens)
{
    return {Color::clear, Color::secondary.opacity(0.18), tokens.radius.large, qreal(tokens.border.thin)};
}

} // namespace quillox
