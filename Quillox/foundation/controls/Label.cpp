/*
 * Sets an icon beside a text and fits its size to the text's font, at first and again whenever the
 * theme changes.
 */
#include "Quillox/foundation/controls/Label.h"

#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/foundation/design/Theme.h"
#include "Quillox/foundation/layout/Layout.h"

namespace quillox {

Label::Label(const QString& text, Icon icon, const TextStyle& style, const Color& color)
    : m_icon(new IconView(std::move(icon), 0, color))
    , m_text(new Text(text, style, color))
{
    const auto fitIcon = [this] {
        // As tall as one line, so that top alignment keeps the icon level with the first line of a
        // wrapped text.
        m_icon->setFixedSize(m_text->font().pixelSize() + 1, m_text->fontMetrics().height());
    };
    fitIcon();
    connect(&Theme::shared(), &Theme::changed, this, fitIcon);
    Row{QuilloxDesignTokens::standard.spacing.tight, {m_icon, m_text}}.aligned(Align::top).attachTo(this);
}

void Label::setColor(const Color& color)
{
    m_icon->setColor(color);
    m_text->setColor(color);
}

} // namespace quillox
