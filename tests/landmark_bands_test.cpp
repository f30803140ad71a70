// The width-band providers: Nitra, Oravsky_Hrad and Bratislava.

#include <gtest/gtest.h>

#include "landmark_test_support.h"

namespace tornelo {
namespace {

using namespace testing_landmarks;

// ---------------------------------------------------------------- Nitra

TEST(Nitra, WideStoreysRunWindowTurnCycleStoreySpaceStorey) {
    Rig<Nitra> r;
    r.random.Expect({{2, 5, 3}, {0, 3, 2}, {0, 2, 1}, {2, 5, 2}});
    EXPECT_EQ(r.Storey(5), Base(3));  // window turn
    EXPECT_TRUE(r.p.isBasicDoubleWindow);
    EXPECT_EQ(r.Storey(2.0f), UpPart(2)) << "narrow storeys keep the wide cycle";
    EXPECT_EQ(r.Storey(5), Base(1));  // cycle storey
    EXPECT_EQ(r.Storey(5), Base(0));  // space storey; its draw still leaves a window flag
    EXPECT_TRUE(r.p.isBasicWhiteWindow);
    EXPECT_TRUE(r.p.isSpace);

    // The next window turn avoids both remembered windows, one after the other.
    r.random.Expect({{2, 5, 2}, {0, 2, 0}, {0, 2, 1}});
    EXPECT_EQ(r.Storey(5), Base(4));
    EXPECT_FALSE(r.p.isBasicWhiteWindow);
    EXPECT_FALSE(r.p.isBasicDoubleWindow);
    EXPECT_TRUE(r.p.isBasicGreenWindow);
    r.random.Expect(0, 2, 0);
    EXPECT_EQ(r.Storey(5), Base(0));
    EXPECT_EQ(r.p.basePartIndex, 0);
}

TEST(Nitra, EachRememberedWindowHasItsOwnListOnAWindowTurn) {
    struct Memory {
        bool Nitra::*flag;
        std::vector<int> list;
    };
    const Memory memories[] = {
        {&Nitra::isBasicWhiteWindow, {3, 4}},
        {&Nitra::isBasicDoubleWindow, {2, 4}},
        {&Nitra::isBasicGreenWindow, {2, 3}},
    };
    for (const Memory& m : memories) {
        for (size_t pos = 0; pos < m.list.size(); ++pos) {
            Rig<Nitra> r;
            r.p.*m.flag = true;
            r.random.Expect({{2, 5, 2}, {0, 2, static_cast<int>(pos)}});
            const int a = m.list[pos];
            EXPECT_EQ(r.Storey(5), Base(a));  // the first wide storey is a window turn
            EXPECT_EQ(r.p.isBasicWhiteWindow, a == 2);
            EXPECT_EQ(r.p.isBasicDoubleWindow, a == 3);
            EXPECT_EQ(r.p.isBasicGreenWindow, a == 4);
        }
    }
}

TEST(Nitra, TwoRememberedWindowsAreSpentWhiteThenDoubleThenGreen) {
    // A space turn can add a second window flag to the one a window turn left.
    struct Case {
        bool Nitra::*first;
        bool Nitra::*second;
        int secondPosition;
        int result;
    };
    const Case cases[] = {
        {&Nitra::isBasicWhiteWindow, &Nitra::isBasicDoubleWindow, 0, 2},
        {&Nitra::isBasicWhiteWindow, &Nitra::isBasicGreenWindow, 0, 2},
        {&Nitra::isBasicDoubleWindow, &Nitra::isBasicGreenWindow, 1, 3},
    };
    for (const Case& c : cases) {
        Rig<Nitra> r;
        r.p.*c.first = true;
        r.p.*c.second = true;
        r.random.Expect({{2, 5, 2}, {0, 2, 0}, {0, 2, c.secondPosition}});
        EXPECT_EQ(r.Storey(5), Base(c.result));
        EXPECT_EQ(r.p.isBasicWhiteWindow, c.result == 2);
        EXPECT_EQ(r.p.isBasicDoubleWindow, c.result == 3);
        EXPECT_FALSE(r.p.isBasicGreenWindow);
    }
}

TEST(Nitra, WindowTurnOnNarrowerWideParts) {
    struct Case {
        float width;
        int drawn;
        std::vector<ScriptedRandom::Draw> extra;
        int result;
    };
    // 4.05f lies just above 4.05; 2.8f just below 2.8.
    const Case cases[] = {
        {4.05f, 3, {}, 3},
        {Down(4.05f), 3, {{5, 12, 11}}, 11},
        {4.0f, 2, {{5, 12, 6}}, 6},
        {Up(2.8f), 4, {{5, 12, 5}}, 5},
        {2.8f, 4, {{8, 12, 8}}, 8},
        {2.6f, 2, {{8, 12, 10}}, 10},
    };
    for (const Case& c : cases) {
        Rig<Nitra> r;
        r.p.baseParts = r.art.Many("baseParts", 12);
        r.random.Expect(2, 5, c.drawn);
        for (const auto& d : c.extra) r.random.Expect(d.lo, d.hi, d.value);
        EXPECT_EQ(r.Storey(c.width), Base(c.result)) << c.width;
        EXPECT_EQ(r.p.isBasicWhiteWindow, c.drawn == 2);
        EXPECT_EQ(r.p.isBasicDoubleWindow, c.drawn == 3);
        EXPECT_EQ(r.p.isBasicGreenWindow, c.drawn == 4);
    }
}

TEST(Nitra, ComboMarksTheNextNonCycleWideStorey) {
    {
        SCOPED_TRACE("window turn wider than 4.05");
        Rig<Nitra> r;
        r.Combo(5, 0);
        r.random.Expect(2, 5, 2);
        EXPECT_EQ(r.Storey(5), Base(1));
        EXPECT_FALSE(r.p.isCombo);
        EXPECT_FALSE(r.p.isBasicWhiteWindow) << "the combo storey remembers no window";
    }
    {
        SCOPED_TRACE("the cycle storey keeps the mark for the space storey");
        Rig<Nitra> r;
        r.random.Expect({{2, 5, 2}, {0, 2, 0}, {2, 5, 4}});
        r.Storey(5);
        r.Combo(5, 3);
        EXPECT_EQ(r.Storey(5), Base(0));  // cycle
        EXPECT_TRUE(r.p.isCombo);
        EXPECT_EQ(r.Storey(5), Base(0));  // space
        EXPECT_FALSE(r.p.isCombo);
        EXPECT_FALSE(r.p.isBasicGreenWindow);
    }
    {
        SCOPED_TRACE("below the combo test the forwarded storey spends its own mark");
        Rig<Nitra> r;
        r.random.Expect({{2, 5, 2}, {5, 9, 7}});
        EXPECT_EQ(r.Combo(3.0f, 0), Base(7));
        EXPECT_FALSE(r.p.isCombo);
        EXPECT_FALSE(r.p.isBasicWhiteWindow);
    }
}

TEST(Nitra, NarrowStoreysNeverRepeatTheLastOne) {
    Rig<Nitra> r;
    // previousPart starts at 0, so the first storey is never upParts[0].
    r.random.Expect({{0, 3, 0}, {0, 3, 0}, {0, 3, 2}});
    EXPECT_EQ(r.Storey(2.5f), UpPart(2));
    EXPECT_EQ(r.p.previousPart, 2);
    r.random.Expect({{0, 3, 2}, {1, 3, 2}, {1, 3, 1}});
    EXPECT_EQ(r.Storey(1.5f), UpPart(1));  // redraws from 1 up at 1.5 or less
    EXPECT_EQ(r.p.previousPart, 1);
    // 1.2f lies just above 1.2: still the no-repeat rule, one draw.
    r.random.Expect(0, 3, 0);
    EXPECT_EQ(r.Storey(1.2f), UpPart(0));
    EXPECT_EQ(r.p.previousPart, 0);
    // At 1.2 or less: 1 or 2, and the last storey is not remembered.
    r.random.Expect({{0, 3, 0}, {1, 3, 2}});
    EXPECT_EQ(r.Storey(Down(1.2f)), UpPart(2));
    EXPECT_EQ(r.p.previousPart, 0);
    EXPECT_EQ(r.p.basePartIndex, 1);
}

TEST(Nitra, SwingingPartAndRubbleIgnoreTheWidth) {
    Rig<Nitra> r;
    for (float w : {5.0f, 2.5f, 0.5f}) {
        EXPECT_EQ(r.Spawn(w), Base(0));
        EXPECT_EQ(r.Rubble(w), "rubble");
    }
    EXPECT_EQ(State(r.p), State(Rig<Nitra>().p));
}

// ---------------------------------------------------------------- Oravsky_Hrad

TEST(Oravsky_Hrad, EveryFourthWideStoreyIsPlain) {
    Rig<Oravsky_Hrad> r;
    r.p.upParts = r.art.Many("upParts", 3);
    r.random.Expect({{0, 14, 13}, {0, 12, 11}, {0, 3, 2}, {0, 14, 9}, {0, 2, 1}});
    EXPECT_EQ(r.Storey(5), Base(13));
    EXPECT_EQ(r.Storey(3.0f), Base(13));
    EXPECT_EQ(r.Storey(2.5f), UpPart(2));  // narrow: the counter waits
    EXPECT_EQ(r.Storey(Up(3.85f)), Base(9));
    EXPECT_EQ(r.Storey(5), Base(1));
    EXPECT_EQ(r.p.basePartIndex, 0);
}

TEST(Oravsky_Hrad, NarrowerWidePartsNeverGetTheWidestStoreys) {
    const int list[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13};
    for (int pos = 0; pos < 12; ++pos) {
        Rig<Oravsky_Hrad> r;
        r.p.baseParts = r.art.Many("baseParts", 16);
        r.random.Expect(0, 12, pos);
        EXPECT_EQ(r.Storey(3.85f), Base(list[pos]));  // 3.85f is not above 3.85
    }
    Rig<Oravsky_Hrad> r;
    r.p.baseParts = r.art.Many("baseParts", 16);
    r.random.Expect(0, 16, 15);
    EXPECT_EQ(r.Storey(5), Base(15));
}

TEST(Oravsky_Hrad, SwingingPartAndRubble) {
    Rig<Oravsky_Hrad> r;
    EXPECT_EQ(r.Spawn(Up(2.5f)), Base(0));
    EXPECT_EQ(r.Spawn(2.5f), UpPart(0));
    EXPECT_EQ(r.Rubble(Up(3.85f)), "rubble[0]");
    EXPECT_EQ(r.Rubble(3.85f), "rubble[1]");
    EXPECT_EQ(r.Rubble(1), "rubble[1]");
}

// ---------------------------------------------------------------- Bratislava

struct BratislavaRig : Rig<Bratislava> {
    BratislavaRig() {
        p.baseParts = art.Many("baseParts", 5);
        p.secondBaseParts = art.Many("secondBaseParts", 5);
        p.upParts = art.Many("upParts", 2);
        p.towerParts = art.Many("towerParts", 2);
    }
};

TEST(Bratislava, FourBandsEachWithItsStoreysSwingingPartAndRubble) {
    struct Case {
        float width;
        const char* field;
        int count;
        int rubble;
    };
    const Case cases[] = {
        {5.0f, "baseParts", 5, 0},    {Up(3.75f), "baseParts", 5, 0}, {3.75f, "secondBaseParts", 5, 1},
        {3.0f, "secondBaseParts", 5, 1}, {Up(2.5f), "secondBaseParts", 5, 1}, {2.5f, "upParts", 2, 2},
        {2.0f, "upParts", 2, 2},     {Up(1.25f), "upParts", 2, 2},   {1.25f, "towerParts", 2, 3},
        {1.0f, "towerParts", 2, 3},
    };
    for (const Case& c : cases) {
        BratislavaRig r;
        r.random.Expect(0, c.count, 1);
        EXPECT_EQ(r.Storey(c.width), Elem(c.field, 1)) << c.width;
        EXPECT_EQ(r.Spawn(c.width), Elem(c.field, 0)) << c.width;
        EXPECT_EQ(r.Rubble(c.width), Elem("rubble", c.rubble)) << c.width;
        EXPECT_FALSE(r.p.isTop);
    }
}

TEST(Bratislava, DecoratedStoreyIsFollowedByAPlainOneAcrossTheTwoWideBands) {
    {
        BratislavaRig r;
        r.random.Expect({{0, 5, 3}, {0, 2, 1}});
        EXPECT_EQ(r.Storey(5), Base(3));
        EXPECT_TRUE(r.p.isTop);
        EXPECT_EQ(r.Storey(3.0f), "secondBaseParts[1]");
        EXPECT_FALSE(r.p.isTop);
    }
    {
        BratislavaRig r;
        r.random.Expect({{0, 5, 4}, {0, 2, 0}, {0, 2, 1}, {0, 3, 2}});
        EXPECT_EQ(r.Storey(3.0f), "secondBaseParts[4]");
        r.Storey(2.0f);  // the narrow bands leave the mark alone
        r.Storey(1.0f);
        EXPECT_TRUE(r.p.isTop);
        EXPECT_EQ(r.Storey(5), Base(2));
        EXPECT_FALSE(r.p.isTop);
    }
    {
        BratislavaRig r;
        r.random.Expect({{0, 5, 2}, {0, 5, 2}});
        r.Storey(5);
        r.Storey(3.0f);
        EXPECT_FALSE(r.p.isTop) << "plain storeys leave no mark";
    }
}

TEST(Bratislava, ComboStoreysServeTheThirdBand) {
    BratislavaRig r;
    EXPECT_EQ(r.Combo(2.0f, 2), "comboParts[2]");
    r.random.Expect({{0, 5, 1}, {0, 2, 1}});
    EXPECT_EQ(r.Combo(5, 0), Base(1));  // a head start's combo storeys are ordinary
    EXPECT_EQ(r.Combo(2.5f, 1), "upParts[1]");
}

}  // namespace
}  // namespace tornelo
