#include "platform/sdl/SdlGlyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tornelo {

namespace {

// Longest number laid out from its figures' advance (a score of 64 figures
// is far beyond any game; longer ones are SDL_ttf's).
constexpr std::size_t kMaxFigures = 64;
// Enough for every text of a session at several sizes; past it, new words
// are drawn by SDL_ttf.
constexpr std::size_t kMaxLayouts = 2048;
constexpr std::size_t kMaxGlyphs = 4096;
// How far a letter is looked for in the word's picture from where its
// rounded advance puts it, in pixels each way (kerning moves a letter by a
// few pixels at most).
constexpr int kSearch = 12;

// SDL_ttf's opaque white picture's coverage, one byte a pixel.
std::vector<uint8_t> CoverageOf(const SDL_Surface* s) {
    std::vector<uint8_t> out(static_cast<std::size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) out[static_cast<std::size_t>(y) * s->w + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    return out;
}

// The next character of well-formed UTF-8 (no overlong forms, surrogates or
// values past U+10FFFF); false at anything else.
bool NextChar(std::string_view s, std::size_t& i, uint32_t& ch) {
    const auto b = [&](std::size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t c = b(i);
    int extra = 0;
    uint32_t min = 0;
    if (c < 0x80) {
        ch = c;
        ++i;
        return true;
    } else if ((c & 0xE0) == 0xC0) {
        ch = c & 0x1F, extra = 1, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        ch = c & 0x0F, extra = 2, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        ch = c & 0x07, extra = 3, min = 0x10000;
    } else {
        return false;
    }
    if (i + extra >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return false;
        ch = (ch << 6) | (b(i + k) & 0x3F);
    }
    if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF) || ch == 0xFFFE || ch == 0xFFFF) return false;
    i += static_cast<std::size_t>(extra) + 1;
    return true;
}

// Every pixel of w x h `rgb` (0xRRGGBB) and clear, for letters to be stamped on.
void Clear(int w, int h, uint32_t rgb, uint32_t* pixels, int pitch) {
    for (int y = 0; y < h; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) + y * pitch);
        std::fill(row, row + w, rgb & 0xFFFFFFu);
    }
}

}  // namespace

uint64_t SdlGlyphs::Key(std::string_view word, int px, bool bold) {
    uint64_t h = 1469598103934665603ull;
    for (const char c : word) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    h = (h ^ static_cast<uint64_t>(px)) * 1099511628211ull;
    return (h ^ (bold ? 0x5bu : 0xa7u)) * 1099511628211ull;
}

bool SdlGlyphs::IsNumber(std::string_view word) {
    if (!word.empty() && word[0] == '+') word.remove_prefix(1);
    if (word.empty() || word.size() > kMaxFigures) return false;
    for (const char c : word)
        if (c < '0' || c > '9') return false;
    return true;
}

SdlGlyphs::Size* SdlGlyphs::SizeOf(int px, bool bold) {
    Size& size = sizes_[static_cast<uint64_t>(px) * 2 + (bold ? 1 : 0)];
    if (!size.known) {
        TTF_Font* face = faceAt_(owner_, px, bold);
        if (!face) return nullptr;
        int h = 0;
        if (TTF_SizeUTF8(face, " ", &size.metrics.space, &h) != 0) return nullptr;
        size.metrics.lineSkip = TTF_FontLineSkip(face);
        size.metrics.height = TTF_FontHeight(face);
        size.ascent = TTF_FontAscent(face);
        size.known = true;
    }
    return &size;
}

bool SdlGlyphs::Metrics(int px, bool bold, SizeMetrics& out) {
    const Size* size = SizeOf(px, bold);
    if (!size) return false;
    out = size->metrics;
    return true;
}

