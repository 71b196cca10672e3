// A flat menu of actions, offered on the session bus in the form that panels read an item's menu in.
#pragma once

#include <QAction>
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QPointer>

namespace platform {

class MenuExport final : public QDBusVirtualObject {
    Q_OBJECT

public:
    static constexpr auto path = "/MenuBar";

    /// The actions stay the caller's. A change to any of them is announced on the connection that offers the menu, so
    /// an open menu follows it.
    MenuExport(const QList<QAction*>& actions, const QDBusConnection& connection);
    ~MenuExport() override;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QVariantMap itemProperties(qsizetype index) const;
    QDBusMessage answer(const QDBusMessage& message);
    void announceLayout();
    /// Later, so that the panel has closed its menu before the action opens a window of its own.
    void trigger(int id);

    QList<QPointer<QAction>> m_actions;
    QDBusConnection m_connection;
    uint m_revision = 1;
};

} // namespace platform
