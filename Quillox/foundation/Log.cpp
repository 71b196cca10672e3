/*
 * Defines the category that the toolkit's log messages go under.
 */
#include "Quillox/foundation/Log.h"

namespace quillox {

Q_LOGGING_CATEGORY(toolkitLog, "dev.brenvale.Quillox")

} // namespace quillox
