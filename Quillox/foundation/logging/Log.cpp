/*
 * Holds the single definition of the category that the header declares.
 */
#include "Quillox/foundation/logging/Log.h"

namespace quillox {

Q_LOGGING_CATEGORY(toolkitLog, "dev.brenvale.Quillox")

} // namespace quillox
