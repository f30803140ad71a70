// The durability run: a bot plays the real program, headless, on one store, and
// is killed with SIGKILL at random moments (during start-up, play, pauses and
// restarts), again and again. After every kill the store file must pass
// SQLite's integrity check, must still be where it was (never moved aside),
// and no counter in it may be lower than the last dump the bot took after a
// frame had ended and been committed. Prints the counts; exits 1 on any failure.
//
//   durability [--kills N] [--seed N] [--max-ms N]   kills N times, each 0 to N ms after start
//   durability --play DIR                           one game on DIR, no kills
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/GameController.h"
#include "core/GamePreferences.h"
#include "platform/IKeyValueStore.h"
#include "engine/SceneObject.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SqliteStore.h"
#include "scene/GameApp.h"
#include "scene/GameScene.h"
#include "stacking/Building.h"

namespace {

using namespace tornelo;
namespace fs = std::filesystem;

// Only ever grow while the bot plays (it buys nothing, so coins only rise).
constexpr const char* kCounters[] = {"bestscore", "gamesplayed", "coins", "missionindex", "firstgame"};

// Writes the store's integers to `path` through a temporary file and a
// rename, so the file is always one whole dump.
void WriteDump(IKeyValueStore& store, const std::string& path) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        store.ForEach([&](const IKeyValueStore::Entry& e) {
            if (!e.isText) out << e.key << ' ' << e.number << '\n';
        });
    }
    std::rename(temporary.c_str(), path.c_str());
}

std::map<std::string, int64_t> ReadDump(const std::string& path) {
    std::map<std::string, int64_t> values;
    std::ifstream in(path);
    std::string key;
    int64_t value = 0;
    while (in >> key >> value) values[key] = value;
    return values;
}

// The child: plays until it is killed (in the foreground: a few thousand frames, then quits).
int Play(const std::string& dataDir, const std::string& dumpPath, uint64_t seed, bool untilKilled) {
    GameOptions options;
    std::string error;
    if (!GameOptions::Parse({"--headless", "--seed", std::to_string(seed), "--date", "2026/12/23", "--data-dir", dataDir},
                            options, error)) {
        std::fprintf(stderr, "durability: %s\n", error.c_str());
        return 2;
    }
    SdlBackend backend;
    GameApp app(backend);
    if (!app.Init(options, error)) {
        std::fprintf(stderr, "durability: %s\n", error.c_str());
        return 2;
    }
    std::mt19937_64 random(seed);
    const int frames = 600 + static_cast<int>(random() % 3000);
    for (int frame = 0; untilKilled || frame < frames; ++frame) {
        GameController& game = app.Scene().Game();
        Building& b = app.Scene().GetBuilding();
        switch (game.GameStatus()) {
            case STATUS_MENU: app.Click("OnClickPlay", -1); break;
            case STATUS_SELECT_BUILD: app.Click("OnClickSelectBuild", 0); break;
            case STATUS_TUTORIAL: app.Click("OnClickTutorialGame", -1); break;
            case STATUS_CONTINUE: app.Click("OnClickSkipReward", -1); break;
            case STATUS_STATS: app.Click("OnClickRestart", -1); break;
            case STATUS_GAME:
                if (!b.isEnd) {
                    const float x = b.building[b.buildingPartIndex]->WorldPosition().x;
                    const float d = std::fabs(x - b.lastPartPosition.x);
                    // Mostly perfect drops, some cuts, and now and then a miss.
                    const unsigned roll = random() % 100;
                    if ((roll < 90 && d <= 0.1f) || (roll >= 90 && roll < 99 && d > 0.3f && d < 0.6f) ||
                        (roll == 99 && std::fabs(x) > 2.4f)) {
                        app.Click("OnClickGameButton", -1);
                    }
                }
                break;
            default: app.QueueBackKey(); break;
        }
        if (frame % 500 == 250) {
            app.OnApplicationPause(true);  // flushes and checkpoints
            app.OnApplicationPause(false);
        }
        app.RunFrame(1.0f / 60.0f, false);
        // The store commits a frame on its writer thread just after the frame
        // ends; the dump shows what it has committed, so a kill may lose only
        // frames not in a dump yet.
        if (auto* sqlite = dynamic_cast<SqliteStore*>(&app.Store())) sqlite->WaitUntilWritten();
        WriteDump(app.Store(), dumpPath);
    }
    app.OnApplicationQuit();
    return 0;
}

