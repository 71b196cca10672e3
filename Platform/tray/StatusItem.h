// Dovan's icon in the panel: an item of the panel's notifier host where one runs, else an icon in its system tray.
// Without either it is simply not shown.
#pragma once

#include "Platform/tray/TrayHost.h"

#include <QCoroTask>
#include <QDBusMessage>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <memory>
#include <vector>

class QAction;
class QEvent;
class QSystemTrayIcon;

namespace platform {

class NotifierItem;

class StatusItem : public QObject {
    Q_OBJECT

public:
    StatusItem();
    ~StatusItem() override;

    /// Only the image's shape counts: it is tinted to stand out against the panel. `themeIconName` names an installed
    /// symbolic icon of the same shape, which is offered instead to hosts that draw it in the panel's own colours.
    void setImage(const QImage& image, const QString& themeIconName = {});
    void setToolTip(const QString& text);
    QString toolTip() const { return m_toolTip; }
    /// Hosts that pass no click on offer these as the icon's menu instead. Elsewhere there is no menu.
    void setMenuActions(const QList<QAction*>& actions);

    /// In screen coordinates: where the tray put the icon, else where the panel last said a click on it was, or where
    /// the pointer was as the panel opened its menu. Empty where none of them is known.
    QRect geometry() const;

    struct PanelLook {
        bool isDark = false;
        /// Looked at, rather than guessed.
        bool isSeen = false;
        bool operator==(const PanelLook&) const = default;
    };

signals:
    /// The button is Qt::NoButton when the panel does not say how the item was activated. `place` is where the
    /// click was, as a rectangle the size of an icon, or the icon itself; empty when the panel does not tell.
    void clicked(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QRect place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The notifier host where one is there, the system tray otherwise; asked again whenever the host changes.
    QCoro::Task<> chooseHost();
    /// Whether the watcher let the call time out, as one that hangs does; if so, it is asked again later.
    bool isUnanswered(const QDBusMessage& reply);
    /// Makes the item; it shows once the watcher has taken it.
    void showInNotifierHost(const TrayHost& host);
    void showInSystemTray();
    PanelLook panelLook() const;
    void paint();

    TrayHost m_host;
    /// Counts the choices, so that one whose answers come after a later one's is dropped.
    quint64 m_choices = 0;
    QTimer m_watcherRetry;
    std::unique_ptr<NotifierItem> m_notifierItem;
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
    QList<QAction*> m_menuActions;
    QImage m_image;
    QString m_iconName;
    QString m_toolTip;
    QRect m_lastClickPlace;
    PanelLook m_paintedFor;
    struct PaintedIcon {
        QImage image;
        PanelLook look;
        QList<QImage> pictures;
        QIcon icon;
    };
    /// The icon for the image, painted for the panel as it is now, or as it was painted last time.
    const PaintedIcon& paintedIcon();
    /// The icons painted last, newest first. Showing one of them again hands the tray the very same icon, whose
    /// scaled pixmaps Qt has cached already; a new one for each change would fill that cache with copies.
    std::vector<PaintedIcon> m_painted;
};

} // namespace platform
