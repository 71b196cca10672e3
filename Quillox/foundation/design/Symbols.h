// The drawings behind symbol names such as "gearshape", as listed in resources/symbols/table.txt.
#pragma once

#include <QStringList>

namespace quillox {

QStringList symbolNames();

/// The symbol as an SVG document in black. Empty, and logged, for a name that the table lacks.
QByteArray symbolDrawing(const QString& name);

} // namespace quillox
