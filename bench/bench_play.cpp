// Frames of play, headless: a bot plays the stacking game through the real
// program (store, scene, renderer) with perfect drops, cuts, combos, both
// boosts, misses, continues and restarts. Measured: heap allocations per
// frame, the game logic of one frame, and one frame drawn at 1080x1920.
#include "BenchHarness.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/GameController.h"
#include "core/GamePreferences.h"
#include "engine/SceneObject.h"
#include "online/AdsVideoController.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlRenderer.h"
#include "scene/GameApp.h"
#include "scene/GameScene.h"
#include "stacking/Building.h"

namespace {

using namespace tornelo;
using namespace tornelo::bench;

// What the bot did between two frames, for the per-kind counts.
enum class Act { None, Perfect, Cut, Combo, Miss, Return, Slow, Continue, Restart, Count };
constexpr const char* kActNames[] = {"none", "perfect", "cut", "combo", "miss", "return", "slow", "continue",
                                     "restart"};

// Plays like a steady player: mostly perfect drops, a cut every seventh
// placement (taken back when there are coins for it), slow motion on every
// eleventh part, and every sixtieth placement a run of wild drops at the end
// of the swing until the part misses. Every game over is continued once (a
// rewarded video stays loaded, since the bot never shows it).
class Bot {
public:
    explicit Bot(GameApp& app) : app_(app) {}

    Act Step() {
        GameScene& scene = app_.Scene();
        GameController& game = scene.Game();
        Building& b = scene.GetBuilding();
        if (game.GameStatus() == STATUS_CONTINUE) {
            game.GameStatus(STATUS_GAME);
            game.ContinueGame();
            game.GameOver(false);
            return Act::Continue;
        }
        if (game.GameStatus() == STATUS_STATS) {
            // The next game over offers the second chance again (the video stays loaded).
            ++games_;
            app_.Click(kRestart, -1);
            wild_ = false;
            return Act::Restart;
        }
        if (game.GameStatus() != STATUS_GAME || b.isEnd) return Act::None;

        if (pendingReturn_) {
            pendingReturn_ = false;
            if (app_.Click(kReturn, -1)) return Act::Return;
        }
        const int n = placements_;
        if (n % 11 == 5 && slowedAt_ != n && app_.Click(kSlow, -1)) {
            slowedAt_ = n;
            return Act::Slow;
        }
        if (n % 60 == 59) wild_ = true;

        const float x = b.building[b.buildingPartIndex]->WorldPosition().x;
        const float d = std::fabs(x - b.lastPartPosition.x);
        bool tap = false;
        Act act = Act::Perfect;
        if (wild_) {
            tap = std::fabs(x) > 2.4f;
            act = Act::Cut;
        } else if (n % 7 == 3) {
            tap = d > 0.25f && d < 0.6f;
            act = Act::Cut;
        } else {
            tap = d <= 0.1f;
        }
        if (!tap) return Act::None;
        const int combo = b.combo;
        const int32_t score = game.Score();
        app_.Click(kTap, -1);
        if (b.isEnd) return Act::Miss;
        ++placements_;
        if (act == Act::Cut && !wild_) pendingReturn_ = true;
        if (act == Act::Perfect && combo == 3 && game.Score() == score + 5) return Act::Combo;
        return act;
    }

