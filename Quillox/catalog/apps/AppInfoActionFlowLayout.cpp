#include "Quillox/catalog/apps/AppInfoActionFlowLayout.h"

#include <QWidget>

#include <limits>

namespace quillox {

AppInfoActionFlowLayout::AppInfoActionFlowLayout(int horizontalSpacing, int verticalSpacing)
    : m_horizontalSpacing(horizontalSpacing)
    , m_verticalSpacing(verticalSpacing)
{
    setContentsMargins({});
}

AppInfoActionFlowLayout::~AppInfoActionFlowLayout()
{
    qDeleteAll(m_items);
}

AppInfoActionFlowLayout::Arrangement
AppInfoActionFlowLayout::arrange(const QList<QSize>& sizes, std::optional<int> width, bool isRightToLeft) const
{
    if (sizes.isEmpty())
        return {};

    const int limit = std::max(width.value_or(std::numeric_limits<int>::max()), 0);
    Arrangement result;
    int lineEnd = 0;
    int lineTop = 0;
    for (const auto& wanted : sizes) {
        const QSize size(std::clamp(wanted.width(), 0, limit), std::max(wanted.height(), 0));
        int x = lineEnd == 0 ? 0 : lineEnd + m_horizontalSpacing;
        if (x + size.width() > limit) {
            x = 0;
            lineTop = result.size.height() + m_verticalSpacing;
        }
        result.frames.append({{x, lineTop}, size});
        lineEnd = x + size.width();
        result.size = result.size.expandedTo({lineEnd, lineTop + size.height()});
    }

    if (width)
        result.size.setWidth(limit);
    if (isRightToLeft) {
        for (auto& frame : result.frames)
            frame.moveLeft(result.size.width() - frame.x() - frame.width());
    }
    return result;
}

int AppInfoActionFlowLayout::heightForWidth(int width) const
{
    return arrangeItems(width).size.height();
}

QSize AppInfoActionFlowLayout::sizeHint() const
{
    return arrangeItems(std::nullopt).size;
}

QSize AppInfoActionFlowLayout::minimumSize() const
{
    return {0, sizeHint().height()};
}

void AppInfoActionFlowLayout::setGeometry(const QRect& bounds)
{
    QLayout::setGeometry(bounds);
    const auto frames = arrangeItems(bounds.width()).frames;
    for (qsizetype index = 0; index < frames.size(); ++index)
        m_items[index]->setGeometry(frames[index].translated(bounds.topLeft()));
}

AppInfoActionFlowLayout::Arrangement AppInfoActionFlowLayout::arrangeItems(std::optional<int> width) const
{
    QList<QSize> sizes;
    for (const auto* item : m_items) {
        auto size = item->sizeHint();
        if (item->hasHeightForWidth())
            size.setHeight(item->heightForWidth(std::min(size.width(), std::max(width.value_or(size.width()), 0))));
        sizes.append(size);
    }
    return arrange(sizes, width, parentWidget() && parentWidget()->isRightToLeft());
}

} // namespace quillox
