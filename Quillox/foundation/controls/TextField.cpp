/*
 * Sets up a line edit once, in its constructor; editing stays QLineEdit's own.
 */
#include "Quillox/foundation/controls/TextField.h"

#include "Quillox/foundation/design/Typography.h"

namespace quillox {

TextField::TextField(const QString& title)
{
    appTypography(this, TextStyle::body);
    setPlaceholderText(title);
    setAccessibleName(title);
}

} // namespace quillox
