#include "Platform/tray/StatusItem.h"

#include "Platform/appearance/Compositor.h"
#include "Platform/bus/BusObject.h"
#include "Platform/tray/NotifierItem.h"

#include <QApplication>
#include <QCursor>
#include <QDBusArgument>
#include <QLoggingCategory>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>

namespace platform {
namespace {

Q_LOGGING_CATEGORY(logTray, "dovan.tray")

constexpr int usualIconSide = 24;
/// How long the watcher may take to answer before it is taken to hang, and when it is asked again then.
constexpr std::chrono::milliseconds watcherPatience{500};
constexpr std::chrono::seconds watcherRetry{5};
constexpr std::array iconSides{16, 22, 32, 48, 64};

BusObject watcher()
{
    return {Bus::session, "org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher"};
}

BusObject watcherProperties()
{
    auto properties = watcher();
    properties.interface = propertiesInterface;
    return properties;
}

QImage filled(QImage shape, const QColor& color)
{
    QPainter painter(&shape);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), color);
    painter.end();
    return shape;
}

/// A rim of the opposite shade keeps the glyph legible where the panel's colour was guessed wrongly: faint where the
/// panel was seen, stronger where its colour is only a guess.
QImage panelPicture(const QImage& image, int side, StatusItem::PanelLook look)
{
    const bool isPanelDark = look.isDark;
    const int rim = std::max(1, side / 24);
    auto shape =
        image.scaled(QSize(side, side).shrunkBy({rim, rim, rim, rim}), Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    shape.setDevicePixelRatio(1);
    const QColor light(0xf4, 0xf4, 0xf5);
    const QColor dark(0x24, 0x24, 0x28);
    const QPoint origin((side - shape.width()) / 2, (side - shape.height()) / 2);

    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setOpacity(look.isSeen ? 0.25 : 0.6);
    const auto halo = filled(shape, isPanelDark ? dark : light);
    for (const QPoint offset : {QPoint(rim, 0), QPoint(-rim, 0), QPoint(0, rim), QPoint(0, -rim)})
        painter.drawImage(origin + offset, halo);
    painter.setOpacity(1);
    painter.drawImage(origin, filled(shape, isPanelDark ? light : dark));
    return picture;
}

/// An icon's place in the panel, from a point within it.
QRect iconAround(QPoint position)
{
    return {position - QPoint(usualIconSide, usualIconSide) / 2, QSize(usualIconSide, usualIconSide)};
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
    const auto reconsider = [this] { QTimer::singleShot(0, this, [this] { chooseHost(); }); };
    watcher().onOwnerChanged(this, [reconsider](bool) { reconsider(); });
    watcher().onSignal("StatusNotifierHostRegistered", this, [this, reconsider](const QVariantList&) {
        if (!m_notifierItem)
            reconsider();
    });
    m_watcherRetry.setSingleShot(true);
    m_watcherRetry.callOnTimeout(this, [this] { chooseHost(); });
    qApp->installEventFilter(this);
}

StatusItem::~StatusItem() = default;

void StatusItem::setImage(const QImage& image, const QString& themeIconName)
{
    const bool isFirst = m_image.isNull();
    m_image = image;
    m_iconName = themeIconName;
    if (isFirst)
        chooseHost();
    else
        paint();
}

void StatusItem::setToolTip(const QString& text)
{
    m_toolTip = text;
    if (m_trayIcon)
        m_trayIcon->setToolTip(text);
    if (m_notifierItem)
        m_notifierItem->setToolTip(text);
}

void StatusItem::setMenuActions(const QList<QAction*>& actions)
{
    m_menuActions = actions;
}

QRect StatusItem::geometry() const
{
    const QRect icon = m_trayIcon ? m_trayIcon->geometry() : QRect();
    return icon.isEmpty() ? m_lastClickPlace : icon;
}

bool StatusItem::isUnanswered(const QDBusMessage& reply)
{
    const auto error = QDBusError(reply).type();
    if (error != QDBusError::NoReply && error != QDBusError::Timeout && error != QDBusError::TimedOut)
        return false;
    // Qt's own system tray would ask the hung watcher too, and wait for it here: Dovan asks again later instead.
    qCWarning(logTray).nospace() << "The notifier watcher does not answer; asking again in " << watcherRetry.count()
                                 << " s";
    m_watcherRetry.start(watcherRetry);
    return true;
}

QCoro::Task<> StatusItem::chooseHost()
{
    if (m_image.isNull())
        co_return;
    const QPointer self(this);
    const auto choice = ++m_choices;
    const auto host = TrayHost::current();
    // A watcher without a host shows nothing, so the system tray is better then.
    bool hasNotifierHost = false;
    if (watcher().isPresent()) {
        const QVariantList arguments{watcher().interface};
        const QDBusMessage reply = co_await watcherProperties().call("GetAll", arguments, watcherPatience);
        if (!self || choice != m_choices || isUnanswered(reply))
            co_return;
        hasNotifierHost =
            qdbus_cast<QVariantMap>(reply.arguments().value(0)).value("IsStatusNotifierHostRegistered").toBool();
    }
    m_host = host;
    if (!hasNotifierHost) {
        // Whoever holds the watcher's name does not draw the tray, then.
        m_host.program.clear();
        showInSystemTray();
        co_return;
    }

    showInNotifierHost(host);
    const QDBusMessage registration = co_await m_notifierItem->registerWithWatcher();
    if (!self || choice != m_choices || isUnanswered(registration))
        co_return;
    if (!succeeded(registration)) {
        qCWarning(logTray) << "The notifier watcher refused the item; showing it in the system tray instead.";
        showInSystemTray();
        co_return;
    }
    qCInfo(logTray).nospace() << "Shown by the notifier host of " << (host.program.isEmpty() ? "?" : host.program)
                              << (host.showsOnlyMenus() ? ", with a menu" : ", without a menu");
    m_trayIcon.reset();
}

void StatusItem::showInNotifierHost(const TrayHost& host)
{
    // The new item takes the old one's name and objects.
    m_notifierItem.reset();
    const bool hasMenu = host.showsOnlyMenus();
    m_notifierItem = std::make_unique<NotifierItem>(hasMenu ? m_menuActions : QList<QAction*>());
    connect(m_notifierItem.get(), &NotifierItem::clicked, this,
            [this, sendsPlace = host.sendsClickPlace()](Qt::MouseButton button, QPoint position) {
                if (!sendsPlace)
                    position = {};
                // Now the panel can be looked at, rather than its colour guessed.
                if (!position.isNull() && std::exchange(m_lastClickPlace, iconAround(position)).isEmpty()
                    && panelLook() != m_paintedFor)
                    paint();
                emit clicked(button, QGuiApplication::queryKeyboardModifiers(),
                             position.isNull() ? QRect() : m_lastClickPlace);
            });
    // The panel opens the menu where the icon was clicked, and says nothing of that place: but the pointer is on the
    // icon then, wherever it goes to pick an entry.
    connect(m_notifierItem.get(), &NotifierItem::menuAboutToShow, this, [this] {
        if (canGrabInputAnywhere())
            m_lastClickPlace = iconAround(QCursor::pos());
    });
    m_notifierItem->setToolTip(m_toolTip);
    paint();
}

void StatusItem::showInSystemTray()
{
    m_notifierItem.reset();
    m_lastClickPlace = {};
    if (m_trayIcon)
        return;
    // The system tray passes every click on, so it gets no menu: a right click would open it and act as well.
    m_trayIcon = std::make_unique<QSystemTrayIcon>();
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        emit clicked(buttonFor(reason), QGuiApplication::queryKeyboardModifiers(), m_trayIcon->geometry());
    });
    m_trayIcon->setToolTip(m_toolTip);
    paint();
    m_trayIcon->show();
    qCInfo(logTray) << "Shown in the system tray";
}

