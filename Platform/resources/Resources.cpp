#include "Platform/resources/Resources.h"

#include "Platform/resources/Layout.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString executablePath()
{
    static const QString path = QFileInfo("/proc/self/exe").symLinkTarget();
    return path;
}

QString installationPrefix()
{
    // Programs are in bin/, but for the application program, which is beside the modules.
    const auto folder = QFileInfo(executablePath()).path();
    return QDir::cleanPath(folder + (folder.endsWith(moduleFolder) ? "/../.." : "/.."));
}

QString resourcePath(const QString& relativePath)
{
    return installationPrefix() + "/share/dovan/" + relativePath;
}

} // namespace platform