int SdlGlyphs::GlyphOf(uint32_t ch, int px, bool bold) {
    const uint64_t key = (static_cast<uint64_t>(ch) << 10) | (static_cast<uint64_t>(px) << 1) | (bold ? 1u : 0u);
    if (const auto it = glyphIndex_.find(key); it != glyphIndex_.end()) return it->second;
    int index = -1;
    TTF_Font* face = glyphs_.size() < kMaxGlyphs ? faceAt_(owner_, px, bold) : nullptr;
    Glyph g;
    if (face && TTF_GlyphIsProvided32(face, ch) &&
        TTF_GlyphMetrics32(face, ch, &g.minx, &g.maxx, &g.miny, &g.maxy, &g.advance) == 0) {
        if (SDL_Surface* alone = TTF_RenderGlyph32_Blended(face, ch, SDL_Color{255, 255, 255, 255})) {
            // SDL_ttf put the letter's origin where no part of it falls
            // left of or above the picture.
            g.startX = std::max(0, -g.minx);
            g.startY = std::max(0, g.maxy - TTF_FontAscent(face));
            const std::vector<uint8_t> all = CoverageOf(alone);
            int x0 = alone->w, y0 = alone->h, x1 = 0, y1 = 0;
            for (int y = 0; y < alone->h; ++y)
                for (int x = 0; x < alone->w; ++x)
                    if (all[static_cast<std::size_t>(y) * alone->w + x]) {
                        x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
                        y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
                    }
            if (x1 > x0) {
                g.inkX = x0, g.inkY = y0, g.inkW = x1 - x0, g.inkH = y1 - y0;
                g.coverage.resize(static_cast<std::size_t>(g.inkW) * g.inkH);
                for (int y = 0; y < g.inkH; ++y)
                    std::memcpy(&g.coverage[static_cast<std::size_t>(y) * g.inkW],
                                &all[static_cast<std::size_t>(y0 + y) * alone->w + x0], static_cast<std::size_t>(g.inkW));
            }
            SDL_FreeSurface(alone);
            index = static_cast<int>(glyphs_.size());
            glyphs_.push_back(std::move(g));
        }
    }
    glyphIndex_.emplace(key, index);
    return index;
}

bool SdlGlyphs::SeenBefore(uint64_t key) {
    for (const uint64_t k : seen_)
        if (k == key) return true;
    seen_[seenNext_] = key;
    seenNext_ = (seenNext_ + 1) % kSeen;
    return false;
}

void SdlGlyphs::Stamp(const Glyph& g, int x, int y, int w, int h, uint32_t* pixels, int pitch) const {
    const int left = x + g.inkX, top = y + g.inkY;
    const int c0 = std::max(0, -left), c1 = std::min(g.inkW, w - left);
    for (int r = std::max(0, -top); r < g.inkH && top + r < h; ++r) {
        uint32_t* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) + (top + r) * pitch) + left;
        const uint8_t* cov = &g.coverage[static_cast<std::size_t>(r) * g.inkW];
        for (int c = c0; c < c1; ++c) row[c] |= static_cast<uint32_t>(cov[c]) << 24;
    }
}

// SDL_ttf's bounds of a shaped line: every letter's box at its pen (26.6
// fixed point) rounded down, and the pen's end.
void SdlGlyphs::LayOutNumber(const Size& size, std::string_view digits, int& w, int& h, uint32_t rgb,
                             uint32_t* pixels, int pitch) const {
    const auto glyphOf = [&](char c) -> const Glyph& { return glyphs_[c == '+' ? size.plus : size.figure[c - '0']]; };
    const auto advanceOf = [&](char c) { return c == '+' ? size.plusAdvance : size.advance; };
    int minx = 0, maxx = 0, miny = 0, maxy = size.metrics.height, pen = 0;
    for (const char c : digits) {
        const Glyph& g = glyphOf(c);
        const int x = (pen >> 6) + g.minx, y = size.ascent - g.maxy;
        minx = std::min(minx, x);
        maxx = std::max(maxx, x + (g.maxx - g.minx));
        miny = std::min(miny, y);
        maxy = std::max(maxy, y + (g.maxy - g.miny));
        pen += advanceOf(c);
    }
    maxx = std::max(maxx, pen >> 6);
    w = maxx - minx;
    h = maxy - miny;
    if (!pixels) return;
    const int startX = -minx, startY = -miny;
    Clear(w, h, rgb, pixels, pitch);
    pen = 0;
    for (const char c : digits) {
        const Glyph& g = glyphOf(c);
        Stamp(g, startX + (pen >> 6) - g.startX, startY - g.startY, w, h, pixels, pitch);
        pen += advanceOf(c);
    }
}

// True when every string is drawn here as SDL_ttf drew it.
bool SdlGlyphs::SameAsDrawn(const Size& size, const std::vector<std::string>& strings,
                            const std::vector<Drawn>& drawn) const {
    std::vector<uint32_t> mine;
    for (std::size_t p = 0; p < strings.size(); ++p) {
        int w = 0, h = 0;
        LayOutNumber(size, strings[p], w, h, 0, nullptr, 0);
        if (w != drawn[p].w || h != drawn[p].h) return false;
        mine.assign(static_cast<std::size_t>(w) * h, 0);
        LayOutNumber(size, strings[p], w, h, 0, mine.data(), w * 4);
        for (std::size_t i = 0; i < mine.size(); ++i)
            if ((mine[i] >> 24) != drawn[p].coverage[i]) return false;
    }
    return true;
}

