#include "Quillox/foundation/controls/ReadingText.h"

#include "Quillox/foundation/design/QuilloxDesignTokens.h"
#include "Quillox/foundation/design/Theme.h"
#include "Quillox/foundation/design/Typography.h"

#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace quillox {
namespace {

bool isBlank(const QTextBlock& block)
{
    return block.text().trimmed().isEmpty();
}

} // namespace

ReadingText::ReadingText(const QString& text, const QString& title, const TextStyle& style, const Color& color,
                         int margin)
    : m_color(color)
{
    setAccessibleName(title);
    setReadOnly(true);
    // Read-only, but with a caret that the keys move, which is what a screen reader follows.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    viewport()->setAutoFillBackground(false);
    appTypography(this, style);
    // Written apart and handed over whole, with the caret set at its start in silence. A text filled or reformatted
    // in place tells a screen reader of each change and of the caret, and those events reach it after the view has
    // taken the focus: it then takes the caret's move for the focus, and reads the first line instead of the view.
    auto* written = new QTextDocument(this);
    written->setDocumentLayout(new QPlainTextDocumentLayout(written));
    written->setDefaultFont(font());
    written->setDocumentMargin(margin);
    written->setPlainText(text);
    spaceFigures(*written);
    {
        const auto controls = findChildren<QObject*>(Qt::FindDirectChildrenOnly);
        const auto control =
            std::ranges::find_if(controls, [](QObject* child) { return child->inherits("QWidgetTextControl"); });
        const QSignalBlocker silence(control == controls.end() ? nullptr : *control);
        setDocument(written);
    }
    connect(&Theme::shared(), &Theme::changed, this, &ReadingText::applyColors);
    applyColors();
}

void ReadingText::applyColors()
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, m_color.resolved());
    setPalette(colors);
}

void ReadingText::changeEvent(QEvent* event)
{
    // Before the text is laid out again in the new font.
    if (event->type() == QEvent::FontChange)
        spaceFigures(*document());
    QPlainTextEdit::changeEvent(event);
}

void ReadingText::spaceFigures(QTextDocument& document) const
{
    // On the lines as laid out, not in the text: a change of the text's formats is a change of the text to a screen
    // reader, which would hear the whole of it again.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->setFormats(figureFormats(block.text(), font()));
}

int ReadingText::nextParagraph(const QTextDocument& document, int position)
{
    QTextBlock block = document.findBlock(position);
    while (block.isValid() && !isBlank(block))
        block = block.next();
    while (block.isValid() && isBlank(block))
        block = block.next();
    return block.isValid() ? block.position() : document.characterCount() - 1;
}

int ReadingText::previousParagraph(const QTextDocument& document, int position)
{
    QTextBlock block = document.findBlock(position);
    // From inside a paragraph, back to its start; from its start, back to the start of the one before.
    const bool isAtStart = block.position() == position || isBlank(block);
    if (isAtStart) {
        block = block.previous();
        while (block.isValid() && isBlank(block))
            block = block.previous();
        if (!block.isValid())
            return 0;
    }
    while (block.previous().isValid() && !isBlank(block.previous()))
        block = block.previous();
    return block.position();
}

void ReadingText::keyPressEvent(QKeyEvent* event)
{
    // Qt moves by paragraph with these keys only on some systems; the desktop's own text views do so here too.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool isDown = event->key() == Qt::Key_Down;
    if ((isDown || event->key() == Qt::Key_Up) && (modifiers & ~Qt::ShiftModifier) == Qt::ControlModifier) {
        QTextCursor cursor = textCursor();
        const int position =
            isDown ? nextParagraph(*document(), cursor.position()) : previousParagraph(*document(), cursor.position());
        cursor.setPosition(position, modifiers & Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        setTextCursor(cursor);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace quillox
