/*
 * Checks how long decoded covers stay in the shared cache: a visible library holds them, hiding it
 * lets them go, and a purge clears them only when no library is showing.
 */
#include "Dovan/arcade/library/DovanArcadeArtwork.h"

#include <gtest/gtest.h>

using namespace dovan;

namespace {

TEST(ArcadeArtwork, IsKeptWhileALibraryShowsItAndPurgedOnlyWhenNoneDoes)
{
    auto& cache = DovanArcadeArtwork::cache();
    QWidget library;
    new DovanArcadeArtworkLifetime(&library);
    library.show();
    const auto artwork = DovanArcadeArtwork::artwork(ArcadeGame::coffeeCatch, {});
    ASSERT_TRUE(artwork);
    EXPECT_LE(std::max(artwork->cover.width(), artwork->cover.height()), 1024);
    // A cover 1024 high has a reflection of 256.
    EXPECT_EQ(artwork->reflection.height(), artwork->cover.height() / 4);

    cache.purgeIfUnused();
    EXPECT_FALSE(cache.isEmpty()) << "memory pressure leaves what is on screen alone";
    // Hiding is enough by itself; no purge is asked for here.
    library.hide();
    EXPECT_TRUE(cache.isEmpty());

    // With no library visible there is no hiding to empty the cache, so the purge has to do it.
    DovanArcadeArtwork::artwork(ArcadeGame::distribution, {});
    cache.purgeIfUnused();
    EXPECT_TRUE(cache.isEmpty()) << "what was decoded with nothing showing it";
}

} // namespace
