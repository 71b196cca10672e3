// The toolkit's own texts and files, below share/dovan/quillox.
#pragma once

#include <QVariantList>

namespace quillox {

struct QuilloxResources {
    /// The text of a key in the user's language, from the StringTable files in strings/<language>/.
    static QString localized(const QString& key, const QVariantList& arguments = {});
    static QString localizedFormat(const QString& key, const QString& text, qint64 count);

    /// It is not checked to exist.
    static QString path(const QString& relativePath);
    /// The SVG or PNG file of that name in images/; empty when there is none.
    static QString imagePath(const QString& name);
};

} // namespace quillox
