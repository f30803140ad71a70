#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "platform/null/InMemoryStore.h"
#include "platform/sdl/SqliteStore.h"
#include "store_test_support.h"

namespace tornelo {
namespace {

using namespace tornelo::testing;

// ---- Behaviour shared by both stores --------------------------------------

struct StoreMaker {
    const char* name;
    std::function<std::unique_ptr<IKeyValueStore>(const TempDir&)> make;
};

void PrintTo(const StoreMaker& maker, std::ostream* out) { *out << maker.name; }

class StoreContract : public ::testing::TestWithParam<StoreMaker> {
protected:
    TempDir dir_{"store"};
};

TEST_P(StoreContract, KeepsTypesAndReadsMissingKeysAsEmpty) {
    auto store = GetParam().make(dir_);
    EXPECT_FALSE(store->HasKey("coins"));
    EXPECT_EQ(store->GetInt("coins"), 0);
    EXPECT_EQ(store->GetString("giftdate"), "");

    store->SetInt("coins", 250);
    store->SetString("giftdate", "2024/03/01");
    store->SetString("empty", "");
    EXPECT_TRUE(store->HasKey("empty"));
    // A key holds one type; reading it as the other gives 0 or empty.
    EXPECT_EQ(store->GetString("coins"), "");
    EXPECT_EQ(store->GetInt("giftdate"), 0);

    // Rewriting with the other type replaces the value and its type.
    store->SetString("coins", "many");
    store->SetInt("giftdate", 7);
    EXPECT_EQ(store->GetInt("coins"), 0);
    EXPECT_EQ(store->GetString("coins"), "many");
    EXPECT_EQ(store->GetInt("giftdate"), 7);

    std::string seen;
    store->ForEach([&](const IKeyValueStore::Entry& e) {
        seen += std::string(e.key) + (e.isText ? "=\"" + std::string(e.text) + "\" " : "=" + std::to_string(e.number) + " ");
    });
    EXPECT_EQ(seen, "coins=\"many\" empty=\"\" giftdate=7 ");
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreContract,
    ::testing::Values(StoreMaker{"InMemory", [](const TempDir&) { return std::make_unique<InMemoryStore>(); }},
                      StoreMaker{"Sqlite",
                                 [](const TempDir& dir) -> std::unique_ptr<IKeyValueStore> {
                                     return OpenClean(dir / "store.db");
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The file ---------------------------------------------------------------

TEST(SqliteStore, ReopenKeepsIntegersTextsAndTypes) {
    TempDir dir("store");
    const std::string path = dir / "saves/deeper/store.db";  // folders are created
    {
        auto store = OpenClean(path);
        store->SetInt("bestscore", 512);
        store->SetInt("low", INT32_MIN);
        store->SetInt("high", INT32_MAX);
        store->SetString("name", kSlovak);
        store->SetString("giftdate", "");
        store->SetInt("turned", 3);
        store->EndFrame();
        store->SetString("turned", "text now");
        // No EndFrame or Flush: closing the store commits.
    }
    auto store = OpenClean(path);
    EXPECT_EQ(store->GetInt("bestscore"), 512);
    EXPECT_EQ(store->GetInt("low"), INT32_MIN);
    EXPECT_EQ(store->GetInt("high"), INT32_MAX);
    EXPECT_EQ(store->GetString("name"), kSlovak);
    EXPECT_TRUE(store->HasKey("giftdate"));
    EXPECT_EQ(store->GetString("turned"), "text now");
    EXPECT_EQ(store->GetInt("turned"), 0);
    EXPECT_FALSE(store->HasKey("coins"));

    std::vector<std::string> textKeys;
    store->ForEach([&](const IKeyValueStore::Entry& e) {
        if (e.isText) textKeys.emplace_back(e.key);
    });
    EXPECT_EQ(textKeys, (std::vector<std::string>{"giftdate", "name", "turned"}));
    // In the file too, integers are integers and texts are texts.
    EXPECT_EQ(Query(path, "SELECT key || ':' || typeof(value) FROM entries ORDER BY key"),
              "bestscore:integer|giftdate:text|high:integer|low:integer|name:text|turned:text");
}

TEST(SqliteStore, AFrameIsCommittedWholeOnceItEnds) {
    TempDir dir("store");
    const std::string path = dir / "store.db";
    auto store = OpenClean(path);
    store->SetInt("coins", 10);
    store->SetString("giftdate", "2024/01/02");
    // Another connection sees nothing of the open frame...
    EXPECT_EQ(Query(path, "SELECT count(*) FROM entries"), "0");
    store->EndFrame();
    // ...and all of it once the writer has committed the frame it was handed.
    store->WaitUntilWritten();
    EXPECT_EQ(Query(path, "SELECT value FROM entries ORDER BY key"), "10|2024/01/02");

    store->SetInt("coins", 11);
    store->Flush();
    EXPECT_EQ(Query(path, "SELECT value FROM entries WHERE key = 'coins'"), "11");
    EXPECT_EQ(fs::file_size(path + "-wal"), 0u) << "Flush checkpoints the log into the file";
}

// The child plays frames as fast as it can, so the writer falls behind and
// commits several frames at once; now and then it waits for the writer. A
// kill at any moment loses only frames handed over and not yet written.
TEST(SqliteStore, KilledAnywhereKeepsEveryWrittenFrameWhole) {
    TempDir dir("store");
    const std::string path = dir / "store.db";
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    // What the child says after each frame: the frame, and whether the writer
    // had committed it.
    struct Said {
        int32_t frame;
        int32_t written;
    };

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        std::string warning;
        auto store = OpenSaying(path, warning);
        if (!warning.empty() || !store->IsPersistent()) _exit(2);
        for (int32_t frame = 1;; ++frame) {
            store->SetInt("counter", frame);
            store->SetString("label", kSlovak + " " + std::to_string(frame));
            store->SetInt("slot" + std::to_string(frame % 8), frame);
            store->EndFrame();
            const bool wait = frame % 4 == 0;
            if (wait) store->WaitUntilWritten();
            const Said said{frame, wait ? 1 : 0};
            if (write(report[1], &said, sizeof said) != sizeof said) _exit(3);
        }
    }

    close(report[1]);
    int32_t handedOver = 0, written = 0;
    Said said{};
    auto take = [&] {
        handedOver = said.frame;
        if (said.written != 0) written = said.frame;
    };
    while (handedOver < 300 && read(report[0], &said, sizeof said) == sizeof said) take();
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(report[0], &said, sizeof said) == sizeof said) take();
    close(report[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;
    ASSERT_GE(handedOver, 300);

    EXPECT_EQ(Query(path, "PRAGMA integrity_check"), "ok");
    auto store = OpenClean(path);
    const int32_t counter = store->GetInt("counter");
    EXPECT_GE(counter, written) << "a frame the writer had committed was lost";
    // The kill may land after a hand-over that was not reported yet.
    EXPECT_LE(counter, handedOver + 1);
    // Every frame is whole: its three writes are all there.
    EXPECT_EQ(store->GetString("label"), kSlovak + " " + std::to_string(counter));
    EXPECT_EQ(store->GetInt("slot" + std::to_string(counter % 8)), counter);
}

// ---- Damaged files ----------------------------------------------------------

struct Damage {
    const char* name;
    // Leaves a damaged store at `path`.
    std::function<void(const std::string& path)> make;
};

void MakeGarbage(const std::string& path) {
    WriteBytes(path, RandomBytes(8192, 1));
    WriteBytes(path + "-wal", RandomBytes(4096, 2));
}

void MakeTruncated(const std::string& path) {
    {
        auto store = OpenClean(path);
        for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'x') + kSlovak);
        store->Flush();
    }
    fs::resize_file(path, fs::file_size(path) / 2);
    // A log that SQLite itself opens: it must be kept too, not replayed or removed.
    WriteBytes(path + "-wal", RandomBytes(4096, 3));
}

void MakeForeign(const std::string& path) {
    // A healthy SQLite file that is not ours: it must not be written into.
    Query(path, "CREATE TABLE entries(key TEXT PRIMARY KEY, value, extra); INSERT INTO entries VALUES('coins', 5, 1)");
}

void MakeWrongShape(const std::string& path) {
    { OpenClean(path)->SetInt("coins", 5); }
    Query(path, "ALTER TABLE entries ADD COLUMN extra");
}

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedStore : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsKeptAsideAndAFreshStoreTakesItsPlace) {
    TempDir dir("store");
    const std::string path = dir / "store.db";
    GetParam().make(path);
    const std::string original = ReadBytes(path);
    const bool hadLog = fs::exists(path + "-wal");
    const std::string originalLog = hadLog ? ReadBytes(path + "-wal") : "";

    std::string warning;
    auto store = OpenSaying(path, warning);
    ASSERT_TRUE(store->IsPersistent());
    const auto kept = KeptFiles(dir.path());
    ASSERT_EQ(kept.size(), 1u);
    // (Compared as booleans: the bytes are not worth printing.)
    EXPECT_TRUE(ReadBytes(kept[0]) == original) << "kept file differs from the damaged one";
    if (hadLog) {
        EXPECT_TRUE(ReadBytes(kept[0] + "-wal") == originalLog) << "log not kept with its file";
    }
    EXPECT_NE(warning.find(kept[0]), std::string::npos) << warning;
    EXPECT_EQ(warning.find('\n'), std::string::npos) << warning;

    int entries = 0;
    store->ForEach([&](const IKeyValueStore::Entry&) { ++entries; });
    EXPECT_EQ(entries, 0);

    // The fresh store is a normal one.
    store->SetInt("coins", 42);
    store.reset();
    auto reopened = OpenClean(path);
    EXPECT_EQ(reopened->GetInt("coins"), 42);
    EXPECT_EQ(KeptFiles(dir.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStore,
                         ::testing::Values(Damage{"Garbage", MakeGarbage}, Damage{"Truncated", MakeTruncated},
                                           Damage{"Foreign", MakeForeign}, Damage{"WrongShape", MakeWrongShape}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStore, EachDamagedFileKeepsItsOwnName) {
    TempDir dir("store");
    const std::string path = dir / "store.db";
    std::string warning;
    for (unsigned round = 0; round < 3; ++round) {
        WriteBytes(path, RandomBytes(4096, 10 + round));
        OpenSaying(path, warning);
    }
    const auto kept = KeptFiles(dir.path());
    ASSERT_EQ(kept.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& file : kept) contents.push_back(ReadBytes(file));
    std::sort(contents.begin(), contents.end());
    std::vector<std::string> expected{RandomBytes(4096, 10), RandomBytes(4096, 11), RandomBytes(4096, 12)};
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(contents == expected) << "each kept file holds one of the damaged files";
}

TEST(SqliteStore, UnusableFolderKeepsValuesInMemoryAndWritesThemOnceItCan) {
    TempDir dir("store");
    // A plain file where the folder should be: no folder can be made there.
    WriteBytes(dir / "blocker", "not a folder");
    for (const std::string& path : {dir / "blocker/store.db", dir / "blocker/deeper/store.db"}) {
        std::vector<std::string> lines;
        SqliteStore::Settings settings;
        settings.report = [&lines](const std::string& line) { lines.push_back(line); };
        auto store = SqliteStore::Open(path, settings);
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_TRUE(store->IsWaitingForFile());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("in memory"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];

        store->SetInt("coins", 3);
        store->SetString("name", kSlovak);
        for (int frame = 0; frame < 200; ++frame) store->EndFrame();
        store->Flush();
        EXPECT_EQ(store->GetInt("coins"), 3);
        EXPECT_EQ(store->GetString("name"), kSlovak);
        EXPECT_EQ(lines.size(), 1u) << "said once: " << lines.back();

        // The folder can be made again: the next try writes everything.
        fs::remove(dir / "blocker");
        store->Flush();
        EXPECT_TRUE(store->IsPersistent());
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[1].find("written again"), std::string::npos) << lines[1];
        store.reset();
        auto reopened = OpenClean(path);
        EXPECT_EQ(reopened->GetInt("coins"), 3);
        EXPECT_EQ(reopened->GetString("name"), kSlovak);
        reopened.reset();
        fs::remove_all(dir / "blocker");
        WriteBytes(dir / "blocker", "not a folder");
    }
}

}  // namespace
}  // namespace tornelo
