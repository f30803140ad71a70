#include "platform/sdl/PictureArena.h"

#include <gtest/gtest.h>

namespace tornelo {
namespace {

// Room is taken lowest first in 16-pixel steps, given back room joins its
// free neighbours, and a request larger than any free run fails until
// enough is given back next to each other.
TEST(PictureArena, TakesLowestFitAndJoinsWhatIsGivenBack) {
    PictureArena room(1000, 4);  // 992 pixels: whole steps only
    EXPECT_EQ(room.Size(), 992u);
    const long a = room.Take(100), b = room.Take(16), c = room.Take(300), d = room.Take(1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 112);
    EXPECT_EQ(c, 128);
    EXPECT_EQ(d, 432);
    EXPECT_EQ(room.Used(), 448u);
    EXPECT_EQ(room.Take(600), -1);  // 544 left
    room.GiveBack(b, 16);
    EXPECT_EQ(room.Take(10), b);  // the lowest run that fits
    room.GiveBack(b, 10);
    room.GiveBack(c, 300);  // joins the run before it
    EXPECT_EQ(room.Take(316), b);
    room.GiveBack(b, 316);
    room.GiveBack(d, 1);  // joins both neighbours, up to the end
    room.GiveBack(a, 100);
    EXPECT_EQ(room.Used(), 0u);
    EXPECT_EQ(room.Take(992), 0);  // one run again
    EXPECT_EQ(room.Take(1), -1);
}

}  // namespace
}  // namespace tornelo
