/*
 * Checks the label colour picked for the lit disc by running a table of accents and themes through
 * the picker and comparing each answer with black or white.
 */
#include "Dovan/settings/deep/DeepAwakeToggle.h"

#include <gtest/gtest.h>

namespace {

TEST(DeepDial, LabelsTheLitDiscInWhicheverOfBlackAndWhiteStandsOutMore)
{
    const QColor lightPrimary(0x1c, 0x1d, 0x22);
    const QColor lightWindow(0xf4, 0xf4, 0xf7);
    const QColor darkPrimary(0xf3, 0xf3, 0xf6);
    const QColor darkWindow(0x1e, 0x1f, 0x24);
    // Pure blue on light expects white although the primary there is nearly black, so handing back
    // the primary would fail. In the last row an alpha of 60 out of 255 covers only about 24%.
    const std::tuple<const char*, QColor, QColor, QColor, QColor> cases[] = {
        {"yellow", QColor(255, 204, 0), lightPrimary, lightWindow, Qt::black},
        {"pure blue on light", QColor(0, 0, 255), lightPrimary, lightWindow, Qt::white},
        {"pure blue on dark", QColor(0, 0, 255), darkPrimary, darkWindow, Qt::white},
        {"graphite", QColor(0x8e, 0x8e, 0x93), lightPrimary, lightWindow, Qt::black},
        {"deep red", QColor(0xb0, 0x10, 0x10), darkPrimary, darkWindow, Qt::white},
        // A faint accent lets the pale window show through, which black reads better on.
        {"faint blue", QColor(0, 0, 255, 60), lightPrimary, lightWindow, Qt::black},
    };
    for (const auto& [name, accent, primary, window, label] : cases)
        EXPECT_EQ(dovan::dialLabelColor(accent, primary, window), label) << name;
}

} // namespace
