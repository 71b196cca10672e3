/*
 * Tests the arithmetic of a fan of cards and the header built from it. The model tests need no
 * widgets: they give the model a size, feed it drag locations and travels, and read back
 * positions, stacking orders, offsets and the lifted card. The overlay tests lay out portals of a
 * given size inside a scrolled area, then wait until the header drawn over the host has taken the
 * right portal's place, on screen or in the focus order.
 */
#include "Quillox/settings/fan/AppFannedSettingsHeader.h"

#include "Quillox/foundation/Views.h"
#include "tests/support/Waiting.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace quillox;

namespace {

// The container is exactly as wide as the spread-out fan. The size matters because a model without
// one finds no card under a point.
AppFannedStackModel measured(int count, AppFannedStackConfiguration configuration = {})
{
    AppFannedStackModel model(count, configuration);
    model.setContainerSize({configuration.itemSize.width() + configuration.horizontalSpread * (count - 1),
                            configuration.itemSize.height()});
    return model;
}

std::vector<int> displayPositions(const AppFannedStackModel& model)
{
    std::vector<int> result;
    for (int index = 0; index < model.count(); ++index)
        result.push_back(model.displayPosition(index));
    return result;
}

TEST(FannedStack, TheSelectedCardTakesTheMiddleAndTheTop)
{
    auto three = measured(3);
    // Without a selection the expected order is the number of cards less the distance from the
    // middle: 3 − 1 = 2 at the edge, 3 − 0 = 3 in the centre, and 4 − 1.5 = 2.5 at the edge of
    // four. A selected card lies above them all, here at 3 + 1 = 4.
    EXPECT_EQ(three.stackingOrder(0), 2);
    EXPECT_EQ(three.stackingOrder(1), 3);
    EXPECT_EQ(three.frontIndex(), 1);
    three.select(0);
    EXPECT_EQ(displayPositions(three), std::vector({1, 0, 2}));
    EXPECT_EQ(three.stackingOrder(0), 4);
    EXPECT_EQ(three.cardsBelow(0), 2);
    EXPECT_EQ(three.frontIndex(), 0);
    // Of two in the middle, the later is drawn above.
    EXPECT_EQ(measured(2).frontIndex(), 1);
    EXPECT_EQ(measured(0).frontIndex(), std::nullopt);

    auto four = measured(4);
    EXPECT_EQ(four.stackingOrder(0), 2.5);
    EXPECT_EQ(four.stackingOrder(1), 3.5);
    four.select(3);
    // The selected card is put into position 1 and the cards from there on move up by one; it does
    // not trade places with a middle card.
    EXPECT_EQ(displayPositions(four), std::vector({0, 2, 3, 1}));

    auto plain = measured(3, {.keepsSelectedOnTop = false});
    plain.select(0);
    plain.dragEnded({10, 10}, {});
    EXPECT_EQ(plain.liftedIndex(), std::nullopt);
}

TEST(FannedStack, ADraggedCardAndTheFanFollowAtAFractionAndTilt)
{
    auto model = measured(3);
    const QPointF onLeftCard(60, 45);
    model.dragChanged(onLeftCard, {2, 0});
    // Travel counts from the first change: 102 − 2 = 100, of which the card follows 20 and the
    // whole fan 12.
    model.dragChanged(onLeftCard, {102, 0});
    EXPECT_EQ(model.activeDragIndex(), 0);
    EXPECT_EQ(model.liftedIndex(), 0) << "dragging selects";
    EXPECT_EQ(model.dragOffset(0), QPointF(20, 0));
    EXPECT_EQ(model.stackDragOffset(), QPointF(12, 0));
    EXPECT_DOUBLE_EQ(AppFannedStackModel::cardTilt(model.dragOffset(0), false).y, 4);
    EXPECT_DOUBLE_EQ(AppFannedStackModel::stackTilt(model.stackDragOffset(), false).y, 0.6);
    // The flag switches tilting off, even at an offset of 60.
    EXPECT_EQ(AppFannedStackModel::cardTilt({60, 0}, true), AppFannedStackModel::Tilt{});

    model.dragEnded(onLeftCard, {102, 0});
    EXPECT_EQ(model.dragOffset(0), QPointF());
    EXPECT_EQ(model.stackDragOffset(), QPointF());
    EXPECT_EQ(model.liftedIndex(), 0);
}

TEST(FannedStack, OnlyAShortReleaseIsATap)
{
    const QPointF onRightCard(170, 45);
    // A travel of (3, 3) is about 4.2 long and still a tap; one of 6 is not.
    for (const auto& [travel, lifted] : {std::pair{QPointF(3, 3), std::optional(2)}, {QPointF(6, 0), std::nullopt}}) {
        auto model = measured(3, {.isDraggable = true});
        AppFannedStackModel unmeasured(3, {});
        unmeasured.dragEnded(onRightCard, travel);
        EXPECT_EQ(unmeasured.liftedIndex(), std::nullopt);
        // A card already picked by the press is the one tapped, wherever the release is.
        model.dragEnded(onRightCard, travel);
        EXPECT_EQ(model.liftedIndex(), lifted) << travel.x();
    }
    auto still = measured(3, {.isDraggable = false});
    still.dragChanged({60, 45}, {50, 0});
    // With dragging off, even a release without travel picks nothing.
    still.dragEnded({60, 45}, {});
    EXPECT_EQ(still.dragOffset(0), QPointF());
    EXPECT_EQ(still.liftedIndex(), std::nullopt);
    still.select(1);
    EXPECT_EQ(still.liftedIndex(), 1) << "the accessibility action still selects";
}

TEST(FannedStack, AChangeOfNumberClearsTheSelection)
{
    auto model = measured(3);
    model.select(2);
    // Setting the same number again is no change and keeps the selection. With two cards, index 2
    // would be out of range.
    model.setItemCount(3);
    EXPECT_EQ(model.liftedIndex(), 2);
    model.setItemCount(2);
    EXPECT_EQ(model.liftedIndex(), std::nullopt);
    EXPECT_EQ(AppFannedStackModel(0, {}).cardIndex({0, 0}), std::nullopt);
}

TEST(FannedHeader, ScalesTheFanFromTheTokens)
{
    const auto& tokens = QuilloxDesignTokens::standard;
    // The expected measures below carry this factor of about 0.7857: 150 × 120 gives 117.86 ×
    // 94.29, 70 gives 55 and 8 gives 6.29.
    EXPECT_DOUBLE_EQ(AppFannedSettingsHeader::fanScale(tokens), 66.0 / 84);
    const auto fan = AppFannedSettingsHeader::fanConfiguration(tokens);
    EXPECT_NEAR(fan.itemSize.width(), 117.857142857, 1e-6);
    EXPECT_NEAR(fan.itemSize.height(), 94.285714285, 1e-6);
    EXPECT_NEAR(fan.horizontalSpread, 55, 1e-9);
    EXPECT_NEAR(fan.contentInsets.bottom(), 6.285714285, 1e-6);
    EXPECT_DOUBLE_EQ(AppFannedVisionDepthLayout(tokens).headerOffset, 68);

    int taps = 0;
    AppFannedSettingsHeader header({}, tokens, {.text = "See more"}, [&] { ++taps; });
    EXPECT_EQ(header.captionButton()->objectName(), "quillox.fannedHeader.caption");
    header.captionButton()->click();
    EXPECT_EQ(taps, 1);
}

TEST(FannedHeaderOverlay, DrawsTheHeaderAtTheLastPortalOnly)
{
    QWidget host;
    auto* first = new AppFannedSettingsHeaderPortal({100, 40});
    auto* second = new AppFannedSettingsHeaderPortal({120, 50});
    auto* scroll = new ScrollView(Column{0, {new Text("Above"), first, new Text("Between"), second}});
    Column{0, {scroll}}.attachTo(&host);
    host.resize(300, 400);
    // The factory returns a widget without a parent, and the overlay puts it under the host.
    appFannedSettingsHeaderOverlay(&host, [] {
        auto* header = new QWidget;
        header->setObjectName("header");
        return header;
    });
    host.show();

    const auto headers = [&] { return host.findChildren<QWidget*>("header"); };
    const auto atSecondPortal = [&] { return QRect(second->mapTo(&host, QPoint()), QSize(120, 50)); };
    // The overlay follows the layout, which settles over a few turns of the event loop.
    EXPECT_TRUE(
        test::eventually([&] { return headers().size() == 1 && headers().first()->geometry() == atSecondPortal(); }));
    ASSERT_EQ(headers().size(), 1);
    EXPECT_EQ(headers().first()->geometry(), atSecondPortal());
    EXPECT_EQ(headers().first()->parentWidget(), &host) << "above the scrolled area, not clipped by it";

    // Deleting a widget takes it out of its parent, so the host does not delete it a second time.
    // Once no portal is left, the header has to go as well.
    delete first;
    delete second;
    EXPECT_TRUE(test::eventually([&] { return headers().isEmpty(); }));
}

TEST(FannedHeaderOverlay, ComesToTheKeyboardWhereItStandsRatherThanLast)
{
    QWidget host;
    auto* above = new QPushButton("Above");
    auto* portal = new AppFannedSettingsHeaderPortal({100, 40});
    auto* below = new QPushButton("Below");
    Column{0, {above, new ScrollView(Column{0, {portal, below}})}}.attachTo(&host);
    appFannedSettingsHeaderOverlay(&host, [] { return new QPushButton("Header"); });
    host.show();
    const auto stops = [&] {
        QStringList names;
        // The focus chain is a ring. Until the header exists the walk comes round to Above again,
        // which gives three names that do not match, and the check is repeated.
        for (QWidget* widget = above; names.size() < 3; widget = widget->nextInFocusChain()) {
            if (auto* button = qobject_cast<QPushButton*>(widget))
                names.append(button->text());
        }
        return names;
    };
    EXPECT_TRUE(test::eventually([&] {
        return stops() == QStringList{"Above", "Header", "Below"};
    })) << stops().join(' ').toStdString();
}

} // namespace
