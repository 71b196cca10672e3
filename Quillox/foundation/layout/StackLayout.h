// The layout behind Row, Column, Adaptive and Layers (see Layout.h).
#pragma once

#include <QHash>
#include <QLayout>

#include <optional>
#include <vector>

namespace quillox {

/// Across the stack's direction. `top` and `bottom` are a row's words for `leading` and `trailing`.
/// With `fill`, items grow in both directions as far as they can.
enum class Align { leading, center, trailing, firstBaseline, fill, top = leading, bottom = trailing };

/// Unlike Qt's box layouts it never pulls items apart: each keeps its natural size, wrapped texts get the height that
/// they need, and room left over goes to expanding items, else to stretches, else stays at the end.
class StackLayout : public QLayout {
    Q_OBJECT

public:
    enum class Direction { row, column, rowOrColumn, layers };

    StackLayout(Direction direction, int spacing, Align alignment);
    ~StackLayout() override;

    void addLayout(QLayout* layout);
    /// Removes everything. The widgets are hidden now and deleted later, so one of them may be the caller.
    void clear();
    /// Makes the stack take all the room that it is offered, in these directions.
    void setExpanding(Qt::Orientations directions) { m_expanding = directions; }

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    void invalidate() override;
    bool isEmpty() const override { return shownItems().empty(); }
    Qt::Orientations expandingDirections() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Placement {
        QLayoutItem* item;
        QRect rect;
    };
    using Placements = std::vector<Placement>;

    static int baselineOf(const Placement& placement);

    std::vector<QLayoutItem*> shownItems() const;
    int gapsAmong(const std::vector<QLayoutItem*>& items) const;
    int naturalWidth(bool sideBySide) const;
    /// Within the margins. Without a height, the items take their natural one.
    Placements arrange(int width, std::optional<int> height) const;
    Placements arrangeRow(int width, std::optional<int> height) const;
    Placements arrangeColumn(int width, std::optional<int> height) const;
    Placements arrangeLayers(int width, std::optional<int> height) const;
    void forgetMeasures();

    Direction m_direction;
    int m_gap;
    Align m_alignment;
    Qt::Orientations m_expanding;
    QList<QLayoutItem*> m_items;
    mutable QSize m_sizeHint;
    mutable QSize m_minimumSize;
    mutable QHash<int, int> m_heights;
};

} // namespace quillox
