/*
 * Lays out the same three items, with gaps of 8 between items and 6 between lines, at several
 * widths and compares the frames and the total size.
 */
#include "Quillox/catalog/apps/AppInfoActionFlowLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(ActionFlowLayout, BreaksLinesAtTheWidthAndMirrorsThem)
{
    struct Case {
        const char* what;
        std::optional<int> width;
        bool isRightToLeft;
        QList<QRect> frames;
        QSize size;
    };
    // At 108 the first two fit exactly, 50 + 8 + 50, and the third starts a line at 30 + 6 = 36.
    // Mirroring at 120 puts the first at 120 - 0 - 50 = 70. An item wider than the line is
    // narrowed to it, and a negative width counts as 0.
    const Case cases[]{
        {"unbounded", {}, false, {{0, 0, 50, 20}, {58, 0, 50, 30}, {116, 0, 60, 10}}, {176, 30}},
        {"an exact fit", 108, false, {{0, 0, 50, 20}, {58, 0, 50, 30}, {0, 36, 60, 10}}, {108, 46}},
        {"mirrored", 120, true, {{70, 0, 50, 20}, {12, 0, 50, 30}, {60, 36, 60, 10}}, {120, 46}},
        {"too narrow", 55, false, {{0, 0, 50, 20}, {0, 26, 50, 30}, {0, 62, 55, 10}}, {55, 72}},
        {"negative", -5, false, {{0, 0, 0, 20}, {0, 0, 0, 30}, {0, 0, 0, 10}}, {0, 30}},
    };
    const quillox::AppInfoActionFlowLayout layout(8, 6);
    for (const auto& each : cases) {
        const auto arranged = layout.arrange({{50, 20}, {50, 30}, {60, 10}}, each.width, each.isRightToLeft);
        EXPECT_EQ(arranged.frames, each.frames) << each.what;
        EXPECT_EQ(arranged.size, each.size) << each.what;
    }
    EXPECT_EQ(layout.arrange({}, 100, false).size, QSize(0, 0));
}

} // namespace
