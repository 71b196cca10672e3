#include "Platform/instance/CommandApplication.h"

#include <QDBusObjectPath>
#include <QMetaType>

namespace platform {

CommandApplication::CommandApplication(int& argc, char** argv)
    : m_application(argc, argv)
{
    // The first type to be registered makes the table; any will do, before the first connection.
    QMetaType::fromType<QDBusObjectPath>().id();
}

} // namespace platform
