// Dovan's icon as an item that the panel's notifier host draws, told about clicks with their place on the screen.
#pragma once

#include "Platform/tray/MenuExport.h"

#include <QCoroTask>
#include <QDBusVirtualObject>
#include <QImage>
#include <QPoint>

#include <memory>

namespace platform {

class NotifierItem final : public QDBusVirtualObject {
    Q_OBJECT

public:
    static constexpr auto path = "/StatusNotifierItem";

    /// With actions, the item offers them as its menu; without, the panel passes every click on.
    explicit NotifierItem(const QList<QAction*>& menuActions);
    ~NotifierItem() override;

    /// The watcher's answer, which says whether it has taken the item. The item may be gone by then.
    QCoro::Task<QDBusMessage> registerWithWatcher();

    /// `name` names an installed icon that hosts may draw instead, found among the system's icons or Dovan's own.
    void setIcon(const QList<QImage>& sizes, const QString& name = {});
    void setToolTip(const QString& text);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

signals:
    /// `position` is where the panel says the click was, and null where it does not say.
    void clicked(Qt::MouseButton button, QPoint position);
    /// The panel is opening the item's menu.
    void menuAboutToShow();

private:
    QVariantMap properties() const;
    void announce(const char* signal);

    QString m_serviceName;
    std::unique_ptr<MenuExport> m_menu;
    QList<QImage> m_icon;
    QString m_iconName;
    QString m_toolTip;
};

} // namespace platform
