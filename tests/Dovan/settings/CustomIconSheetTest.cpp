#include "Dovan/settings/style/CustomIconSetupSheet.h"

#include "Quillox/foundation/controls/Button.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <gtest/gtest.h>

using namespace dovan;

namespace {

QImage filled(QColor color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

quillox::Button* button(QWidget& sheet, const QString& title)
{
    for (auto* candidate : sheet.findChildren<quillox::Button*>()) {
        if (candidate->title() == title)
            return candidate;
    }
    return nullptr;
}

void drop(QWidget* slot, const QByteArray& bytes)
{
    QMimeData data;
    data.setData("image/png", bytes);
    QDragEnterEvent enter({4, 4}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(slot, &enter);
    QDropEvent dropped(QPointF(4, 4), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(slot, &dropped);
}

TEST(CustomIconSheet, StaysOpenWithItsImagesWhenThePairCannotBeStored)
{
    const CustomStatusIconPair stored{filled(Qt::red), filled(Qt::blue)};
    bool storeSucceeds = false;
    std::optional<CustomStatusIconPair> handedOver;
    CustomIconSetupSheet sheet(
        stored,
        [&](const CustomStatusIconPair& pair) {
            handedOver = pair;
            return storeSucceeds;
        },
        [] {});
    sheet.show();

    auto* slot = sheet.findChildren<IconSlotView*>().first();
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\x89PNG\r\n\x1a\n broken"), QByteArray(5000, 'x')})
        drop(slot, bytes);
    EXPECT_EQ(slot->image(), stored.inactive) << "a refused drop keeps the image";

    button(sheet, "Save")->click();
    ASSERT_TRUE(handedOver);
    EXPECT_EQ(handedOver->active, stored.active);
    EXPECT_TRUE(sheet.isVisible());
    auto* problem = sheet.findChild<quillox::Label*>();
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->isVisible());

    storeSucceeds = true;
    button(sheet, "Save")->click();
    EXPECT_FALSE(sheet.isVisible());
}

} // namespace
