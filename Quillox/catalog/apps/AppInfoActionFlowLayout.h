// Places buttons one after another, and starts a new line when the next does not fit.
#pragma once

#include <QLayout>

#include <optional>

namespace quillox {

class AppInfoActionFlowLayout : public QLayout {
public:
    struct Arrangement {
        QList<QRect> frames;
        QSize size{0, 0};
    };

    AppInfoActionFlowLayout(int horizontalSpacing, int verticalSpacing);
    ~AppInfoActionFlowLayout() override;

    /// Without a width, everything stands in one line. A given width is claimed in full, and nothing exceeds it.
    Arrangement arrange(const QList<QSize>& sizes, std::optional<int> width, bool isRightToLeft) const;

    void addItem(QLayoutItem* item) override { m_items.append(item); }
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override { return itemAt(index) ? m_items.takeAt(index) : nullptr; }

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& bounds) override;

private:
    Arrangement arrangeItems(std::optional<int> width) const;

    int m_horizontalSpacing;
    int m_verticalSpacing;
    QList<QLayoutItem*> m_items;
};

} // namespace quillox
