/*
 * Stacks rows in a card and paints a hairline in the gap above each visible row but the first. The
 * column's spacing equals the hairline's thickness, so the painter finds a gap just above a row's
 * geometry. The constructor that takes strings turns them into text views and hands over to the
 * one that takes widgets, which builds the layout that later rows join.
 */
#include "Quillox/foundation/controls/GroupedSection.h"

#include "Quillox/foundation/controls/Card.h"
#include "Quillox/foundation/controls/Text.h"
#include "Quillox/foundation/design/QuilloxDesignTokens.h"

namespace quillox {
namespace {

constexpr int hairline = 1;

class RowsCard : public Card {
protected:
    void paintEvent(QPaintEvent* event) override
    {
        Card::paintEvent(event);
        QPainter painter(this);
        const int inset = GroupedSection::rowPadding.left();
        bool isFirst = true;
        for (int index = 0; index < layout()->count(); ++index) {
            const QLayoutItem* row = layout()->itemAt(index);
            // The exchange runs only for rows that are not empty, so a hidden row ahead of the
            // first visible one does not use up its exemption: with the first of three hidden,
            // only the third gets a line.
            if (!row->isEmpty() && !std::exchange(isFirst, false)) {
                painter.fillRect(inset, row->geometry().y() - hairline, width() - 2 * inset, hairline,
                                 Color::separator.resolved());
            }
        }
    }
};

Text* makeHeader(const QString& text)
{
    return text.isEmpty() ? nullptr
                          : new Text(text, TextStyle::callout.semibold(), Color::secondary, {.isHeading = true});
}

Text* makeFooter(const QString& text)
{
    return text.isEmpty() ? nullptr : new Text(text, TextStyle::footnote, Color::secondary);
}

} // namespace

GroupedSection::GroupedSection(const QString& header, const Items& rows, const QString& footer)
    : GroupedSection(makeHeader(header), rows, makeFooter(footer))
{
}

GroupedSection::GroupedSection(QWidget* header, const Items& rows, QWidget* footer)
{
    auto* card = new RowsCard;
    // Must be set before the loop, since addRow puts its rows into it.
    m_rows = Column{hairline}.attachTo(card);
    for (const Item& row : rows)
        addRow(row);
    // clang-format off
    Column{QuilloxDesignTokens::standard.spacing.tight, {
        Column{0, {header}}.padding(rowPadding.left(), 0),
        card,
        Column{0, {footer}}.padding(rowPadding.left(), 0),
    }}.expanding().attachTo(this);
    // clang-format on
}

void GroupedSection::addRow(const Item& row)
{
    m_rows->addLayout(Column{0, {row}}.padding(rowPadding).toLayout());
}

void GroupedSection::addUnpaddedRow(QWidget* row)
{
    m_rows->addWidget(row);
}

void GroupedSection::clearRows()
{
    m_rows->clear();
}

GroupedSection* quilloxSection(const Items& content, QWidget* header, QWidget* footer)
{
    return new GroupedSection(header, content, footer);
}

} // namespace quillox
