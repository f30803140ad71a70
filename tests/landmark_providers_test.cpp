// Behaviour shared by all eight landmark providers, then the two cycle-and-
// memory providers Trnava and Banska_Bystrica.

#include <gtest/gtest.h>

#include "landmark_test_support.h"

namespace tornelo {
namespace {

using namespace testing_landmarks;

// ---------------------------------------------------------------- all eight

struct Geometry {
    Vec2 position;
    Vec2 drawSize;
    // This may be negative: Bratislava expects -3 and Trencin -2, so the type has to stay signed.
    int32_t firstPart;
    float camera;
    float topOffset;
};

// The primary template is only declared, so adding a provider to ProviderTypes without a
// specialization here stops the build instead of running with default expectations.
template <class P>
struct Traits;

template <>
struct Traits<Trnava> {
    static constexpr Geometry geometry{{0.0f, -2.09f}, {5.12f, 7.18f}, 2, 0.0f, 0.0f};
    // ComboOn lists widths where a combo call must return the combo storey, and its last entry
    // sits just above the limit. ComboOff starts at the limit itself, which already counts as too
    // narrow because the comparison is strict.
    static std::vector<float> ComboOn() { return {5.0f, Up(3.85f)}; }
    static std::vector<float> ComboOff() { return {3.85f, 3.0f, 2.5f, 1.0f}; }
    // The two continue names are what a spawn and a rubble call must return at width 2.5, once the
    // first full-width spawn has been made.
    static constexpr const char* continueSpawn = "upParts[0]";
    static constexpr const char* continueRubble = "rubble[1]";
};
template <>
struct Traits<Banska_Bystrica> {
    static constexpr Geometry geometry{{-0.03f, -2.77f}, {5.2f, 8.57f}, 2, 0.0f, 0.05f};
    // 3.2f lies just above 3.2, so the combo test (in double) passes there.
    static std::vector<float> ComboOn() { return {5.0f, 3.2f}; }
    // Down(3.2f) falls below 3.2 even after widening to double, so together with 3.2f in ComboOn
    // it pins the limit between two neighbouring floats.
    static std::vector<float> ComboOff() { return {Down(3.2f), 2.8f, 2.5f, 1.5f}; }
    static constexpr const char* continueSpawn = "rubble[1]";
    static constexpr const char* continueRubble = "rubble[1]";
};
template <>
struct Traits<Bratislava> {
    static constexpr Geometry geometry{{0.0f, -4.92f}, {7.3f, 8.24f}, -3, 0.0f, -0.49f};
    // Here the combo holds inside a band and not above a single limit: just over 1.25 and just
    // under 2.5 pass, while 1.25, 2.5 and wider parts in ComboOff fail.
    static std::vector<float> ComboOn() { return {2.0f, Up(1.25f), Down(2.5f)}; }
    static std::vector<float> ComboOff() { return {5.0f, 3.75f, 3.0f, 2.5f, 1.25f, 0.5f}; }
    static constexpr const char* continueSpawn = "upParts[0]";
    static constexpr const char* continueRubble = "rubble[2]";
};
template <>
struct Traits<Trencin> {
    static constexpr Geometry geometry{{0.89f, -6.08f}, {12.89f, 7.18f}, -2, 0.0f, -0.85f};
    static std::vector<float> ComboOn() { return {5.0f, Up(3.85f)}; }
    static std::vector<float> ComboOff() { return {3.85f, 3.0f, 2.5f, 0.8f}; }
    static constexpr const char* continueSpawn = "upParts[0]";
    static constexpr const char* continueRubble = "rubble[1]";
};
template <>
struct Traits<Nitra> {
    static constexpr Geometry geometry{{-0.04f, -4.7f}, {10.85f, 12.41f}, 2, 0.0f, 0.34f};
    static std::vector<float> ComboOn() { return {5.0f, Up(3.85f)}; }
    static std::vector<float> ComboOff() { return {3.85f, 3.0f, 2.5f, 1.0f}; }
    static constexpr const char* continueSpawn = "baseParts[0]";
    // The bare name stands for a single rubble picture; providers with several name the element,
    // as in rubble[1].
    static constexpr const char* continueRubble = "rubble";
};
template <>
struct Traits<Presov> {
    static constexpr Geometry geometry{{-0.26f, -3.0f}, {5.54f, 13.04f}, 4, 1.0f, 0.32f};
    static std::vector<float> ComboOn() { return {5.0f, Up(3.85f)}; }
    static std::vector<float> ComboOff() { return {3.85f, 3.0f, 2.6f, 2.5f, 0.4f}; }
    static constexpr const char* continueSpawn = "upParts[7]";
    static constexpr const char* continueRubble = "rubble";
};
template <>
struct Traits<Kosice> {
    static constexpr Geometry geometry{{2.0f, -2.34f}, {10.45f, 14.11f}, 3, 0.0f, -0.1f};
    static std::vector<float> ComboOn() { return {5.0f, Up(3.85f)}; }
    static std::vector<float> ComboOff() { return {3.85f, 3.0f, 1.5f}; }
    static constexpr const char* continueSpawn = "rubble";
    static constexpr const char* continueRubble = "rubble";
};
template <>
struct Traits<Oravsky_Hrad> {
    static constexpr Geometry geometry{{1.145f, -3.58f}, {12.9f, 10.33f}, 1, 0.0f, -1.27f};
    // The limit is 3.6 here, lower than the 3.85 used by most of the other providers, so the
    // widths cannot be shared between specializations.
    static std::vector<float> ComboOn() { return {5.0f, Up(3.6f)}; }
    static std::vector<float> ComboOff() { return {3.6f, 3.0f, 2.0f}; }
    static constexpr const char* continueSpawn = "upParts[0]";
    static constexpr const char* continueRubble = "rubble[1]";
};

// Plays a game's worth of calls in the stacking game's order: set-up, then
// storeys at widths narrowing from 5 to nearly nothing, with combos and flags.
// Every picture handed out must be one of the provider's own.
template <class P>
void PlayLongGame(Rig<P>& r) {
    // Lenient mode has to come before InitBuild because Trencin already draws there, and the
    // number of draws in the game below is not scripted.
    r.random.SetLenient(true);
    // The check is non-fatal, so one wrong picture does not hide later ones; the label and width
    // in the message tell which of the many calls failed.
    auto own = [&](Sprite s, const char* what, float w) {
        EXPECT_TRUE(r.art.Owns(s)) << what << " at width " << w << " gave " << Name(s);
    };
    r.p.InitBuild();
    for (int i = 0; i < 16; ++i) own(r.p.GetSpriteSpawn(W(5)), "set-up spawn", 5);
    for (int i = 0; i < 8; ++i) own(r.p.GetRubble(W(5)), "set-up rubble", 5);
    for (int i = 0; i < 4; ++i) own(r.p.GetFlag(), "flag", 0);
    // Each round jumps back to width 5 without a new InitBuild, so counters, styles and motif
    // memories left by the narrow storeys carry over into wide ones.
    for (int round = 0; round < 3; ++round) {
        for (float w = 5.0f; w > 0.1f; w -= 0.03f) {
            own(r.p.GetSpriteSpawn(W(w)), "spawn", w);
            // Rubble gets the width of one step earlier, 0.03 more than the new storey, so near a
            // limit the two calls can fall on different sides of it.
            own(r.p.GetRubble(W(w + 0.03f)), "rubble", w);
            own(r.p.GetSprite(W(w)), "storey", w);
            for (int i = 0; i < 4; ++i) own(r.p.GetSpriteCombo(W(w), i), "combo", w);
        }
        own(r.p.GetSpriteSpawn(W(2.5f)), "continue spawn", 2.5f);
    }
    // Strict drawing returns so that callers can script the exact draws that follow, as the
    // InitBuild test does for Trencin.
    r.random.SetLenient(false);
}

// The fixture holds nothing: each test body builds its own Rig, so no provider state passes from
// one test to another.
template <class P>
class AnyProvider : public ::testing::Test {};

using ProviderTypes =
    ::testing::Types<Trnava, Banska_Bystrica, Bratislava, Trencin, Nitra, Presov, Kosice, Oravsky_Hrad>;
TYPED_TEST_SUITE(AnyProvider, ProviderTypes);

TYPED_TEST(AnyProvider, GeometryAndFixedSpritesStayWhateverWasCalled) {
    Rig<TypeParam> r;
    const Geometry g = Traits<TypeParam>::geometry;
    // The first pass reads the values on a new rig, then plays the long game; the second pass
    // repeats the same checks, so a getter that depended on counters or style would differ.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "after InitBuild" : "after a long game");
        EXPECT_EQ(r.p.GetPositionMainBase().x, g.position.x);
        EXPECT_EQ(r.p.GetPositionMainBase().y, g.position.y);
        EXPECT_EQ(r.p.GetDrawSizeMainBase().x, g.drawSize.x);
        EXPECT_EQ(r.p.GetDrawSizeMainBase().y, g.drawSize.y);
        EXPECT_EQ(r.p.GetFirstPartOffest(), g.firstPart);
        EXPECT_EQ(r.p.GetCameraOffestY(), g.camera);
        EXPECT_EQ(r.p.GetTopOffestY(), g.topOffset);
        EXPECT_EQ(Name(r.p.GetTop()), "top");
        EXPECT_EQ(Name(r.p.GetMainBase()), "mainBase");
        if (pass == 0) PlayLongGame(r);
    }
}

TYPED_TEST(AnyProvider, InitBuildTwiceLeavesTheStateOfOnce) {
    Rig<TypeParam> r;
    // The state is taken before the game, as the reference that a later InitBuild has to restore.
    const std::vector<int> fresh = State(r.p);
    PlayLongGame(r);
    const bool drawsAtInit = std::is_same_v<TypeParam, Trencin>;
    // Trencin draws a run length from 3 up to but not including 7 at each InitBuild. Both calls
    // are given 3, since different lengths could make the states differ for a reason unrelated to
    // the reset.
    if (drawsAtInit) r.random.Expect(3, 7, 3);
    r.p.InitBuild();
    const std::vector<int> once = State(r.p);
    if (drawsAtInit) r.random.Expect(3, 7, 3);
    r.p.InitBuild();
    EXPECT_EQ(State(r.p), once);
    // Comparing the two InitBuild results alone would miss a field that InitBuild leaves
    // untouched, because it would hold the same leftover both times. The comparison with the new
    // rig catches it.
    EXPECT_EQ(once, fresh);
}

TYPED_TEST(AnyProvider, ComboAboveItsTestIsTheComboStoreyAndDrawsNothing) {
    // A new rig for each width keeps a state change at one width from spoiling the next. No draws
    // are scripted, as the combo path should need none.
    for (float w : Traits<TypeParam>::ComboOn()) {
        Rig<TypeParam> r;
        const std::vector<int> before = State(r.p);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r.Combo(w, i), "comboParts[" + std::to_string(i) + "]") << w;
        // The discarded branch is not instantiated for the other providers, so they need no
        // isCombo member.
        if constexpr (std::is_same_v<TypeParam, Nitra>) {
            EXPECT_TRUE(r.p.isCombo);  // the one mark a combo leaves
            // The mark is cleared by hand so that the comparison below can still demand that
            // nothing else changed.
            r.p.isCombo = false;
        }
        EXPECT_EQ(State(r.p), before) << "width " << w;
    }
}

