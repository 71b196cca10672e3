#include "Platform/desktop/WorkArea.h"

#include <gtest/gtest.h>

using platform::shownWorkspaceArea;

namespace {

TEST(WorkArea, IsTheAreaOfTheWorkspaceThatSwayShowsOnTheScreen)
{
    // Two screens side by side; on the left one, workspace 2 is shown below a bar 28 pixels high, and 1 is hidden.
    const QByteArray workspaces = R"([
        {"name": "1", "visible": false, "output": "DP-1", "rect": {"x": 0, "y": 0, "width": 1440, "height": 900}},
        {"name": "2", "visible": true, "output": "DP-1", "rect": {"x": 0, "y": 28, "width": 1440, "height": 872}},
        {"name": "3", "visible": true, "output": "DP-2", "rect": {"x": 1440, "y": 0, "width": 1920, "height": 1050}}
    ])";
    EXPECT_EQ(shownWorkspaceArea(workspaces, {0, 0, 1440, 900}), QRect(0, 28, 1440, 872));
    EXPECT_EQ(shownWorkspaceArea(workspaces, {1440, 0, 1920, 1080}), QRect(1440, 0, 1920, 1050));
    EXPECT_EQ(shownWorkspaceArea(workspaces, {0, 900, 1440, 900}), std::nullopt);
    // Without sway, or from one that does not answer.
    EXPECT_EQ(shownWorkspaceArea({}, {0, 0, 1440, 900}), std::nullopt);
    EXPECT_EQ(shownWorkspaceArea("[{\"visible\": true}]", {0, 0, 1440, 900}), std::nullopt);
}

} // namespace