int Run(int kills, uint64_t seed, int maxMs) {
    char pattern[] = "/tmp/tornelo-durability-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("durability: temporary folder");
        return 2;
    }
    const std::string dir = pattern;
    const std::string dataDir = dir + "/data";
    const std::string store = dataDir + "/prefs.db";
    const std::string dump = dir + "/dump.txt";
    const std::string log = dir + "/child.log";
    // The children's picture cache stays inside the run's folder.
    setenv("XDG_CACHE_HOME", (dir + "/cache").c_str(), 1);

    std::mt19937_64 random(seed);
    int killed = 0, endedFirst = 0, healthy = 0, checked = 0, lower = 0, movedAside = 0, missing = 0, said = 0;
    int roundsWithDump = 0;
    std::vector<std::string> failures;
    for (int round = 0; round < kills; ++round) {
        const int delayMs = static_cast<int>(random() % static_cast<uint64_t>(maxMs));
        const uint64_t childSeed = random() % 1000000007;
        const pid_t child = fork();
        if (child < 0) {
            std::perror("durability: fork");
            return 2;
        }
        if (child == 0) {
            std::freopen(log.c_str(), "a", stderr);
            const int code = Play(dataDir, dump, childSeed, true);
            std::fflush(stderr);
            _exit(code);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++killed;
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            ++endedFirst;
        } else {
            failures.push_back("round " + std::to_string(round) + ": the game ended with status " +
                               std::to_string(status));
        }

        std::error_code listError;
        for (const auto& entry : fs::directory_iterator(dataDir, listError)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++movedAside;
        }
        if (!fs::exists(store)) {
            ++missing;  // killed before the store was first created
            continue;
        }
        const SqliteStore::Inspection seen = SqliteStore::Inspect(store);
        if (!seen.healthy) {
            failures.push_back("round " + std::to_string(round) + ": " + seen.problem);
            continue;
        }
        ++healthy;
        const std::map<std::string, int64_t> last = ReadDump(dump);
        if (last.empty()) continue;
        ++roundsWithDump;
        const std::map<std::string, int64_t> now(seen.integers.begin(), seen.integers.end());
        for (const char* key : kCounters) {
            const auto shown = last.find(key);
            if (shown == last.end()) continue;
            ++checked;
            const auto it = now.find(key);
            const int64_t inFile = it == now.end() ? -1 : it->second;
            if (inFile < shown->second) {
                ++lower;
                failures.push_back("round " + std::to_string(round) + ": " + key + " is " + std::to_string(inFile) +
                                   " in the store, the last dump showed " + std::to_string(shown->second));
            }
        }
    }
    {
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) said += line.find("Store file") != std::string::npos;
    }
    const std::map<std::string, int64_t> final = ReadDump(dump);
    auto value = [&](const char* key) {
        const auto it = final.find(key);
        return it == final.end() ? int64_t{0} : it->second;
    };

    std::printf("durability: %d rounds: %d killed, %d ended before the kill; store missing after %d\n", kills, killed,
                endedFirst, missing);
    std::printf("durability: %d of %d files pass PRAGMA integrity_check; %d moved aside; %d store warnings\n", healthy,
                kills - missing, movedAside, said);
    std::printf("durability: %d counters checked in %d rounds with a dump, %d lower than the last dump\n", checked,
                roundsWithDump, lower);
    std::printf("durability: at the end %lld games played, %lld coins, best score %lld\n",
                static_cast<long long>(value("gamesplayed")), static_cast<long long>(value("coins")),
                static_cast<long long>(value("bestscore")));
    {
        // What the games said, for a failed run.
        std::ifstream in(log);
        int shown = 0;
        for (std::string line; std::getline(in, line) && shown < 5;) {
            if (!failures.empty()) std::printf("durability: the game said: %s\n", line.c_str()), ++shown;
        }
    }
    for (size_t i = 0; i < failures.size() && i < 20; ++i) std::printf("durability: FAIL %s\n", failures[i].c_str());
    std::error_code ec;
    fs::remove_all(dir, ec);
    const bool ok = failures.empty() && movedAside == 0 && said == 0 && healthy == kills - missing;
    std::printf("durability: %s\n", ok ? "passed" : "FAILED");
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 1000;
    uint64_t seed = 1;
    int maxMs = 700;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--play") {
            // One game without kills, in the foreground: --play DATA_DIR
            return Play(value, std::string(value) + "/dump.txt", seed, false);
        } else if (flag == "--kills") {
            kills = std::atoi(value);
        } else if (flag == "--seed") {
            seed = std::strtoull(value, nullptr, 10);
        } else if (flag == "--max-ms") {
            maxMs = std::atoi(value);
        } else {
            std::fprintf(stderr, "durability: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    if (kills < 1 || maxMs < 1) {
        std::fprintf(stderr, "durability: --kills and --max-ms must be at least 1\n");
        return 2;
    }
    return Run(kills, seed, maxMs);
}