TYPED_TEST(AnyProvider, ComboBelowItsTestIsExactlyAnOrdinaryStorey) {
    if constexpr (std::is_same_v<TypeParam, Nitra>) GTEST_SKIP() << "Nitra marks every combo call";
    // Two rigs run side by side, one through combo calls and one through storey calls. The
    // comparison relies on both lenient generators giving the same sequence.
    Rig<TypeParam> combo, plain;
    combo.random.SetLenient(true);
    plain.random.SetLenient(true);
    for (float w : Traits<TypeParam>::ComboOff()) {
        // Twenty-four calls pass through Trnava's cycle of four six times and Banska_Bystrica's
        // cycle of six four times at a wide width. The rigs are kept between widths, so memories
        // also cross from one width to the next.
        for (int i = 0; i < 24; ++i) {
            // These are fatal assertions because after the first difference the two rigs are out
            // of step and every later comparison would be noise.
            ASSERT_EQ(combo.Combo(w, i % 4), plain.Storey(w)) << "width " << w << " call " << i;
            ASSERT_EQ(State(combo.p), State(plain.p)) << "width " << w << " call " << i;
            // Equal pictures could still hide an additional draw whose value was thrown away; the
            // call counts expose it.
            ASSERT_EQ(combo.random.Calls(), plain.random.Calls());
        }
    }
}