bool StatusItem::eventFilter(QObject* watched, QEvent* event)
{
    const bool wasEmbedded = event->type() == QEvent::Resize && watched->inherits("QSystemTrayIconSys");
    if (wasEmbedded || (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)) {
        constexpr std::chrono::milliseconds untilPanelHasDrawn(250);
        QTimer::singleShot(untilPanelHasDrawn, this, [this] {
            if (panelLook() != m_paintedFor)
                paint();
        });
    }
    return false;
}

StatusItem::PanelLook StatusItem::panelLook() const
{
    // A tray that says where the icon is can be looked at. The others follow the colour scheme, but for those whose
    // own look is dark.
    const auto place = geometry();
    if (auto* screen = QGuiApplication::screenAt(place.center()); screen && !place.isEmpty()) {
        const auto corner = place.topLeft() - screen->geometry().topLeft();
        if (const auto sample = screen->grabWindow(0, corner.x(), corner.y(), 1, 1).toImage(); !sample.isNull())
            return {.isDark = sample.pixelColor(0, 0).lightnessF() < 0.5F, .isSeen = true};
    }
    return {.isDark =
                m_host.isDarkByDefault() || QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5F,
            .isSeen = false};
}

void StatusItem::paint()
{
    if (m_image.isNull())
        return;
    m_paintedFor = panelLook();
    const PaintedIcon& painted = paintedIcon();
    if (m_notifierItem)
        m_notifierItem->setIcon(painted.pictures, m_host.coloursSymbolicIcons() ? m_iconName : QString());
    if (m_trayIcon)
        m_trayIcon->setIcon(painted.icon);
}

const StatusItem::PaintedIcon& StatusItem::paintedIcon()
{
    const auto same = std::ranges::find_if(m_painted, [this](const PaintedIcon& painted) {
        return painted.look == m_paintedFor && painted.image == m_image;
    });
    if (same != m_painted.end()) {
        std::rotate(m_painted.begin(), same, same + 1);
        return m_painted.front();
    }
    PaintedIcon painted{m_image, m_paintedFor, {}, {}};
    for (const int side : iconSides) {
        painted.pictures.append(panelPicture(m_image, side, m_paintedFor));
        painted.icon.addPixmap(QPixmap::fromImage(painted.pictures.constLast()));
    }
    m_painted.insert(m_painted.begin(), std::move(painted));
    // Active and inactive, on a light and a dark panel.
    constexpr std::size_t keptIcons = 4;
    if (m_painted.size() > keptIcons)
        m_painted.pop_back();
    return m_painted.front();
}

} // namespace platform
