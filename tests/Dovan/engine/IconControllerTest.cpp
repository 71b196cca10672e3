#include "Dovan/engine/icons/IconController.h"
#include "Platform/resources/Resources.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace dovan;

namespace {

TEST(IconController, NamesTheInstalledSymbolicIconOfEachStyleAndNoneForTheUsersOwnPair)
{
    const struct {
        qint64 iconIndex;
        const char* inactive;
        const char* active;
    } styles[] = {
        {0, "com.pellworth.Dovan-symbolic", "com.pellworth.Dovan-active-symbolic"},
        {1, "com.pellworth.Dovan-leaf-symbolic", "com.pellworth.Dovan-leaf-active-symbolic"},
        {2, "com.pellworth.Dovan-caffeine-symbolic", "com.pellworth.Dovan-caffeine-active-symbolic"},
        // Any other index is Dovan's own style, as its pictures are.
        {7, "com.pellworth.Dovan-symbolic", "com.pellworth.Dovan-active-symbolic"},
    };
    IconController icons;
    for (const auto& style : styles) {
        icons.setIconIndex(style.iconIndex);
        EXPECT_EQ(icons.iconName(false), style.inactive);
        EXPECT_EQ(icons.iconName(true), style.active);
        for (const bool isActive : {false, true}) {
            // Made by the build beside the pictures, where an installation has it too.
            const QString file = platform::installationPrefix() + "/share/icons/hicolor/scalable/status/"
                + icons.iconName(isActive) + ".svg";
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        }
    }

    QImage picture(16, 16, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    icons.setCustomPair(CustomStatusIconPair{picture, picture});
    EXPECT_TRUE(icons.iconName(false).isEmpty());
    EXPECT_TRUE(icons.iconName(true).isEmpty());
}

} // namespace