TYPED_TEST(AnyProvider, ContinuedPartAtHalfWidthIsNarrowAndKeepsTheState) {
    Rig<TypeParam> r;
    r.random.SetLenient(true);
    // This first spawn uses up the ground storey. Without it Kosice would answer the later spawn
    // with its base part instead of rubble.
    r.Spawn(5);
    // About a dozen wide storeys leave the counters and memories at values other than the initial
    // ones, so an accidental reset by the continued part shows up.
    for (float w = 5.0f; w > 2.6f; w -= 0.2f) r.Storey(w);
    // From here an unscripted draw counts as an error, so both continue calls must pick their
    // pictures without chance.
    r.random.SetLenient(false);
    const std::vector<int> before = State(r.p);
    EXPECT_EQ(r.Spawn(2.5f), Traits<TypeParam>::continueSpawn);
    EXPECT_EQ(r.Rubble(2.5f), Traits<TypeParam>::continueRubble);
    EXPECT_EQ(State(r.p), before);
}

TYPED_TEST(AnyProvider, FlagIsARandomFlagOrTheOneFlag) {
    Rig<TypeParam> r;
    const std::vector<int> before = State(r.p);
    if constexpr (std::is_same_v<TypeParam, Kosice> || std::is_same_v<TypeParam, Oravsky_Hrad>) {
        EXPECT_EQ(Name(r.p.GetFlag()), "flag");
    } else {
        // Three flags are put in so that the expected upper bound of 3 must come from the list's
        // current size. The bound is exclusive, so the drawn 2 is the last flag.
        r.p.flags = r.art.Many("flags", 3);
        r.random.Expect(0, 3, 2);
        EXPECT_EQ(Name(r.p.GetFlag()), "flags[2]");
    }
    EXPECT_EQ(State(r.p), before);
}