bool SdlGlyphs::LearnFigures(Size& size, int px, bool bold) {
    size.figures = 0;
    for (int d = 0; d < 10; ++d) {
        size.figure[d] = GlyphOf(static_cast<uint32_t>('0' + d), px, bold);
        if (size.figure[d] < 0) return false;
    }
    size.plus = GlyphOf('+', px, bold);
    TTF_Font* face = faceAt_(owner_, px, bold);
    if (!face) return false;
    const auto draw = [face](const std::vector<std::string>& strings, std::vector<Drawn>& out) {
        for (const std::string& s : strings) {
            SDL_Surface* picture = TTF_RenderUTF8_Blended(face, s.c_str(), SDL_Color{255, 255, 255, 255});
            if (!picture) return false;
            out.push_back({picture->w, picture->h, CoverageOf(picture)});
            SDL_FreeSurface(picture);
        }
        return true;
    };
    // The advance to a fraction of a pixel: 64 zeros end at 64 times it.
    const std::string zeros(kMaxFigures, '0');
    int wide = 0, h = 0, rounded = 0;
    if (TTF_SizeUTF8(face, zeros.c_str(), &wide, &h) != 0) return false;
    TTF_GlyphMetrics32(face, '0', nullptr, nullptr, nullptr, nullptr, &rounded);
    // Every pair of figures, in pieces SDL_ttf draws once each.
    std::string pairs;
    for (char a = '0'; a <= '9'; ++a)
        for (char b = '0'; b <= '9'; ++b) pairs += {a, b};
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < pairs.size(); at += 26) pieces.push_back(pairs.substr(at, 26));
    std::vector<Drawn> drawn;
    if (!draw(pieces, drawn)) return false;
    for (int advance = std::max(1, (rounded - 4) * 64); advance <= (rounded + 4) * 64 && !size.figures; ++advance) {
        size.advance = advance;
        int w = 0;
        LayOutNumber(size, zeros, w, h, 0, nullptr, 0);
        if (w == wide && SameAsDrawn(size, pieces, drawn)) size.figures = 1;
    }
    if (!size.figures) return false;
    // A plus before the figures (points won): its advance from 64 of them,
    // checked before each figure.
    if (size.plus >= 0) {
        const std::string pluses(kMaxFigures, '+');
        if (TTF_SizeUTF8(face, pluses.c_str(), &wide, &h) == 0) {
            size.plusAdvance = (wide - std::min(0, glyphs_[size.plus].minx)) * 64 / static_cast<int>(kMaxFigures);
            std::vector<std::string> signed_;
            for (char d = '0'; d <= '9'; ++d) signed_.push_back(std::string("+") + d + "0123456789");
            std::vector<Drawn> drawnSigned;
            size.plusOk = draw(signed_, drawnSigned) && SameAsDrawn(size, signed_, drawnSigned);
        }
    }
    return true;
}

const SdlGlyphs::Layout* SdlGlyphs::Learn(std::string_view word, int px, bool bold, uint64_t key) {
    if (layouts_.size() >= kMaxLayouts) return nullptr;
    Layout& layout = layouts_[key];
    layout = Layout{};
    layout.word.assign(word);
    const Size* size = SizeOf(px, bold);
    TTF_Font* face = size ? faceAt_(owner_, px, bold) : nullptr;
    if (!face) return &layout;
    std::vector<int> letters;
    for (std::size_t i = 0; i < word.size();) {
        uint32_t ch = 0;
        if (!NextChar(word, i, ch)) return &layout;
        const int g = GlyphOf(ch, px, bold);
        if (g < 0) return &layout;
        letters.push_back(g);
    }
    face = faceAt_(owner_, px, bold);  // the letters may have been drawn at another size
    SDL_Surface* whole = TTF_RenderUTF8_Blended(face, layout.word.c_str(), SDL_Color{255, 255, 255, 255});
    if (!whole) return &layout;
    const int w = whole->w, h = whole->h;
    const std::vector<uint8_t> target = CoverageOf(whole);
    SDL_FreeSurface(whole);
    // Every letter's origin sits as low as the tallest letter needs.
    int top = 0;
    for (const int g : letters) top = std::max(top, glyphs_[g].maxy - size->ascent);
    std::vector<Placed> found;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Glyph& g = glyphs_[letters[i]];
        const int y = top - g.startY;
        // Where the last letter's rounded advance puts this one.
        const int expect = i == 0 ? -g.startX
                                  : found.back().x + glyphs_[letters[i - 1]].startX + glyphs_[letters[i - 1]].advance -
                                        g.startX;
        int best = 0, bestScore = -1;
        // A letter found whole where its advance puts it is found: no other
        // place can match more of it, and the nearest place wins a tie.
        int inked = 0;
        for (const uint8_t cov : g.coverage) inked += cov != 0;
        for (int step = 0; step <= 2 * kSearch + 1; ++step) {
            const int x = step == 0 ? expect : expect - kSearch + step - 1;
            if (step == 1 && bestScore == inked) break;
            // Nowhere more ink than the word's picture has, and all of it inside.
            int score = 0;
            bool fits = true;
            for (int r = 0; r < g.inkH && fits; ++r) {
                const int ty = y + g.inkY + r;
                for (int c = 0; c < g.inkW; ++c) {
                    const uint8_t cov = g.coverage[static_cast<std::size_t>(r) * g.inkW + c];
                    const int tx = x + g.inkX + c;
                    if (ty < 0 || ty >= h || tx < 0 || tx >= w) {
                        if (cov) fits = false;
                        if (!fits) break;
                        continue;
                    }
                    const uint8_t there = target[static_cast<std::size_t>(ty) * w + tx];
                    if (cov > there) {
                        fits = false;
                        break;
                    }
                    score += cov == there && cov;
                }
            }
            if (fits && (score > bestScore || (score == bestScore && std::abs(x - expect) < std::abs(best - expect))))
                best = x, bestScore = score;
        }
        if (bestScore < 0) return &layout;
        found.push_back({letters[i], best, y});
    }
    // Kept only when the letters drawn there are the word's picture.
    std::vector<uint32_t> mine(static_cast<std::size_t>(w) * h, 0);
    for (const Placed& p : found) Stamp(glyphs_[p.glyph], p.x, p.y, w, h, mine.data(), w * 4);
    for (std::size_t i = 0; i < mine.size(); ++i)
        if ((mine[i] >> 24) != target[i]) return &layout;
    layout.ok = true;
    layout.w = w;
    layout.h = h;
    layout.first = static_cast<int>(placed_.size());
    layout.count = static_cast<int>(found.size());
    placed_.insert(placed_.end(), found.begin(), found.end());
    return &layout;
}

