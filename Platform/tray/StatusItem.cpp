#include "Platform/tray/StatusItem.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace platform {
namespace {

bool isGnome()
{
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(':').contains("GNOME");
}

QImage filled(QImage shape, const QColor& color)
{
    QPainter painter(&shape);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), color);
    painter.end();
    return shape;
}

/// A faint rim of the opposite shade keeps the glyph legible where the panel's colour was guessed wrongly.
QPixmap panelPixmap(const QImage& image, int side, bool isPanelDark)
{
    const int rim = std::max(1, side / 24);
    auto shape =
        image.scaled(QSize(side, side).shrunkBy({rim, rim, rim, rim}), Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(1);
    const QColor light(0xf4, 0xf4, 0xf5);
    const QColor dark(0x24, 0x24, 0x28);
    const QPoint origin((side - shape.width()) / 2, (side - shape.height()) / 2);

    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setOpacity(0.25);
    const auto halo = filled(shape, isPanelDark ? dark : light);
    for (const QPoint offset : {QPoint(rim, 0), QPoint(-rim, 0), QPoint(0, rim), QPoint(0, -rim)})
        painter.drawImage(origin + offset, halo);
    painter.setOpacity(1);
    painter.drawImage(origin, filled(shape, isPanelDark ? light : dark));
    return pixmap;
}

Qt::MouseButton buttonFor(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick: return Qt::LeftButton;
    case QSystemTrayIcon::Context: return Qt::RightButton;
    case QSystemTrayIcon::MiddleClick: return Qt::MiddleButton;
    default: return Qt::NoButton;
    }
}

} // namespace

StatusItem::StatusItem()
{
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        emit clicked(buttonFor(reason), QGuiApplication::queryKeyboardModifiers());
    });
    qApp->installEventFilter(this);
}

StatusItem::~StatusItem() = default;

void StatusItem::setImage(const QImage& image)
{
    m_image = image;
    paint();
    m_icon.show();
}

void StatusItem::setFallbackActions(const QList<QAction*>& actions)
{
    if (!isGnome())
        return;
    m_fallbackMenu = std::make_unique<QMenu>();
    m_fallbackMenu->addActions(actions);
    m_icon.setContextMenu(m_fallbackMenu.get());
}

bool StatusItem::eventFilter(QObject* watched, QEvent* event)
{
    const bool wasEmbedded = event->type() == QEvent::Resize && watched->inherits("QSystemTrayIconSys");
    if (wasEmbedded || (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)) {
        constexpr std::chrono::milliseconds untilPanelHasDrawn(250);
        QTimer::singleShot(untilPanelHasDrawn, this, [this] {
            if (isPanelDark() != m_isPaintedForDarkPanel)
                paint();
        });
    }
    return false;
}

bool StatusItem::isPanelDark() const
{
    // A tray that says where the icon is can be looked at. The others follow the colour scheme, but for GNOME's.
    const auto place = geometry();
    if (auto* screen = QGuiApplication::screenAt(place.center()); screen && !place.isEmpty()) {
        const auto corner = place.topLeft() - screen->geometry().topLeft();
        if (const auto sample = screen->grabWindow(0, corner.x(), corner.y(), 1, 1).toImage(); !sample.isNull())
            return sample.pixelColor(0, 0).lightnessF() < 0.5F;
    }
    return isGnome() || QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5F;
}

void StatusItem::paint()
{
    if (m_image.isNull())
        return;
    m_isPaintedForDarkPanel = isPanelDark();
    const auto same = std::ranges::find_if(m_painted, [this](const PaintedIcon& painted) {
        return painted.isForDarkPanel == m_isPaintedForDarkPanel && painted.image == m_image;
    });
    if (same != m_painted.end()) {
        std::rotate(m_painted.begin(), same, same + 1);
    } else {
        QIcon icon;
        for (const int side : {16, 22, 32, 48, 64})
            icon.addPixmap(panelPixmap(m_image, side, m_isPaintedForDarkPanel));
        m_painted.insert(m_painted.begin(), {m_image, m_isPaintedForDarkPanel, icon});
        // Active and inactive, on a light and a dark panel.
        constexpr std::size_t keptIcons = 4;
        if (m_painted.size() > keptIcons)
            m_painted.pop_back();
    }
    m_icon.setIcon(m_painted.front().icon);
}

} // namespace platform