// ---------------------------------------------------------------- Trnava

TEST(Trnava, EveryFourthWideStoreyIsPlainAndNarrowStoreysDoNotCount) {
    Rig<Trnava> r;
    // The draws are, in order, two free wide storeys out of eleven, one narrow storey out of
    // seven, a third wide storey, and the cycle's own draw between parts 0 and 1.
    r.random.Expect({{0, 11, 0}, {0, 11, 1}, {0, 7, 0}, {0, 11, 2}, {0, 2, 1}});
    EXPECT_EQ(r.Storey(5), Base(0));
    EXPECT_EQ(r.Storey(5), Base(1));
    EXPECT_EQ(r.Storey(2.0f), UpPart(0));  // narrow: the cycle waits
    EXPECT_EQ(r.Storey(5), Base(2));
    EXPECT_EQ(r.Storey(5), Base(1));  // fourth wide storey
    // The cycle storey restarts the count instead of counting as the first of the next four.
    EXPECT_EQ(r.p.basePartIndex, 0);
    EXPECT_TRUE(r.p.isBigWindow) << "a cycle storey leaves the motif memory alone";

    // The memory is spent by the next free storey; the eighth is plain again.
    r.random.Expect({{0, 11, 0}, {0, 9, 0}, {0, 11, 0}, {0, 11, 0}, {0, 2, 0}});
    // The free draw of 0 is discarded because the window memory forces a second draw, from the
    // nine parts that are not big windows. Position 0 there is part 0.
    EXPECT_EQ(r.Storey(5), Base(0));
    EXPECT_FALSE(r.p.isBigWindow);
    r.Storey(5);
    r.Storey(5);
    // This is the fourth wide storey since the restart, so it uses the two-way draw and not the
    // range of eleven.
    EXPECT_EQ(r.Storey(5), Base(0));
    EXPECT_EQ(r.p.basePartIndex, 0);
}

// One row per wide motif flag. The lists hold base part numbers, and a scripted draw selects a
// position in the list, not the part itself.
struct TrnavaMemory {
    bool Trnava::*flag;
    std::vector<int> wide;
    std::vector<int> narrow;
};

