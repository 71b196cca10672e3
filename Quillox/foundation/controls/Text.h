// A plain text in the user's font. It wraps to the width that it gets, and never reads its text as markup.
#pragma once

#include "Quillox/foundation/design/Color.h"
#include "Quillox/foundation/design/TextStyle.h"

#include <QLabel>

class QTextLayout;

namespace quillox {

struct TextOptions {
    Qt::Alignment alignment = Qt::AlignLeading;
    /// The last line ends in an ellipsis when there is more. 0 is no limit.
    int lineLimit = 0;
    bool isHeading = false;
    /// Selectable texts have no line limit.
    bool isSelectable = false;
};

class Text : public QLabel {
    Q_OBJECT

public:
    explicit Text(const QString& text = {}, const TextStyle& style = TextStyle::body,
                  const Color& color = Color::primary, const TextOptions& options = {});

    void setTextStyle(const TextStyle& style);
    void setColor(const Color& color);
    /// Sets the text, and hides the widget while there is none.
    void setTextOrHide(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    /// Whether it has more lines than room, so that some are not shown. A line limit's ellipsis is meant, not a cut.
    bool isCut() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColor();
    /// Breaks the text into lines of at most that width, and answers the room that they take.
    QSize layOut(QTextLayout& layout, int width) const;

    TextStyle m_style;
    Color m_color;
    TextOptions m_options;
};

} // namespace quillox
