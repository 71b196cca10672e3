// The logging category that the shell's parts share.
#pragma once

#include <QLoggingCategory>

namespace dovan {

inline const QLoggingCategory& logShell()
{
    static const QLoggingCategory category("dovan.shell");
    return category;
}

} // namespace dovan
