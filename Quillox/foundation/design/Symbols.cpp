/*
 * Looks up a symbol's name in a table that is read once, then loads its SVG file on each call and
 * adapts the text. The table gives an icon file and, optionally, a stroke width that makes the
 * drawing heavier.
 */
#include "Quillox/foundation/design/Symbols.h"

#include "Quillox/foundation/logging/Log.h"
#include "Quillox/foundation/text/QuilloxResources.h"

#include <QFile>
#include <QMap>

namespace quillox {
namespace {

struct Symbol {
    QString icon;
    QByteArray extraWeight;
};

QByteArray readSymbolFile(const QString& name)
{
    QFile file(QuilloxResources::path("symbols/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, Symbol> readTable()
{
    QMap<QString, Symbol> symbols;
    for (const auto& line : readSymbolFile("table.txt").split('\n')) {
        // Two columns are required and a missing third reads as empty. When a name occurs twice,
        // the later line wins.
        if (const auto fields = line.simplified().split(' '); fields.size() >= 2 && !line.startsWith('#'))
            symbols.insert(fields[0], {fields[1], fields.value(2)});
    }
    return symbols;
}

const QMap<QString, Symbol>& table()
{
    static const auto symbols = readTable();
    return symbols;
}

} // namespace

QStringList symbolNames()
{
    return table().keys();
}

QByteArray symbolDrawing(const QString& name)
{
    // An unknown name gives an empty entry, so no drawing is found and the warning below covers it
    // too.
    const Symbol symbol = table().value(name);
    QByteArray drawing = readSymbolFile(symbol.icon + ".svg");
    if (drawing.isEmpty())
        qCWarning(toolkitLog) << "There is no symbol named" << name;
    if (!symbol.extraWeight.isEmpty()) {
        // The icons touch their edges, so thicker strokes need a little more room.
        drawing.replace(R"(viewBox="0 0 16 16")",
                        R"(viewBox="-0.2 -0.2 16.4 16.4" stroke="#000" stroke-linejoin="round" stroke-width=")"
                            + symbol.extraWeight + '"');
    }
    // Tinting keeps only the opacity, so a plain black will do.
    return drawing.replace("currentColor", "#000");
}

} // namespace quillox
