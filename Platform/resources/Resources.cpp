#include "Platform/resources/Resources.h"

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
    return QDir::cleanPath(executablePath() + "/../..");
}

QString resourcePath(const QString& relativePath)
{
    return installationPrefix() + "/share/dovan/" + relativePath;
}

} // namespace platform
