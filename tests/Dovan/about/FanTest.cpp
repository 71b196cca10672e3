/*
 * Checks the sizes that the fan of cards derives from the design tokens, then sends mouse events
 * to a shown fan and asks its model which card is lifted. The steps share one fan, so each starts
 * from the card chosen before.
 */
#include "Dovan/about/CompanionFanArtwork.h"

#include "tests/support/Waiting.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace dovan;

namespace {

TEST(AboutFan, MeasuresFromTheTokensAndDragsAChosenCardToTheTop)
{
    const DovanFanMetrics metrics(quillox::QuilloxDesignTokens::standard);
    EXPECT_EQ(metrics.frameSize, QSizeF(213, 132));
    EXPECT_EQ(metrics.playingCardSize, QSizeF(108, 152));
    // The compact card keeps its width of 108 and is cut from 152 to the frame's height of 132.
    EXPECT_EQ(metrics.compactPlayingCardSize, QSizeF(108, 132));
    EXPECT_EQ(metrics.leafSide, 156);
    EXPECT_EQ(metrics.coffeeSide, 152);

    DovanMacAboutFan fan(quillox::QuilloxDesignTokens::standard);
    fan.show();
    EXPECT_EQ(fan.size(), QSize(213, 132));
    QStringList labels;
    for (const auto* card : fan.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        labels.append(card->accessibleName());
    EXPECT_EQ(labels, (QStringList{"Dovan playing card", "Dovan leaf", "Coffee cup"}));

    // The margins leave 189 by 114 with its center at (112, 68), so the cup is pressed at (166,
    // 68). The drag then ends at x 226, beyond the fan's width of 213.
    const QPoint coffee = QRect(QPoint(), fan.size()).marginsRemoved({18, 12, 6, 6}).center() + QPoint(54, 0);
    QTest::mousePress(&fan, Qt::LeftButton, {}, coffee);
    QTest::mouseMove(&fan, coffee + QPoint(60, 20));
    EXPECT_EQ(fan.model().liftedIndex(), 2) << "dragging a card chooses it";
    QTest::mouseRelease(&fan, Qt::LeftButton, {}, coffee + QPoint(60, 20));

    const QPoint left = QRect(QPoint(), fan.size()).marginsRemoved({18, 12, 6, 6}).center() - QPoint(54, 0);
    QTest::mouseClick(&fan, Qt::LeftButton, {}, left);
    // A plain click chooses a card too. Indexes follow the order of the labels above, so 0 is the
    // playing card and 2 the cup.
    EXPECT_EQ(fan.model().liftedIndex(), 0);

    const QImage picture = fan.grab().toImage();
    const QColor middle = picture.pixelColor(picture.rect().center());
    EXPECT_GT(middle.alpha(), 0) << "the cards are painted";
}

} // namespace
