#include "Dovan/about/CompanionFanArtwork.h"

#include "tests/support/Waiting.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace dovan;
using namespace quillox::AppFannedStackLayout;

namespace {

TEST(FannedStack, TheChosenCardTakesTheMiddleAndTheTop)
{
    const auto slotsOf = [](int count, std::optional<int> lifted) {
        QList<int> result;
        for (int index = 0; index < count; ++index)
            result.append(displayPosition(index, count, lifted, true));
        return result;
    };
    EXPECT_EQ(slotsOf(3, {}), (QList<int>{0, 1, 2}));
    EXPECT_EQ(slotsOf(3, 0), (QList<int>{1, 0, 2}));
    EXPECT_EQ(slotsOf(4, 3), (QList<int>{0, 2, 3, 1}));
    EXPECT_EQ(displayPosition(0, 3, 0, false), 0);

    EXPECT_EQ(stackingOrder(0, 3, 0, true), 4);
    EXPECT_EQ(stackingOrder(1, 3, 0, true), 2);
    EXPECT_EQ(stackingOrder(1, 3, {}, true), 3);
    EXPECT_EQ(stackingOrder(0, 4, {}, true), 2.5);

    EXPECT_FALSE(cardIndex({10, 10}, {}, 3, 54, {}, true)) << "before the fan has a size";
    EXPECT_EQ(cardIndex({0, 57}, {189, 114}, 3, 54, {}, true), 0);
    EXPECT_EQ(cardIndex({94.5, 57}, {189, 114}, 3, 54, {}, true), 1);

    // 100 points of pointer movement move the card 20 and tilt it 4 degrees; with reduced motion nothing tilts.
    EXPECT_NEAR(cardTilt(QPointF(100, 0) * cardFollowing, false).y(), 4, 1e-9);
    EXPECT_NEAR(stackTilt(QPointF(100, 0) * stackFollowing, false).y(), 0.6, 1e-9);
    EXPECT_EQ(cardTilt({60, 60}, true), QPointF());
}

TEST(AboutFan, MeasuresFromTheTokensAndDragsAChosenCardToTheTop)
{
    const DovanFanMetrics metrics(quillox::QuilloxDesignTokens::standard);
    EXPECT_EQ(metrics.frameSize, QSizeF(213, 132));
    EXPECT_EQ(metrics.playingCardSize, QSizeF(108, 152));
    EXPECT_EQ(metrics.compactPlayingCardSize, QSizeF(108, 132));
    EXPECT_EQ(metrics.leafSide, 156);
    EXPECT_EQ(metrics.coffeeSide, 152);

    DovanMacAboutFan fan(quillox::QuilloxDesignTokens::standard);
    fan.show();
    QStringList labels;
    for (const auto* face : fan.findChildren<QWidget*>())
        labels.append(face->accessibleName());
    EXPECT_EQ(labels, (QStringList{"Dovan playing card", "Dovan leaf", "Coffee cup"}));

    const QPoint coffee = fan.fanFrame().toRect().center() + QPoint(54, 0);
    QTest::mousePress(&fan, Qt::LeftButton, {}, coffee);
    QTest::mouseMove(&fan, coffee + QPoint(60, 20));
    EXPECT_EQ(fan.selectedIndex(), 2) << "dragging a card chooses it";
    QTest::mouseRelease(&fan, Qt::LeftButton, {}, coffee + QPoint(60, 20));

    const QPoint left = fan.fanFrame().toRect().center() - QPoint(54, 0);
    QTest::mouseClick(&fan, Qt::LeftButton, {}, left);
    EXPECT_EQ(fan.selectedIndex(), 0);

    const QImage picture = fan.grab().toImage();
    const QColor middle = picture.pixelColor(picture.rect().center());
    EXPECT_GT(middle.alpha(), 0) << "the cards are painted";
}

} // namespace
