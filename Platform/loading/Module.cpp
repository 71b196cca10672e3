#include "Platform/loading/Module.h"

#include "Platform/resources/Layout.h"
#include "Platform/resources/Resources.h"

#include <QLibrary>
#include <QLoggingCategory>

namespace platform {
namespace {
Q_LOGGING_CATEGORY(logModules, "dovan.modules")
}

void* detail::createFromModule(const QString& name)
{
    QLibrary library(installationPrefix() + '/' + moduleFolder + '/' + name + ".so");
    const auto create = reinterpret_cast<void* (*)()>(library.resolve("dovanCreateModule"));
    if (!create) {
        qCWarning(logModules).noquote() << library.errorString();
        return nullptr;
    }
    return create();
}

} // namespace platform