    int Placements() const { return placements_; }

private:
    // The bot's own strings are made once, so that it allocates nothing itself.
    const std::string kTap = "OnClickGameButton";
    const std::string kReturn = "OnClickGameReturnPartButton";
    const std::string kSlow = "OnClickGameSlowmotionPartButton";
    const std::string kRestart = "OnClickRestart";
    GameApp& app_;
    int placements_ = 0;
    int slowedAt_ = -1;
    int games_ = 0;
    bool wild_ = false;
    bool pendingReturn_ = false;
};

// A game at 1080x1920 in English on the first landmark; another size,
// language or landmark with TORNELO_BENCH_SIZE (1440x3200),
// TORNELO_BENCH_LANGUAGE (Slovak) or TORNELO_BENCH_LANDMARK (0 to 7).
struct PlayFixture {
    PlayFixture() : dir(TempDataDir("play")) {
        GameOptions o;
        std::string error;
        auto setting = [](const char* name, const char* otherwise) {
            const char* value = std::getenv(name);
            return std::string(value && *value ? value : otherwise);
        };
        ok = GameOptions::Parse({"--headless", "--seed", "1", "--date", "2026/12/23", "--data-dir", dir, "--size",
                                 setting("TORNELO_BENCH_SIZE", "1080x1920"), "--system-language",
                                 setting("TORNELO_BENCH_LANGUAGE", "English")},
                                o, error) &&
             app.Init(o, error);
        if (!ok) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return;
        }
        GamePreferences& prefs = app.Scene().Preferences();
        prefs.FirstGame(1);
        prefs.Tutorial(0);
        prefs.Coins(1000);
        if (const char* landmark = std::getenv("TORNELO_BENCH_LANDMARK")) prefs.BuildIndex(std::atoi(landmark));
        app.Click("OnClickPlay", -1);
    }
    ~PlayFixture() { std::filesystem::remove_all(dir); }
    std::string dir;
    SdlBackend backend;
    GameApp app{backend};
    bool ok = false;
};

// Heap allocations over a whole scripted game of at least 500 placements,
// drawn every frame. The first 600 frames warm up the picture and text caches
// (every storey picture drawn once at its size) and are not counted.
void BM_PlayAllocations(benchmark::State& state) {
    const bool render = state.range(0) != 0;
    for (auto _ : state) {
        PlayFixture f;
        if (!f.ok) return state.SkipWithError("set-up failed");
        Bot bot(f.app);
        long frames = 0, newTotal = 0, mallocTotal = 0, newMax = 0, mallocMax = 0;
        long byAct[static_cast<int>(Act::Count)] = {};
        long framesByAct[static_cast<int>(Act::Count)] = {};
        for (int i = 0; i < 600; ++i) {
            bot.Step();
            f.app.RunFrame(kFrame, render);
        }
        const int startPlacements = bot.Placements();
        const long workerNew0 = gWorkerNew.load(), workerMalloc0 = gWorkerMalloc.load();
        gTracing = true;
        while (bot.Placements() - startPlacements < 500 && frames < 400000) {
            const long n0 = gNew.load(), m0 = gMalloc.load();
            const Act act = bot.Step();
            f.app.RunFrame(kFrame, render);
            const long dn = gNew.load() - n0, dm = gMalloc.load() - m0;
            newTotal += dn;
            mallocTotal += dm;
            newMax = std::max(newMax, dn);
            mallocMax = std::max(mallocMax, dm);
            byAct[static_cast<int>(act)] += dn;
            ++framesByAct[static_cast<int>(act)];
            ++frames;
        }
        gTracing = false;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["placements"] = bot.Placements() - startPlacements;
        state.counters["new_total"] = static_cast<double>(newTotal);
        state.counters["new_max_per_frame"] = static_cast<double>(newMax);
        state.counters["malloc_total"] = static_cast<double>(mallocTotal);
        state.counters["malloc_max_per_frame"] = static_cast<double>(mallocMax);
        state.counters["worker_new_total"] = static_cast<double>(gWorkerNew.load() - workerNew0);
        state.counters["worker_malloc_total"] = static_cast<double>(gWorkerMalloc.load() - workerMalloc0);
        for (int a = 1; a < static_cast<int>(Act::Count); ++a) {
            state.counters[std::string("frames_") + kActNames[a]] = static_cast<double>(framesByAct[a]);
            state.counters[std::string("new_") + kActNames[a]] = static_cast<double>(byAct[a]);
        }
    }
}
BENCHMARK(BM_PlayAllocations)->Arg(0)->Arg(1)->ArgNames({"render"})->Iterations(1)->Unit(benchmark::kSecond);