const SdlGlyphs::Layout* SdlGlyphs::Known(std::string_view word, int px, bool bold, Sighting sighting) {
    const uint64_t key = Key(word, px, bold);
    if (const auto it = layouts_.find(key); it != layouts_.end() && it->second.word == word) return &it->second;
    if (sighting == Sighting::None) return nullptr;
    return SeenBefore(key) || sighting == Sighting::Learn ? Learn(word, px, bold, key) : nullptr;
}

bool SdlGlyphs::Find(std::string_view word, int px, bool bold, Sighting sighting, int& w, int& h) {
    Size* size = SizeOf(px, bold);
    if (!size) return false;
    if (IsNumber(word)) {
        // A size's figures are learnt at its second number.
        if (size->figures < 0 && sighting != Sighting::None &&
            (SeenBefore(Key("", px, bold)) || sighting == Sighting::Learn))
            LearnFigures(*size, px, bold);
        if (!FiguresKnown(*size, word)) return false;
        LayOutNumber(*size, word, w, h, 0, nullptr, 0);
        return true;
    }
    const Layout* layout = Known(word, px, bold, sighting);
    if (!layout || !layout->ok) return false;
    w = layout->w;
    h = layout->h;
    return true;
}

bool SdlGlyphs::Measure(std::string_view word, int px, bool bold, int& w, int& h) {
    return Find(word, px, bold, Sighting::None, w, h);
}

bool SdlGlyphs::Prepare(std::string_view word, int px, bool bold, bool changing, int& w, int& h) {
    return Find(word, px, bold, changing ? Sighting::Learn : Sighting::Count, w, h);
}

bool SdlGlyphs::Draw(std::string_view word, int px, bool bold, uint32_t rgb, uint32_t* pixels, int pitch) {
    const Size* size = SizeOf(px, bold);
    if (!size) return false;
    int w = 0, h = 0;
    if (IsNumber(word)) {
        if (!FiguresKnown(*size, word)) return false;
        LayOutNumber(*size, word, w, h, rgb, pixels, pitch);
        return true;
    }
    const Layout* layout = Known(word, px, bold, Sighting::None);
    if (!layout || !layout->ok) return false;
    Clear(layout->w, layout->h, rgb, pixels, pitch);
    for (int i = 0; i < layout->count; ++i) {
        const Placed& p = placed_[layout->first + i];
        Stamp(glyphs_[p.glyph], p.x, p.y, layout->w, layout->h, pixels, pitch);
    }
    return true;
}

std::size_t SdlGlyphs::Bytes() const {
    std::size_t n = placed_.size() * sizeof(Placed) + glyphs_.size() * sizeof(Glyph);
    for (const Glyph& g : glyphs_) n += g.coverage.size();
    for (const auto& [key, layout] : layouts_) n += sizeof(Layout) + layout.word.size();
    return n;
}

int SdlGlyphs::LearntWords() const {
    int n = 0;
    for (const auto& [key, layout] : layouts_) n += layout.ok;
    return n;
}

int SdlGlyphs::RefusedWords() const { return static_cast<int>(layouts_.size()) - LearntWords(); }

}  // namespace tornelo
