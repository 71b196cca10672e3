// Finds the files that ship beside the program, in a build tree and in an installation alike.
#pragma once

#include <QString>

namespace platform {

/// The path of a file below share/dovan. It is not checked to exist.
QString resourcePath(const QString& relativePath);

/// The folder that holds bin/, lib/ and share/.
QString installationPrefix();

/// The running program's own file. Works before the application object exists.
QString executablePath();

} // namespace platform
