// Words drawn from kept letters against SDL_ttf's own pictures of them, byte
// for byte, in both faces at the sizes the game's texts come to.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/SdlGlyphs.h"

namespace tornelo {
namespace {

class GlyphsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        for (int b = 0; b < 2; ++b) {
            faces_[b] = TTF_OpenFont((std::string(TORNELO_FONT_DIR) + (b ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf")).c_str(), 20);
            ASSERT_NE(faces_[b], nullptr);
            TTF_SetFontHinting(faces_[b], TTF_HINTING_LIGHT);
        }
    }
    void TearDown() override {
        for (TTF_Font* f : faces_) TTF_CloseFont(f);
        TTF_Quit();
    }
    static TTF_Font* FaceAt(void* owner, int px, bool bold) {
        auto* self = static_cast<GlyphsTest*>(owner);
        TTF_Font* f = self->faces_[bold ? 1 : 0];
        int& current = self->px_[bold ? 1 : 0];
        if (current != px && TTF_SetFontSize(f, px) == 0) current = px;
        return f;
    }
    // The word as `glyphs` draws it (w x h, as it measured it) against
    // SDL_ttf's picture of it in the same colour, byte for byte.
    void ExpectSame(SdlGlyphs& glyphs, const char* word, int px, bool bold, SDL_Color colour, int w, int h) {
        int tw = 0, th = 0;
        const std::vector<uint32_t> theirs = Theirs(word, px, bold, colour, tw, th);
        ASSERT_EQ(w, tw) << word << " at " << px;
        ASSERT_EQ(h, th) << word << " at " << px;
        std::vector<uint32_t> mine(static_cast<size_t>(w) * h, 0xDEADBEEF);
        const uint32_t rgb = (uint32_t{colour.r} << 16) | (uint32_t{colour.g} << 8) | colour.b;
        ASSERT_TRUE(glyphs.Draw(word, px, bold, rgb, mine.data(), w * 4));
        EXPECT_EQ(mine, theirs) << word << " at " << px << (bold ? " bold" : "");
    }
    // SDL_ttf's picture of the word in `colour`, its w x h pixels row after row.
    std::vector<uint32_t> Theirs(const std::string& word, int px, bool bold, SDL_Color colour, int& w, int& h) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(FaceAt(this, px, bold), word.c_str(), colour);
        if (!s) return {};
        w = s->w, h = s->h;
        std::vector<uint32_t> out(static_cast<size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * w], static_cast<uint8_t*>(s->pixels) + y * s->pitch, w * 4u);
        SDL_FreeSurface(s);
        return out;
    }
    TTF_Font* faces_[2] = {};
    int px_[2] = {20, 20};
};

TEST_F(GlyphsTest, WordsSeenTwiceAreDrawnAsSdlTtfDrawsThem) {
    const char* words[] = {"PERFECT!", "BEAUTIFUL!", "VERY", "WONDERFUL!", "x3", "A1", "UNDO", "25m",
                           "DOKONALÉ!", "ÚŽASNÉ!", "Ťažké", "AVATAR", "Tylový", "jij", "ffi", "W.A.V."};
    const int sizes[] = {11, 38, 48, 60, 67, 84, 126};
    const SDL_Color colour{230, 180, 20, 255};
    SdlGlyphs glyphs(&GlyphsTest::FaceAt, this);
    int learnt = 0;
    for (const bool bold : {false, true})
        for (const int px : sizes)
            for (const char* word : words) {
                int w = 0, h = 0;
                // Measured and drawn once: left to SDL_ttf.
                EXPECT_FALSE(glyphs.Measure(word, px, bold, w, h)) << word;
                EXPECT_FALSE(glyphs.Prepare(word, px, bold, false, w, h)) << word;
                EXPECT_FALSE(glyphs.Measure(word, px, bold, w, h)) << word;
                if (!glyphs.Prepare(word, px, bold, false, w, h)) continue;
                int again = 0;
                EXPECT_TRUE(glyphs.Measure(word, px, bold, again, h));
                EXPECT_EQ(again, w);
                ++learnt;
                ExpectSame(glyphs, word, px, bold, colour, w, h);
            }
    // Nearly every word is learnt; the few refused are drawn by SDL_ttf.
    EXPECT_GE(learnt, 200) << glyphs.RefusedWords() << " refused";
    EXPECT_EQ(glyphs.LearntWords(), learnt);
}

TEST_F(GlyphsTest, NumbersOfAnyLengthFromEachSizesFigures) {
    SdlGlyphs glyphs(&GlyphsTest::FaceAt, this);
    const SDL_Color colour{255, 255, 255, 255};  // as in a score
    const char* numbers[] = {"0", "7", "10", "87", "969", "1004", "11111", "2147483647", "90817263544536271809",
                             "+1", "+8", "+36", "+1000"};
    for (const bool bold : {false, true})
        for (const int px : {13, 36, 50, 126, 200}) {
            int w = 0, h = 0;
            EXPECT_FALSE(glyphs.Prepare("12", px, bold, false, w, h));  // the size's first number: SDL_ttf's
            for (const char* n : numbers) {
                ASSERT_TRUE(glyphs.Prepare(n, px, bold, false, w, h)) << n << " at " << px;
                ExpectSame(glyphs, n, px, bold, colour, w, h);
            }
        }
}

TEST_F(GlyphsTest, WhatCannotBeLearntIsLeftToSdlTtf) {
    SdlGlyphs glyphs(&GlyphsTest::FaceAt, this);
    int w = 0, h = 0;
    uint32_t pixel = 0;
    for (const char* word : {"\xC3", "ab\xFF", "\xED\xA0\x80", "\xE6\x97\xA5\xE6\x9C\xAC"}) {  // cut, bad, surrogate, no such letters
        EXPECT_FALSE(glyphs.Prepare(word, 30, false, true, w, h)) << word;
        EXPECT_FALSE(glyphs.Prepare(word, 30, false, true, w, h)) << word;
        EXPECT_FALSE(glyphs.Draw(word, 30, false, 0, &pixel, 4)) << word;
    }
    EXPECT_EQ(glyphs.LearntWords(), 0);
}

}  // namespace
}  // namespace tornelo
