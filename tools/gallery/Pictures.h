// Saves pages as pictures.
#pragma once

#include <QStringList>

namespace gallery {

struct PictureOptions {
    QString folder;
    /// Of "light" and "dark".
    QStringList schemes;
    QList<int> scales;
};

/// Writes NAME-SCHEME.png, or NAME-SCHEME@2x.png, and prints each path. False when a page is blank or unwritable.
bool savePictures(const QString& pageName, const PictureOptions& options);

} // namespace gallery