// The game logic of one frame of play (the frame loop without drawing),
// placements and boosts included as they come.
void BM_PlayFrameLogic(benchmark::State& state) {
    PlayFixture f;
    if (!f.ok) return state.SkipWithError("set-up failed");
    Bot bot(f.app);
    for (int i = 0; i < 120; ++i) {
        bot.Step();
        f.app.RunFrame(kFrame, false);
    }
    const long n0 = gNew.load(), m0 = gMalloc.load();
    const long wn0 = gWorkerNew.load(), wm0 = gWorkerMalloc.load();
    gTracing = true;
    for (auto _ : state) {
        bot.Step();
        f.app.RunFrame(kFrame, false);
    }
    gTracing = false;
    // Every mark is read before the first counter is written: a counter's
    // name is itself a heap allocation.
    const double frames = static_cast<double>(state.iterations());
    const double news = static_cast<double>(gNew.load() - n0), mallocs = static_cast<double>(gMalloc.load() - m0);
    const double workerNews = static_cast<double>(gWorkerNew.load() - wn0);
    const double workerMallocs = static_cast<double>(gWorkerMalloc.load() - wm0);
    state.counters["placements"] = bot.Placements();
    state.counters["new_per_frame"] = news / frames;
    state.counters["malloc_per_frame"] = mallocs / frames;
    state.counters["worker_new_per_frame"] = workerNews / frames;
    state.counters["worker_malloc_per_frame"] = workerMallocs / frames;
}
BENCHMARK(BM_PlayFrameLogic)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// One frame of play drawn headless at 1080x1920 with the software renderer.
void BM_PlayFrameDrawn(benchmark::State& state) {
    PlayFixture f;
    if (!f.ok) return state.SkipWithError("set-up failed");
    Bot bot(f.app);
    for (int i = 0; i < 600; ++i) {
        bot.Step();
        f.app.RunFrame(kFrame, true);
    }
    const long n0 = gNew.load(), m0 = gMalloc.load();
    const long wn0 = gWorkerNew.load(), wm0 = gWorkerMalloc.load();
    gTracing = true;
    for (auto _ : state) {
        bot.Step();
        f.app.RunFrame(kFrame, true);
    }
    gTracing = false;
    // Every mark is read before the first counter is written: a counter's
    // name is itself a heap allocation.
    const double frames = static_cast<double>(state.iterations());
    const double news = static_cast<double>(gNew.load() - n0), mallocs = static_cast<double>(gMalloc.load() - m0);
    const double workerNews = static_cast<double>(gWorkerNew.load() - wn0);
    const double workerMallocs = static_cast<double>(gWorkerMalloc.load() - wm0);
    state.counters["placements"] = bot.Placements();
    state.counters["new_per_frame"] = news / frames;
    state.counters["malloc_per_frame"] = mallocs / frames;
    state.counters["worker_new_per_frame"] = workerNews / frames;
    state.counters["worker_malloc_per_frame"] = workerMallocs / frames;
    // Resident memory after these frames of play (the goal: 60 MB at most).
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    // Where the pictures' share of it is.
    const SdlRenderer::PictureMemory pictures = f.backend.Engine().Renderer().Memory();
    state.counters["resident_mb"] = static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    state.counters["rasters_mb"] = static_cast<double>(pictures.rasters) / (1 << 20);
    state.counters["tiles_mb"] = static_cast<double>(pictures.tiles) / (1 << 20);
    state.counters["labels_mb"] = static_cast<double>(pictures.labels) / (1 << 20);
    state.counters["spare_labels_mb"] = static_cast<double>(pictures.spareLabels) / (1 << 20);
    state.counters["letters_mb"] = static_cast<double>(pictures.letters) / (1 << 20);
}
BENCHMARK(BM_PlayFrameDrawn)->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace

BENCHMARK_MAIN();