// Each list leaves out its flag's own motif: 2 and 3 for big windows, 4 and 5 for medium, 6 and 7
// for small, 8 and 9 for the clock, 10 for the sun clock. Beside 0 the narrow lists hold only odd
// parts, and 9 appears only after a sun clock.
const std::vector<TrnavaMemory> kTrnavaMemories = {
    {&Trnava::isBigWindow, {0, 1, 4, 5, 6, 7, 8, 9, 10}, {0, 1, 5, 7}},
    {&Trnava::isMediumWindow, {0, 1, 2, 3, 6, 7, 8, 9, 10}, {0, 1, 3, 7}},
    {&Trnava::isSmallWindow, {0, 1, 2, 3, 4, 5, 8, 9, 10}, {0, 1, 3, 5}},
    {&Trnava::isClock, {0, 1, 2, 3, 4, 5, 6, 7, 10}, {0, 1, 3, 5, 7}},
    {&Trnava::isSunClock, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 3, 5, 7, 9}},
};

TEST(Trnava, WideMotifMemoryDrawsFromTheFlagsWideOrNarrowList) {
    for (size_t f = 0; f < kTrnavaMemories.size(); ++f) {
        const TrnavaMemory& m = kTrnavaMemories[f];
        // Wide list at width 5, narrow list at the float nearest 3.85, which is
        // not above 3.85.
        for (const auto& [width, list] : {std::pair{5.0f, m.wide}, std::pair{3.85f, m.narrow}}) {
            for (size_t pos = 0; pos < list.size(); ++pos) {
                Rig<Trnava> r;
                r.p.*m.flag = true;
                // The first draw is always made and then dropped. The range of the second must
                // equal the list length: after a big window it is 9 at width 5 but 4 at 3.85, so a
                // wrong choice of list fails even when the picture happens to agree.
                r.random.Expect({{0, 11, 3}, {0, static_cast<int>(list.size()), static_cast<int>(pos)}});
                EXPECT_EQ(r.Storey(width), Base(list[pos])) << "flag " << f << " width " << width;
                // Only the flag under test is checked, because the new part may set another one:
                // after a big window, part 5 sets the medium window.
                EXPECT_FALSE(r.p.*m.flag) << "flag " << f << " gave its own motif " << list[pos];
            }
        }
    }
    // Just above 3.85 the wide list applies.
    Rig<Trnava> r;
    r.p.isBigWindow = true;
    r.random.Expect({{0, 11, 3}, {0, 9, 0}});
    EXPECT_EQ(r.Storey(Up(3.85f)), Base(0));
}

// With no memory set there is one draw, and a part too wide for the storey is swapped. At 3.5 or
// less 2, 4 and 6 become 3, 5 and 7; at 3.8 or less 8 becomes 9. These swaps keep the motif, but a
// 10 that does not fit becomes 0 and leaves no memory.
TEST(Trnava, DrawnStoreyFitsTheWidthAndRemembersItsMotif) {
    struct Case {
        float width;
        int drawn;
        int result;
        bool Trnava::*flag;  // nullptr: no motif remembered
    };
    const Case cases[] = {
        {Up(3.5f), 2, 2, &Trnava::isBigWindow},  {3.5f, 2, 3, &Trnava::isBigWindow},
        {5.0f, 3, 3, &Trnava::isBigWindow},      {Up(3.5f), 4, 4, &Trnava::isMediumWindow},
        {3.5f, 4, 5, &Trnava::isMediumWindow},   {5.0f, 5, 5, &Trnava::isMediumWindow},
        {Up(3.5f), 6, 6, &Trnava::isSmallWindow}, {3.5f, 6, 7, &Trnava::isSmallWindow},
        {3.0f, 7, 7, &Trnava::isSmallWindow},    {Up(3.8f), 8, 8, &Trnava::isClock},
        {3.8f, 8, 9, &Trnava::isClock},          {5.0f, 9, 9, &Trnava::isClock},
        {4.0f, 10, 0, nullptr},                  {Down(4.15f), 10, 0, nullptr},
        {4.15f, 10, 10, &Trnava::isSunClock},    {5.0f, 0, 0, nullptr},
        {5.0f, 1, 1, nullptr},
    };
    bool Trnava::*const wideFlags[] = {&Trnava::isBigWindow, &Trnava::isMediumWindow, &Trnava::isSmallWindow,
                                       &Trnava::isClock, &Trnava::isSunClock};
    for (const Case& c : cases) {
        Rig<Trnava> r;
        r.random.Expect(0, 11, c.drawn);
        EXPECT_EQ(r.Storey(c.width), Base(c.result)) << "draw " << c.drawn << " width " << c.width;
        // All five flags are compared, so a flag set in addition to the right one fails too. A
        // null c.flag equals none of them and so demands that all are false.
        for (bool Trnava::*flag : wideFlags)
            EXPECT_EQ(r.p.*flag, flag == c.flag) << "draw " << c.drawn << " width " << c.width;
    }
}

