#include "Quillox/foundation/design/ThemeStyle.h"

#include "Platform/appearance/Compositor.h"
#include "Quillox/foundation/design/Icon.h"
#include "Quillox/foundation/design/Painting.h"
#include "Quillox/foundation/design/Typography.h"

#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QtMath>

namespace quillox {
namespace {

constexpr int menuRadius = 10;
constexpr int menuMargin = 5;
constexpr int menuItemRadius = 6;
constexpr int menuItemPadding = 4;
/// The column before a menu item's text holds its check mark or icon, the one after it the submenu's arrow.
constexpr int menuColumnWidth = 26;
constexpr int menuSymbolSize = 12;
constexpr int menuSeparatorHeight = 9;
constexpr int scrollBarExtent = 11;
constexpr int shortestScrollThumb = 32;
constexpr int fieldPadding = 6;

void paintMenuItem(QPainter& painter, const QStyleOptionMenuItem& item)
{
    const QRect rect = item.rect;
    const bool isSeparator = item.menuItemType == QStyleOptionMenuItem::Separator;
    if (isSeparator && item.text.isEmpty()) {
        painter.fillRect(rect.x() + menuMargin, rect.center().y(), rect.width() - 2 * menuMargin, 1,
                         Color::separator.resolved());
        return;
    }
    const bool isEnabled = item.state.testFlag(QStyle::State_Enabled) && !isSeparator;
    const bool isHighlighted = isEnabled && item.state.testFlag(QStyle::State_Selected);
    const Color color = isHighlighted ? Color::onAccent : isEnabled ? Color::primary : Color::tertiary;
    if (isHighlighted)
        Surface{.fill = Color::accent, .radius = menuItemRadius}.paint(painter, rect);

    const auto column = [&](int x) {
        return centeredSquare(QRect(x, rect.y(), menuColumnWidth, rect.height()), menuSymbolSize);
    };
    (item.checked ? Icon("checkmark") : Icon(item.icon)).paint(painter, column(rect.x()), color);
    if (item.menuItemType == QStyleOptionMenuItem::SubMenu)
        Icon("chevron.right").paint(painter, column(rect.right() - menuColumnWidth), color);

    constexpr int flags = Qt::AlignVCenter | int(Qt::TextHideMnemonic);
    const QRect textRect = rect.adjusted(menuColumnWidth, 0, -menuColumnWidth / 2, 0);
    painter.setFont(item.font);
    painter.setPen(color.resolved());
    drawLabel(painter, textRect, flags, item.text.section('\t', 0, 0));
    painter.setPen(color.opacity(0.6).resolved());
    painter.drawText(textRect, flags | Qt::AlignRight, item.text.section('\t', 1));
}

QSize menuItemSize(const QStyleOptionMenuItem& item)
{
    if (item.menuItemType == QStyleOptionMenuItem::Separator && item.text.isEmpty())
        return {menuColumnWidth, menuSeparatorHeight};
    const QFontMetrics metrics(item.font);
    return {qCeil(labelWidth(item.font, item.text.section('\t', 0, 0))) + 2 * menuColumnWidth,
            metrics.height() + 2 * menuItemPadding};
}

void paintField(QPainter& painter, const QStyleOption& field)
{
    const bool hasFocus = field.state.testFlag(QStyle::State_HasFocus);
    Surface{Color::field, hasFocus ? Color::accent : Color::quaternary, controlRadius, hasFocus ? 2.0 : 1.0}.paint(
        painter, field.rect);
}

/// A scroll bar without arrows: the groove is all of it.
QRect scrollBarPart(const QStyleOptionSlider& bar, QStyle::SubControl part)
{
    const bool isHorizontal = bar.orientation == Qt::Horizontal;
    const int length = isHorizontal ? bar.rect.width() : bar.rect.height();
    const qint64 whole = std::max<qint64>(1, qint64(bar.maximum) - bar.minimum + bar.pageStep);
    const int thumb = std::min(length, std::max(shortestScrollThumb, int(qint64(length) * bar.pageStep / whole)));
    const int start =
        QStyle::sliderPositionFromValue(bar.minimum, bar.maximum, bar.sliderPosition, length - thumb, bar.upsideDown);
    const auto span = [&](int from, int size) {
        return isHorizontal ? QRect(from, 0, size, bar.rect.height()) : QRect(0, from, bar.rect.width(), size);
    };
    switch (part) {
    case QStyle::SC_ScrollBarGroove: return span(0, length);
    case QStyle::SC_ScrollBarSlider: return span(start, thumb);
    case QStyle::SC_ScrollBarSubPage: return span(0, start);
    case QStyle::SC_ScrollBarAddPage: return span(start + thumb, length - start - thumb);
    default: return {};
    }
}

void paintScrollBar(QPainter& painter, const QStyleOptionSlider& bar)
{
    if (bar.minimum == bar.maximum)
        return;
    const bool isInUse = bar.state & (QStyle::State_MouseOver | QStyle::State_Sunken);
    const int inset = isInUse ? 2 : 3;
    Surface{.fill = Color::tertiary.opacity(isInUse ? 1 : 0.6), .radius = Surface::capsule}.paint(
        painter, scrollBarPart(bar, QStyle::SC_ScrollBarSlider).adjusted(inset, inset, -inset, -inset));
}

/// Rounded where the window can be translucent, square otherwise.
void paintFloatingPanel(QPainter& painter, const QRect& rect, const QWidget* widget)
{
    const bool isRounded = widget && widget->testAttribute(Qt::WA_TranslucentBackground);
    Surface{Color::popover, Color::quaternary, isRounded ? menuRadius : 0}.paint(painter, rect);
}

} // namespace

ThemeStyle::ThemeStyle()
    : QProxyStyle("Fusion")
{
}

void ThemeStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (qobject_cast<QScrollBar*>(widget))
        widget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // A window that exists already cannot become translucent.
    if (qobject_cast<QMenu*>(widget) && !widget->testAttribute(Qt::WA_WState_Created) && platform::isCompositing())
        widget->setAttribute(Qt::WA_TranslucentBackground);
}

int ThemeStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_ToolTipLabelFrameWidth: return menuMargin;
    case PM_MenuPanelWidth: return 0;
    case PM_ScrollBarExtent:
    case PM_ScrollView_ScrollBarOverlap: return scrollBarExtent;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int ThemeStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* result) const
{
    switch (hint) {
    case SH_ScrollBar_Transient:
    case SH_Menu_SupportsSections: return true;
    case SH_ScrollBar_ContextMenu:
    case SH_Menu_AllowActiveAndDisabled:
    case SH_EtchDisabledText:
    case SH_UnderlineShortcut:
    case SH_DialogButtonBox_ButtonsHaveIcons: return false;
    default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QSize ThemeStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                                   const QWidget* widget) const
{
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); item && type == CT_MenuItem)
        return menuItemSize(*item);
    if (type == CT_LineEdit)
        return {contents.width() + 2 * fieldPadding, controlHeight(option->fontMetrics)};
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

QRect ThemeStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == SE_LineEditContents && frame && frame->lineWidth > 0)
        return option->rect.adjusted(fieldPadding, 0, -fieldPadding, 0);
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect ThemeStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                 const QWidget* widget) const
{
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        return scrollBarPart(*bar, part);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

void ThemeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    switch (element) {
    case PE_PanelMenu:
    case PE_PanelTipLabel: return paintFloatingPanel(*painter, option->rect, widget);
    case PE_PanelLineEdit:
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
            paintField(*painter, *option);
        return;
    case PE_FrameMenu:
    case PE_PanelScrollAreaCorner: return;
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ThemeStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option); item && element == CE_MenuItem)
        paintMenuItem(*painter, *item);
    else if (element != CE_MenuEmptyArea)
        QProxyStyle::drawControl(element, option, painter, widget);
}

void ThemeStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option); bar && control == CC_ScrollBar)
        paintScrollBar(*painter, *bar);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace quillox
