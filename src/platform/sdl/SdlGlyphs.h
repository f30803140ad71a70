#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace tornelo {

// Words measured and drawn with SDL_ttf's own pixels, but from letters kept
// at each size, so that a text that changes in play (a score, the praise of
// a drop popping in at a new size each frame), once its words are learnt,
// needs no shaping, no glyph loading and no picture of SDL_ttf's: no
// allocation at all.
//
// A word drawn a second time at a size (or at once, in a text that keeps
// changing) is learnt: its letters are drawn one by one with SDL_ttf and
// found in SDL_ttf's picture of the whole word, and it is kept only if
// drawing the letters there gives that picture byte for byte. Numbers (with a
// plus before them or not) are learnt once per size instead: every figure of
// this face has the same advance, so a number is laid out by SDL_ttf's
// arithmetic from that advance, which is kept only if the figures laid out
// so match SDL_ttf's pictures of strings holding every pair of figures (and
// the plus before each figure). Anything else (a letter the face lacks, a
// word whose letters change shape together, bad UTF-8) is left to SDL_ttf,
// which draws it as before.
class SdlGlyphs {
public:
    // The face at `px` pixels, set to that size (the renderer's faces).
    using FaceAt = TTF_Font* (*)(void* owner, int px, bool bold);
    SdlGlyphs(FaceAt faceAt, void* owner) : faceAt_(faceAt), owner_(owner) {}

    // A face's numbers at a size as SDL_ttf gives them.
    struct SizeMetrics {
        int space = 0;     // the width of " "
        int lineSkip = 0;  // TTF_FontLineSkip
        int height = 0;    // TTF_FontHeight
    };
    // Asked of SDL_ttf once per face and size. False: no face.
    bool Metrics(int px, bool bold, SizeMetrics& out);

    // The size of the word's picture (TTF_SizeUTF8) when the word is known
    // at this size. False: measure it with SDL_ttf.
    bool Measure(std::string_view word, int px, bool bold, int& w, int& h);
    // As Measure, for a word about to be drawn: one drawn before is learnt
    // now, and so is any word of a text that `changing` (a label that has
    // shown other texts or sizes: a score, a praise popping in).
    bool Prepare(std::string_view word, int px, bool bold, bool changing, int& w, int& h);
    // The word as TTF_RenderUTF8_Blended draws it in an opaque colour: every
    // pixel `rgb` (0xRRGGBB) with the letters' coverage as its alpha, w x h
    // as Measure gives them, into `pixels` (`pitch` bytes a row). False (and
    // nothing drawn): the word is not known; draw it with SDL_ttf.
    bool Draw(std::string_view word, int px, bool bold, uint32_t rgb, uint32_t* pixels, int pitch);

    // What is kept, for the memory figures and the tests.
    std::size_t Bytes() const;
    int LearntWords() const;
    int RefusedWords() const;

private:
    // One letter at one size: SDL_ttf's picture of it alone, cut to its ink,
    // and where that picture sat.
    struct Glyph {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;  // TTF_GlyphMetrics32
        int startX = 0, startY = 0;  // where SDL_ttf put the letter's own picture's origin
        int inkX = 0, inkY = 0, inkW = 0, inkH = 0;  // the inked part of that picture
        std::vector<uint8_t> coverage;               // inkW x inkH
    };
    struct Placed {
        int glyph;  // index into glyphs_
        int x, y;   // the top left of the letter's own picture in the word's
    };
    struct Layout {
        std::string word;
        bool ok = false;  // false: left to SDL_ttf
        int w = 0, h = 0;
        int first = 0, count = 0;  // in placed_
    };
    struct Size {
        bool known = false;
        SizeMetrics metrics;
        int ascent = 0;
        // Numbers: -1 not tried, 0 left to SDL_ttf, 1 laid out from `advance`.
        int figures = -1;
        int advance = 0;     // of every figure, 26.6 fixed point
        int figure[10] = {};  // glyphs_ index of each
        // A plus before the figures: its glyph (-1: none), advance, and
        // whether it was laid out as SDL_ttf lays it out.
        int plus = -1, plusAdvance = 0;
        bool plusOk = false;
    };

    static uint64_t Key(std::string_view word, int px, bool bold);
    static bool IsNumber(std::string_view word);
    Size* SizeOf(int px, bool bold);
    int GlyphOf(uint32_t ch, int px, bool bold);
    bool SeenBefore(uint64_t key);
    const Layout* Learn(std::string_view word, int px, bool bold, uint64_t key);
    // What asking for a word does: nothing more, count towards learning it,
    // or learn it now.
    enum class Sighting { None, Count, Learn };
    const Layout* Known(std::string_view word, int px, bool bold, Sighting sighting);
    bool Find(std::string_view word, int px, bool bold, Sighting sighting, int& w, int& h);
    // The number can be laid out from the size's figures (and plus) kept.
    static bool FiguresKnown(const Size& size, std::string_view number) {
        return size.figures == 1 && (number[0] != '+' || size.plusOk);
    }
    bool LearnFigures(Size& size, int px, bool bold);
    struct Drawn {
        int w = 0, h = 0;
        std::vector<uint8_t> coverage;
    };
    bool SameAsDrawn(const Size& size, const std::vector<std::string>& strings, const std::vector<Drawn>& drawn) const;
    // A number (a plus, then figures) laid out as SDL_ttf lays it out from
    // the advances kept; with `pixels`, drawn too.
    void LayOutNumber(const Size& size, std::string_view digits, int& w, int& h, uint32_t rgb, uint32_t* pixels,
                      int pitch) const;
    void Stamp(const Glyph& g, int x, int y, int w, int h, uint32_t* pixels, int pitch) const;

    FaceAt faceAt_;
    void* owner_;
    std::unordered_map<uint64_t, Size> sizes_;
    std::unordered_map<uint64_t, int> glyphIndex_;
    std::vector<Glyph> glyphs_;
    std::unordered_map<uint64_t, Layout> layouts_;
    std::vector<Placed> placed_;
    // The words seen once and not learnt yet, the last few of them.
    static constexpr int kSeen = 256;
    uint64_t seen_[kSeen] = {};
    int seenNext_ = 0;
};

}  // namespace tornelo