TEST(Trnava, NarrowStoreysAvoidTheLastNarrowMotif) {
    struct Memory {
        bool Trnava::*flag;
        std::vector<int> list;
    };
    // Part 3 or 4 is an up window, 5 an up clock and 6 an up big clock; each list is the seven up
    // parts without its own motif.
    const Memory memories[] = {
        {&Trnava::isUpWindow, {0, 1, 2, 5, 6}},
        {&Trnava::isUpClock, {0, 1, 2, 3, 4, 6}},
        {&Trnava::isUpBigClock, {0, 1, 2, 3, 4, 5}},
    };
    for (const Memory& m : memories) {
        for (size_t pos = 0; pos < m.list.size(); ++pos) {
            Rig<Trnava> r;
            r.p.*m.flag = true;
            r.random.Expect({{0, 7, 3}, {0, static_cast<int>(m.list.size()), static_cast<int>(pos)}});
            const int a = m.list[pos];
            EXPECT_EQ(r.Storey(2.0f), UpPart(a));
            // The memory is rewritten from the part finally chosen, not from the discarded first
            // draw of 3. After a clock, position 3 gives part 3, so the window flag takes over.
            EXPECT_EQ(r.p.isUpWindow, a == 3 || a == 4);
            EXPECT_EQ(r.p.isUpClock, a == 5);
            EXPECT_EQ(r.p.isUpBigClock, a == 6);
            EXPECT_EQ(r.p.basePartIndex, 0);
        }
        // At 1.25 or less only the three narrowest storeys, even after a motif.
        Rig<Trnava> r;
        r.p.*m.flag = true;
        // The first draw is already limited to three parts, and the memory still costs a second
        // draw of the same range. Position 1 gives part 1 and the memory is gone, so the state
        // equals that of a new rig.
        r.random.Expect({{0, 3, 2}, {0, 3, 1}});
        EXPECT_EQ(r.Storey(1.25f), UpPart(1));
        EXPECT_EQ(State(r.p), State(Rig<Trnava>().p));
    }
    // 2.5 is narrow; a free draw of a motif storey remembers it.
    Rig<Trnava> r;
    r.random.Expect(0, 7, 6);
    EXPECT_EQ(r.Storey(2.5f), UpPart(6));
    EXPECT_TRUE(r.p.isUpBigClock);
    // The repeated 6 is refused because the big clock is remembered. Position 4 of the remaining
    // six is part 4, which clears that flag and sets the window flag.
    r.random.Expect({{0, 7, 6}, {0, 6, 4}});
    EXPECT_EQ(r.Storey(Up(1.25f)), UpPart(4));
    EXPECT_FALSE(r.p.isUpBigClock);
    EXPECT_TRUE(r.p.isUpWindow);
}

TEST(Trnava, WideAndNarrowMemoriesAreIndependent) {
    Rig<Trnava> r;
    // Wide part 8 sets the clock flag, then two narrow storeys set and clear the up clock. The
    // second of them needs a redraw, while the wide flag stays untouched.
    r.random.Expect({{0, 11, 8}, {0, 7, 5}, {0, 7, 0}, {0, 6, 0}});
    EXPECT_EQ(r.Storey(5), Base(8));
    EXPECT_EQ(r.Storey(2.0f), UpPart(5));
    EXPECT_EQ(r.Storey(2.0f), UpPart(0));
    EXPECT_TRUE(r.p.isClock);
    EXPECT_FALSE(r.p.isUpClock);
    // The wide clock is still remembered after both narrow storeys, so the 8 is dropped and
    // position 8 of its list, part 10, is used. That hands the memory to the sun clock.
    r.random.Expect({{0, 11, 8}, {0, 9, 8}});
    EXPECT_EQ(r.Storey(5), Base(10));
    EXPECT_TRUE(r.p.isSunClock);
    EXPECT_FALSE(r.p.isClock);
}

