// A long text to be read rather than edited, such as a licence: the keyboard moves a caret through it by character,
// line, paragraph and page, and a screen reader reads out where it is, as it does in a text viewer.
#pragma once

#include "Quillox/foundation/design/Color.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/foundation/design/TextStyle.h"

#include <QPlainTextEdit>

namespace quillox {

class ReadingText : public QPlainTextEdit {
    Q_OBJECT

public:
    /// The title is its accessible name; the margin lies between the text and the view's edges.
    ReadingText(const QString& text, const QString& title, const TextStyle& style = TextStyle::body,
                const Color& color = Color::secondary, int margin = QuilloxDesignTokens::standard.spacing.large);

    /// Where the paragraph after or before the one at `position` begins, as Ctrl+Down and Ctrl+Up go. Paragraphs are
    /// parted by empty lines; the end and the start of the text bound them.
    static int nextParagraph(const QTextDocument& document, int position);
    static int previousParagraph(const QTextDocument& document, int position);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColors();
    /// Gives the figures the room that the font wants beside their neighbours, as labels do.
    void spaceFigures(QTextDocument& document) const;

    Color m_color;
};

} // namespace quillox
