// A text with a symbol before its first line.
#pragma once

#include "Quillox/foundation/controls/IconView.h"
#include "Quillox/foundation/controls/Text.h"

namespace quillox {

class Label : public QWidget {
    Q_OBJECT

public:
    Label(const QString& text, Icon icon, const TextStyle& style = TextStyle::body,
          const Color& color = Color::primary);

    Text* textView() const { return m_text; }
    IconView* iconView() const { return m_icon; }
    void setText(const QString& text) { m_text->setText(text); }
    void setIcon(Icon icon) { m_icon->setIcon(std::move(icon)); }
    /// Of both.
    void setColor(const Color& color);

private:
    IconView* m_icon;
    Text* m_text;
};

} // namespace quillox