TEST(Trnava, GroundStoreyThenRubbleForTheSwingingPart) {
    Rig<Trnava> r;
    EXPECT_EQ(r.Spawn(2.5f), UpPart(0));  // a narrow spawn leaves the ground storey due
    EXPECT_EQ(r.Spawn(5), Base(0));
    // No draw is scripted for any spawn in this test: the swinging part follows from its width and
    // from whether the ground storey has been handed out.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(r.Spawn(5), "rubble[0]");
    EXPECT_EQ(r.Spawn(Up(2.5f)), "rubble[0]");
    EXPECT_EQ(r.Rubble(5), "rubble[0]");
    EXPECT_EQ(r.Rubble(Up(2.5f)), "rubble[0]");
    EXPECT_EQ(r.Rubble(2.5f), "rubble[1]");
}

// ---------------------------------------------------------------- Banska_Bystrica

TEST(Banska_Bystrica, EverySixthWideStoreyIsTheLastBasePartWhateverTheWindowMemory) {
    Rig<Banska_Bystrica> r;
    r.p.baseParts = r.art.Many("baseParts", 10);  // the cycle storey is the last, wherever it is
    // Six draws serve seven storeys, because the cycle storey is chosen without one. The fourth
    // draw belongs to the narrow storey, which does not advance the count.
    r.random.Expect({{0, 10, 0}, {0, 10, 1}, {0, 10, 2}, {0, 6, 0}, {0, 10, 7}, {0, 10, 5}});
    for (int i = 0; i < 3; ++i) r.Storey(5);
    r.Storey(2.0f);
    r.Storey(5);
    EXPECT_EQ(r.Storey(5), Base(5));
    EXPECT_TRUE(r.p.isWindow);
    EXPECT_EQ(r.Storey(5), Base(9));
    EXPECT_EQ(r.p.basePartIndex, 0);
    EXPECT_TRUE(r.p.isWindow);
    // The window from the fifth storey outlives the cycle storey, so the 4 is dropped and position
    // 3 of the list 0, 1, 2, 7, 8 gives part 7.
    r.random.Expect({{0, 10, 4}, {0, 5, 3}});
    EXPECT_EQ(r.Storey(5), Base(7));
    EXPECT_FALSE(r.p.isWindow);
}

TEST(Banska_Bystrica, WindowIsNotRepeatedOnTheNextWideStorey) {
    // These are the nine base parts without the windows 3 to 6.
    const int list[] = {0, 1, 2, 7, 8};
    for (int pos = 0; pos < 5; ++pos) {
        Rig<Banska_Bystrica> r;
        r.p.isWindow = true;
        r.random.Expect({{0, 9, 4}, {0, 5, pos}});
        EXPECT_EQ(r.Storey(3.0f), Base(list[pos]));
        EXPECT_FALSE(r.p.isWindow);
    }
    // Each of the nine draws is kept as it is just above 2.5, so wide storeys here have no swap
    // for width.
    for (int a = 0; a < 9; ++a) {
        Rig<Banska_Bystrica> r;
        r.random.Expect(0, 9, a);
        EXPECT_EQ(r.Storey(Up(2.5f)), Base(a));
        EXPECT_EQ(r.p.isWindow, a >= 3 && a <= 6) << a;
    }
}

