// The toolkit's logging category.
#pragma once

#include <QLoggingCategory>

namespace quillox {

Q_DECLARE_LOGGING_CATEGORY(toolkitLog)

} // namespace quillox
