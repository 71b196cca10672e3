/*
 * Feeds the same bytes to the icon reader as a file and as dragged data, and expects both ways to
 * agree on the size or on a refusal.
 */
#include "Dovan/settings/style/IconImageReading.h"

#include "Platform/files/Files.h"

#include <QBuffer>
#include <QMimeData>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray png(QSize size, QColor color = Qt::red)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

TEST(IconImageReading, RefusesWhatCannotBeAnIconAsFileAndAsDraggedData)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("icon.png");
    // An invalid QSize marks a refusal. The drawing keeps its 2:1 shape, 90000 by 45000 coming out
    // as 128 by 64. The 60000 by 60000 header would need about 10.8 GB at three bytes a pixel, so
    // it has to be turned down before memory is set aside.
    const std::tuple<const char*, QByteArray, QSize> cases[] = {
        {"ordinary", png({300, 40}), {300, 40}},
        {"drawing", R"(<svg viewBox="0 0 90000 45000"><circle r="40000"/></svg>)", {128, 64}},
        {"empty", {}, {}},
        {"text", "hello", {}},
        {"cut short", png({300, 40}).left(60), {}},
        {"enormous", png({dovan::largestIconImageSide + 1, 2}), {}},
        {"claims to be enormous", "P6 60000 60000 255\n...", {}},
        {"invisible", png({20, 20}, Qt::transparent), {}},
    };
    for (const auto& [name, bytes, size] : cases) {
        ASSERT_TRUE(platform::writeFileAtomically(path, bytes));
        QMimeData drag;
        drag.setData("image/png", bytes);
        for (const auto& image : {dovan::readIconImage(path), dovan::readIconImage(drag)})
            EXPECT_EQ(image ? image->size() : QSize(), size) << name;
    }

    // Opening a pipe to read normally waits for a writer, and none comes here, so a reader that
    // simply opened it would hang the test.
    const QString pipe = folder.filePath("pipe.png");
    ASSERT_EQ(mkfifo(qPrintable(pipe), S_IRWXU), 0);
    EXPECT_FALSE(dovan::readIconImage(pipe));
}

} // namespace
