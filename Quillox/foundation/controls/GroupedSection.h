// Rows on one card with hairlines between them, under an optional header and over an optional footer.
#pragma once

#include "Quillox/foundation/layout/Layout.h"

namespace quillox {

class GroupedSection : public QWidget {
    Q_OBJECT

public:
    explicit GroupedSection(const QString& header = {}, const Items& rows = {}, const QString& footer = {});
    /// Either may be null.
    GroupedSection(QWidget* header, const Items& rows, QWidget* footer);

    /// The section pads the row. A row whose widget is hidden takes its hairline with it.
    void addRow(const Item& row);
    /// For a CardButton that pads itself by rowPadding, so that all of the row answers the pointer.
    void addUnpaddedRow(QWidget* row);
    void clearRows();

    static constexpr QMargins rowPadding{14, 10, 14, 10};

private:
    StackLayout* m_rows;
};

/// A section with views for its header and footer; either may be null.
GroupedSection* quilloxSection(const Items& content, QWidget* header = nullptr, QWidget* footer = nullptr);

} // namespace quillox
