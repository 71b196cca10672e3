#include "Quillox/settings/icons/AppIconController.h"

#include <QPointer>

namespace quillox {

AppIconController::AppIconController(QList<AppIconOption> options, AppIconClient client, QString primaryOptionID)
    : m_options(std::move(options))
    , m_client(std::move(client))
    , m_primaryOptionID(std::move(primaryOptionID))
{
    refresh();
}

void AppIconController::refresh()
{
    if (m_pendingOptionID)
        return;
    m_selectedIconName = m_client.alternateIconName();
    m_supportsAlternateIcons = m_client.supportsAlternateIcons();
    emit changed();
}

QCoro::Task<bool> AppIconController::applyIcon(AlternateIconName name, QString optionID)
{
    m_pendingOptionID = optionID;
    m_showsError = false;
    emit changed();

    const QPointer self(this);
    const bool succeeded = co_await m_client.setAlternateIconName(name);
    if (!self)
        co_return false;
    if (!succeeded)
        m_showsError = true;
    m_pendingOptionID.reset();
    refresh();
    co_return succeeded&& m_selectedIconName == name;
}

} // namespace quillox