TEST(Banska_Bystrica, NarrowStoreysFollowTheirMotifMemory) {
    enum Memory { None, Clock, Traim, Window };
    struct Case {
        const char* what;
        float width;
        Memory before;
        std::vector<ScriptedRandom::Draw> draws;
        int result;
        Memory after;
    };
    // Part 1 is traim, 2 and 3 are windows, 5 is the clock, and 0 and 4 leave no memory. At 1.75
    // or less the free draw picks from 0, 4, 1 in that order, so position 2 means part 1. A 2
    // becomes 0 once the width drops under 2.15.
    const Case cases[] = {
        {"2.5 is narrow", 2.5f, None, {{0, 6, 4}}, 4, None},
        {"free draw above 1.75", Up(1.75f), None, {{0, 6, 3}}, 3, Window},
        {"short list at 1.75", 1.75f, None, {{0, 3, 2}}, 1, Traim},
        {"short list order", 1.75f, None, {{0, 3, 1}}, 4, None},
        {"up window kept above 2.15", 2.15f, None, {{0, 6, 2}}, 2, Window},
        {"up window gives way at 2.15", Down(2.15f), None, {{0, 6, 2}}, 0, None},
        {"after a clock: all but the last", 2.0f, Clock, {{0, 6, 5}, {0, 5, 4}}, 4, None},
        {"after a clock, even when tight", 1.5f, Clock, {{0, 3, 0}, {0, 5, 3}}, 3, Window},
        {"after traim, roomy", 2.0f, Traim, {{0, 6, 1}, {0, 5, 4}}, 5, Clock},
        {"after traim, tight", 1.0f, Traim, {{0, 3, 2}, {0, 2, 1}}, 4, None},
        {"after a window, roomy", 2.0f, Window, {{0, 6, 3}, {0, 4, 1}}, 1, Traim},
        {"after a window, tight", 1.0f, Window, {{0, 3, 0}, {0, 3, 2}}, 1, Traim},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig<Banska_Bystrica> r;
        // At most one memory is set per case, so the order in which the provider tests its flags
        // plays no part here.
        r.p.isUpClock = c.before == Clock;
        r.p.isUpTraim = c.before == Traim;
        r.p.isUpWindow = c.before == Window;
        for (const auto& d : c.draws) r.random.Expect(d.lo, d.hi, d.value);
        EXPECT_EQ(r.Storey(c.width), UpPart(c.result));
        EXPECT_EQ(r.p.isUpClock, c.after == Clock);
        EXPECT_EQ(r.p.isUpTraim, c.after == Traim);
        EXPECT_EQ(r.p.isUpWindow, c.after == Window);
        EXPECT_EQ(r.p.basePartIndex, 0);
    }
    // With a seventh up part the clock can follow itself, and stays remembered.
    Rig<Banska_Bystrica> r;
    // After a clock the redraw covers all up parts but the last. With six parts that excludes the
    // clock at 5; with seven it spans 0 to 5 and can return it.
    r.p.upParts = r.art.Many("upParts", 7);
    r.p.isUpClock = true;
    r.random.Expect({{0, 7, 0}, {0, 6, 5}});
    EXPECT_EQ(r.Storey(2.0f), UpPart(5));
    EXPECT_TRUE(r.p.isUpClock);
}

TEST(Banska_Bystrica, NarrowMotifListsAtEveryPosition) {
    struct Memory {
        bool Banska_Bystrica::*flag;
        float width;
        int firstHi;  // range of the free draw before the memory applies
        std::vector<int> list;
    };
    // 2.5 is narrow but above 2.15, so a 2 keeps its window; 1.75 takes the short lists.
    const Memory memories[] = {
        {&Banska_Bystrica::isUpTraim, 2.5f, 6, {0, 2, 3, 4, 5}},
        {&Banska_Bystrica::isUpTraim, 1.75f, 3, {0, 4}},
        {&Banska_Bystrica::isUpWindow, 2.5f, 6, {0, 1, 4, 5}},
        {&Banska_Bystrica::isUpWindow, 1.75f, 3, {0, 4, 1}},
    };
    for (const Memory& m : memories) {
        for (size_t pos = 0; pos < m.list.size(); ++pos) {
            Rig<Banska_Bystrica> r;
            r.p.*m.flag = true;
            // The first draw of 0 would be a valid part by itself, so getting the listed part at
            // the later positions shows that the second draw decides.
            r.random.Expect({{0, m.firstHi, 0}, {0, static_cast<int>(m.list.size()), static_cast<int>(pos)}});
            const int a = m.list[pos];
            EXPECT_EQ(r.Storey(m.width), UpPart(a)) << "width " << m.width << " position " << pos;
            EXPECT_EQ(r.p.isUpTraim, a == 1);
            EXPECT_EQ(r.p.isUpWindow, a == 2 || a == 3);
            EXPECT_EQ(r.p.isUpClock, a == 5);
        }
    }
}

TEST(Banska_Bystrica, SwingingPartAndRubble) {
    Rig<Banska_Bystrica> r;
    // Unlike Trnava, a narrow spawn gives rubble even before the ground storey, but it too leaves
    // that storey due for the next wide spawn.
    EXPECT_EQ(r.Spawn(2.5f), "rubble[1]");
    EXPECT_EQ(r.Spawn(5), Base(0));
    for (int i = 0; i < 15; ++i) EXPECT_EQ(r.Spawn(5), "rubble[0]");
    EXPECT_EQ(r.Rubble(Up(2.5f)), "rubble[0]");
    EXPECT_EQ(r.Rubble(2.5f), "rubble[1]");
}

}  // namespace
}  // namespace tornelo
