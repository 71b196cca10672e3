// Dovan's icon in the panel. Without a tray it is simply not shown.
#pragma once

#include <QImage>
#include <QSystemTrayIcon>

#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace platform {

class StatusItem : public QObject {
    Q_OBJECT

public:
    StatusItem();
    ~StatusItem() override;

    /// Only the image's shape counts: it is tinted to stand out against the panel.
    void setImage(const QImage& image);
    void setToolTip(const QString& text) { m_icon.setToolTip(text); }
    QString toolTip() const { return m_icon.toolTip(); }
    /// Some desktops show no icon that lacks a menu. Only there, these become its menu.
    void setFallbackActions(const QList<QAction*>& actions);

    /// In screen coordinates; empty where the panel does not tell.
    QRect geometry() const { return m_icon.geometry(); }

signals:
    /// The button is Qt::NoButton when the panel does not say how the item was activated.
    void clicked(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isPanelDark() const;
    void paint();

    std::unique_ptr<QMenu> m_fallbackMenu;
    QSystemTrayIcon m_icon;
    QImage m_image;
    bool m_isPaintedForDarkPanel = false;
    struct PaintedIcon {
        QImage image;
        bool isForDarkPanel = false;
        QIcon icon;
    };
    /// The icons painted last, newest first. Showing one of them again hands the tray the very same icon, whose
    /// scaled pixmaps Qt has cached already; a new one for each change would fill that cache with copies.
    std::vector<PaintedIcon> m_painted;
};

} // namespace platform
