// The two-style providers: Presov, Trencin and Kosice.

#include <gtest/gtest.h>

#include "landmark_test_support.h"

namespace tornelo {
namespace {

using namespace testing_landmarks;

// ---------------------------------------------------------------- Presov

TEST(Presov, FourStoreysOfAStyleThenATransitionStorey) {
    Rig<Presov> r;
    // With twelve base parts the second style must draw from 6 up to 12, so its upper end has to
    // follow the list size.
    r.p.baseParts = r.art.Many("baseParts", 12);
    // First style; the fourth storey is clocks, remembered across the second style.
    r.random.Expect({{0, 5, 2}, {0, 5, 3}, {0, 8, 0}, {0, 5, 2}, {0, 5, 0}});
    r.Storey(5);
    r.Storey(5);
    r.Storey(2.0f);  // narrow storeys do not count
    r.Storey(5);
    EXPECT_EQ(r.Storey(5), Base(0));
    // The fifth wide storey takes no draw: it is fixed as part 3, switches the style and restarts
    // the count.
    EXPECT_EQ(r.Storey(5), Base(3));
    EXPECT_TRUE(r.p.isSwitchParts);
    EXPECT_EQ(r.p.basePartIndex, 0);
    EXPECT_TRUE(r.p.isClocks);

    r.random.Expect({{6, 12, 6}, {6, 12, 7}, {6, 12, 10}, {6, 12, 11}});
    EXPECT_EQ(r.Storey(5), Base(6));
    EXPECT_EQ(r.Storey(5), Base(7));
    EXPECT_EQ(r.Storey(5), Base(10));
    EXPECT_EQ(r.Storey(5), Base(11));
    // The way back is part 9, again without a draw, even though the list now ends at 11. The clock
    // memory belongs to the first style, so it survives these five storeys.
    EXPECT_EQ(r.Storey(5), Base(9));
    EXPECT_FALSE(r.p.isSwitchParts);
    EXPECT_TRUE(r.p.isClocks);

    // The remembered clocks refuse the 0. Position 0 of the list 1, 2, 3, 4, 5 is part 1, which
    // moves the memory to double windows.
    r.random.Expect({{0, 5, 0}, {0, 5, 0}});
    EXPECT_EQ(r.Storey(5), Base(1));
    EXPECT_FALSE(r.p.isClocks);
    EXPECT_TRUE(r.p.isDoubleWindows);
}

TEST(Presov, FirstStyleMemoryUsesItsListOrANarrowerRange) {
    struct Memory {
        bool Presov::*flag;
        std::vector<int> roomy;
        int tightHi;  // tight parts redraw in [2, tightHi)
    };
    const Memory memories[] = {
        {&Presov::isClocks, {1, 2, 3, 4, 5}, 5},
        {&Presov::isDoubleWindows, {0, 2, 3}, 4},
        {&Presov::isSimpleWindow, {0, 2, 3}, 4},
    };
    for (const Memory& m : memories) {
        for (size_t pos = 0; pos < m.roomy.size(); ++pos) {
            Rig<Presov> r;
            r.p.*m.flag = true;
            // The 4 is dropped and the second draw picks a list position. Above 3.6 the range is 5
            // after clocks and 3 after either kind of window.
            r.random.Expect({{0, 5, 4}, {0, static_cast<int>(m.roomy.size()), static_cast<int>(pos)}});
            const int a = m.roomy[pos];
            EXPECT_EQ(r.Storey(Up(3.6f)), Base(a));
            EXPECT_EQ(r.p.isClocks, a == 0);
            EXPECT_EQ(r.p.isDoubleWindows, a == 1);
            // Part 5 taken from the clock list does not set this flag. In the width cases below it
            // is set when a drawn 4 is swapped for 5.
            EXPECT_FALSE(r.p.isSimpleWindow);
        }
        Rig<Presov> r;
        r.p.*m.flag = true;
        // At 3.6 both draws start at 2, which keeps parts 0 and 1 out. The second draw is a part
        // number here, not a list position, so 3 means part 3.
        r.random.Expect({{2, 5, 4}, {2, m.tightHi, 3}});
        EXPECT_EQ(r.Storey(3.6f), Base(3));
        EXPECT_FALSE(r.p.isClocks || r.p.isDoubleWindows || r.p.isSimpleWindow || r.p.isBricketWindows);
    }
}

TEST(Presov, StoreysFitTheWidthAndRememberTheirMotif) {
    enum Memory { None, Clocks, Double, Simple, Bricket };
    struct Case {
        float width;
        bool secondStyle;
        ScriptedRandom::Draw draw;
        int result;
        Memory after;
    };
    // The limit of 2.75 is inclusive for the wider part. Just below it a drawn 4 turns into 5 and
    // is remembered, while in the second style 8 turns into 6 and its memory is not set.
    const Case cases[] = {
        {5.0f, false, {0, 5, 0}, 0, Clocks},        {5.0f, false, {0, 5, 1}, 1, Double},
        {2.75f, false, {2, 5, 4}, 4, None},         {Down(2.75f), false, {2, 5, 4}, 5, Simple},
        {2.6f, false, {2, 5, 3}, 3, None},          {5.0f, false, {0, 5, 2}, 2, None},
        {2.75f, true, {6, 10, 8}, 8, Bricket},      {Down(2.75f), true, {6, 10, 8}, 6, None},
        {5.0f, true, {6, 10, 9}, 9, None},
    };
    for (const Case& c : cases) {
        Rig<Presov> r;
        r.p.isSwitchParts = c.secondStyle;
        r.random.Expect(c.draw.lo, c.draw.hi, c.draw.value);
        EXPECT_EQ(r.Storey(c.width), Base(c.result)) << c.width << " draw " << c.draw.value;
        EXPECT_EQ(r.p.isClocks, c.after == Clocks);
        EXPECT_EQ(r.p.isDoubleWindows, c.after == Double);
        EXPECT_EQ(r.p.isSimpleWindow, c.after == Simple);
        EXPECT_EQ(r.p.isBricketWindows, c.after == Bricket);
    }
    // After bricket windows the next second-style storey is 6, 7 or 9.
    const int list[] = {6, 7, 9};
    for (int pos = 0; pos < 3; ++pos) {
        Rig<Presov> r;
        r.p.isSwitchParts = true;
        r.p.isBricketWindows = true;
        r.random.Expect({{6, 10, 8}, {0, 3, pos}});
        EXPECT_EQ(r.Storey(3.0f), Base(list[pos]));
        EXPECT_FALSE(r.p.isBricketWindows);
    }
}

TEST(Presov, NarrowStoreysSwingingPartAndRubble) {
    Rig<Presov> r;
    r.random.Expect({{0, 8, 0}, {0, 8, 2}});
    EXPECT_EQ(r.Storey(2.5f), UpPart(0));
    EXPECT_EQ(r.Storey(Up(0.5f)), UpPart(2));
    // At 0.5 or less the draw is a position among these five up parts; just above 0.5 all eight
    // are still possible.
    const int narrowest[] = {1, 3, 4, 6, 7};
    for (int pos = 0; pos < 5; ++pos) {
        r.random.Expect(0, 5, pos);
        EXPECT_EQ(r.Storey(0.5f), UpPart(narrowest[pos]));
    }
    // Seven narrow storeys leave no trace: no count, no style change and no motif memory.
    EXPECT_EQ(State(r.p), State(Rig<Presov>().p));
    // There is no separate ground storey: the first wide spawn already gives the fixed part 2,
    // without a draw.
    EXPECT_EQ(r.Spawn(Up(2.5f)), Base(2));
    EXPECT_EQ(r.Spawn(2.5f), UpPart(7));
    EXPECT_EQ(r.Rubble(5), "rubble");
    EXPECT_EQ(r.Rubble(1), "rubble");
}

// ---------------------------------------------------------------- Trencin

TEST(Trencin, WideSpawnsRunTheStyleAgainstARandomLength) {
    // The loop tries each length the range from 3 up to 7 can give, so the switch is checked at
    // every run length and not just one.
    for (int m = 3; m < 7; ++m) {
        Rig<Trencin> r;
        r.random.Expect(3, 7, m);
        r.p.InitBuild();
        for (int i = 1; i <= m; ++i) {
            EXPECT_EQ(r.Spawn(5), "rubble[0]") << "spawn " << i << " of " << m;
            EXPECT_EQ(r.Spawn(2.5f), UpPart(0));  // narrow spawns do not count
        }
        // The first m wide spawns use up the run. The next one draws the new length, switches the
        // style and already shows the second style's part.
        r.random.Expect(1, 3, 2);
        EXPECT_EQ(r.Spawn(Up(2.5f)), Base(10));
        EXPECT_TRUE(r.p.isSwitchParts);
        EXPECT_EQ(r.p.maxParts, 2);
        EXPECT_EQ(r.p.switchBasePartIndex, 0);

        // The second style's run, then back to the first with a new length.
        EXPECT_EQ(r.Spawn(5), Base(10));
        EXPECT_EQ(r.Spawn(5), Base(10));
        r.random.Expect(3, 7, 6);
        EXPECT_EQ(r.Spawn(5), "rubble[0]");
        EXPECT_FALSE(r.p.isSwitchParts);
        EXPECT_EQ(r.p.maxParts, 6);
    }
}

TEST(Trencin, StoreysReadTheStyleButNeverChangeIt) {
    Rig<Trencin> r;
    // Thirteen parts make the second style's range 7 up to 13, so part 12 is reachable only if the
    // bound follows the list.
    r.p.baseParts = r.art.Many("baseParts", 13);
    r.p.isSwitchParts = true;
    r.random.Expect({{7, 13, 12}, {7, 13, 9}});
    EXPECT_EQ(r.Storey(5), Base(12));
    EXPECT_EQ(r.Storey(2.6f), Base(9));
    EXPECT_TRUE(r.p.isHardCircles);
    // After hard circles the choice is among these three parts, whatever the list size, and the
    // scripted 9 is discarded.
    const int list[] = {7, 8, 10};
    for (int pos = 0; pos < 3; ++pos) {
        // The flag is set again for each position because the storey of the previous one cleared
        // it.
        r.p.isHardCircles = true;
        r.random.Expect({{7, 13, 9}, {0, 3, pos}});
        EXPECT_EQ(r.Storey(5), Base(list[pos]));
        EXPECT_FALSE(r.p.isHardCircles);
    }
    EXPECT_TRUE(r.p.isSwitchParts);
    EXPECT_EQ(r.p.switchBasePartIndex, 0);
}

TEST(Trencin, FirstStyleMemoryAndWidthFit) {
    struct Memory {
        bool Trencin::*flag;
        std::vector<int> list;
    };
    // Parts 3 and 5 are small windows, 4 and 6 big windows, and 2 easy circles; each list is 0 to
    // 6 without its own motif.
    const Memory memories[] = {
        {&Trencin::isSmallWindow, {0, 1, 2, 4, 6}},
        {&Trencin::isBigWindow, {0, 1, 2, 3, 5}},
        {&Trencin::isEasyCircles, {0, 1, 3, 4, 5, 6}},
    };
    for (const Memory& m : memories) {
        for (size_t pos = 0; pos < m.list.size(); ++pos) {
            Rig<Trencin> r;
            r.p.*m.flag = true;
            r.random.Expect({{0, 7, 0}, {0, static_cast<int>(m.list.size()), static_cast<int>(pos)}});
            const int a = m.list[pos];
            EXPECT_EQ(r.Storey(5), Base(a));
            EXPECT_EQ(r.p.isSmallWindow, a == 3 || a == 5);
            EXPECT_EQ(r.p.isBigWindow, a == 4 || a == 6);
            EXPECT_EQ(r.p.isEasyCircles, a == 2);
        }
    }
    struct Fit {
        float width;
        int drawn;
        int result;
    };
    const Fit fits[] = {{3.0f, 3, 5}, {3.1f, 3, 3}, {3.0f, 5, 5}, {3.0f, 4, 6},
                        {Up(3.0f), 4, 4}, {3.0f, 6, 6}, {3.0f, 2, 2}, {3.0f, 0, 0}};
    for (const Fit& f : fits) {
        Rig<Trencin> r;
        r.random.Expect(0, 7, f.drawn);
        EXPECT_EQ(r.Storey(f.width), Base(f.result)) << f.width << " draw " << f.drawn;
        // The flag can be checked against the drawn part because the swap at 3.0 or less, 3 to 5
        // and 4 to 6, stays within the same motif.
        EXPECT_EQ(r.p.isSmallWindow, f.drawn == 3 || f.drawn == 5);
        EXPECT_EQ(r.p.isBigWindow, f.drawn == 4 || f.drawn == 6);
        EXPECT_EQ(r.p.isEasyCircles, f.drawn == 2);
    }
}

TEST(Trencin, UpDoorsAreNotRepeatedOnTheNextNarrowStorey) {
    const int list[] = {0, 2, 3, 4};
    for (int pos = 0; pos < 4; ++pos) {
        Rig<Trencin> r;
        r.p.isUpDoors = true;
        // Up part 1 is the door. Its repeat is dropped and the draw picks from the four other up
        // parts.
        r.random.Expect({{0, 5, 1}, {0, 4, pos}});
        EXPECT_EQ(r.Storey(1.0f), UpPart(list[pos]));  // 1 is not below 1
        EXPECT_FALSE(r.p.isUpDoors);
    }
}

TEST(Trencin, NarrowStoreysAndUpDoors) {
    Rig<Trencin> r;
    r.random.Expect(0, 5, 1);
    EXPECT_EQ(r.Storey(2.5f), UpPart(1));
    EXPECT_TRUE(r.p.isUpDoors);
    r.random.Expect({{0, 5, 1}, {0, 4, 1}});
    EXPECT_EQ(r.Storey(1.0f), UpPart(2));
    EXPECT_FALSE(r.p.isUpDoors);
    // Below width 1 only 0 or 4, even right after an up door.
    r.p.isUpDoors = true;
    // Three draws are used in turn: the free one, the one forced by the door memory, and one for
    // the width. The last overrides both and picks from 0 and 4, so position 1 gives part 4.
    r.random.Expect({{0, 5, 1}, {0, 4, 3}, {0, 2, 1}});
    EXPECT_EQ(r.Storey(Down(1.0f)), UpPart(4));
    EXPECT_FALSE(r.p.isUpDoors);
    // With no memory left there are only two draws. The door drawn first is replaced by part 0, so
    // it is not remembered either.
    r.random.Expect({{0, 5, 1}, {0, 2, 0}});
    EXPECT_EQ(r.Storey(0.5f), UpPart(0));
    EXPECT_FALSE(r.p.isUpDoors);
    EXPECT_EQ(r.Rubble(Up(2.5f)), "rubble[0]");
    EXPECT_EQ(r.Rubble(2.5f), "rubble[1]");
}

// ---------------------------------------------------------------- Kosice

TEST(Kosice, FirstStoreyAndGroundStorey) {
    Rig<Kosice> r;
    EXPECT_EQ(r.Spawn(1.0f), Base(0));  // whatever the width
    EXPECT_EQ(r.Spawn(5), "rubble");
    EXPECT_EQ(r.Spawn(1.0f), "rubble");
    // The first storey ignores the width and keeps the drawn part. Part 1 would normally start the
    // second style, but not here.
    r.random.Expect(0, 6, 1);
    EXPECT_EQ(r.Storey(1.0f), Base(1));
    EXPECT_FALSE(r.p.isFirst);
    EXPECT_FALSE(r.p.isSwitchParts) << "the first storey leads nowhere";
    r.random.Expect(0, 6, 4);
    // The first-storey rule is used up, so the width counts again: 4 does not fit below 3.2 and
    // becomes 6.
    EXPECT_EQ(r.Storey(3.0f), Base(6));
    EXPECT_EQ(r.Rubble(5), "rubble");
    EXPECT_EQ(r.Rubble(1), "rubble");
}

TEST(Kosice, FirstStyleFitsTheWidthAndLeadsIntoTheSecond) {
    struct Case {
        float width;
        int drawn;
        int result;
    };
    // 3.2f lies just above 3.2, so it counts as 3.2 or more.
    const Case cases[] = {{3.0f, 0, 0}, {3.0f, 1, 1}, {3.0f, 2, 2}, {3.0f, 3, 5}, {Down(3.2f), 4, 6},
                          {3.0f, 5, 5}, {3.2f, 3, 3}, {3.2f, 4, 4}, {Up(1.5f), 3, 5}};
    for (const Case& c : cases) {
        Rig<Kosice> r;
        // The first-storey rule has to be switched off, as it would skip both the width swap and
        // the style change tested here.
        r.p.isFirst = false;
        r.random.Expect(0, 6, c.drawn);
        EXPECT_EQ(r.Storey(c.width), Base(c.result)) << c.width << " draw " << c.drawn;
        // Parts 1 and 2 start the second style. Swapped parts such as 3 to 5 do not.
        EXPECT_EQ(r.p.isSwitchParts, c.drawn == 1 || c.drawn == 2);
    }
}

TEST(Kosice, SecondStyleLastsUntilALeadBackStorey) {
    Rig<Kosice> r;
    // Fifteen parts make the range 8 up to 15, and 8 up to 14 at 1.5 or less, so both bounds must
    // follow the list size.
    r.p.baseParts = r.art.Many("baseParts", 15);
    r.p.isFirst = false;
    r.p.isSwitchParts = true;
    r.random.Expect({{8, 15, 8}, {8, 14, 13}, {8, 15, 14}, {8, 14, 11}, {8, 15, 12}});
    EXPECT_EQ(r.Storey(5), Base(8));
    EXPECT_EQ(r.Storey(1.5f), Base(13));  // narrowest: all from 8 but the last
    EXPECT_EQ(r.Storey(Up(1.5f)), Base(14));
    EXPECT_EQ(r.Storey(1.0f), Base(11));  // a narrow 11 does not end the style
    EXPECT_TRUE(r.p.isSwitchParts);
    EXPECT_EQ(r.Storey(3.0f), Base(12));
    EXPECT_FALSE(r.p.isSwitchParts);
    // The style is set again to show that the part 11 that left it running at width 1.0 does end
    // it at 3.0, just as 12 did.
    r.p.isSwitchParts = true;
    r.random.Expect(8, 15, 11);
    EXPECT_EQ(r.Storey(3.0f), Base(11));
    EXPECT_FALSE(r.p.isSwitchParts);
}

}  // namespace
}  // namespace tornelo
