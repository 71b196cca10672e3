// Follows the desktop's appearance settings through the settings portal.
#pragma once

#include "Platform/appearance/Appearance.h"

#include <QCoroTask>
#include <QObject>

namespace platform {

class DesktopAppearance : public QObject {
    Q_OBJECT

public:
    /// Waits briefly for a portal that is running, so that the first view does not open in the wrong colours.
    /// Make it when that view is needed rather than at launch, and before changing the application's palette.
    explicit DesktopAppearance(QObject* parent = nullptr);

    /// The desktop's settings with DOVAN_APPEARANCE laid over them (see applyOverrides).
    Appearance current() const;

signals:
    void changed();

private:
    QCoro::Task<> readWhenPortalAnswers();

    Appearance m_withoutPortal;
    QVariantMap m_settings;
};

} // namespace platform
