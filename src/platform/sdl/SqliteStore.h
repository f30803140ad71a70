#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/IKeyValueStore.h"
#include "platform/null/InMemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tornelo {

// The game's persistent key/value store: one SQLite file in WAL mode holding
// a single table of entries, mirrored in memory. Reads come from the mirror;
// writes go to the mirror at once and are noted as the frame's changes.
// EndFrame() hands them to the store's writer thread, which commits them in
// one transaction, so a frame never waits for the disk and SQLite (which
// allocates on every statement it runs) never runs on the frame's thread.
// The hand-over allocates nothing: its buffers keep their room and grow only
// when a bigger value first comes. While the writer is still busy, the next
// frames' changes wait for it together, so a commit always holds whole frames;
// a kill loses at most what was handed over since the writer's last commit
// (at 60 frames a second, the last frame). Flush() waits until everything is
// committed and the log is copied into the file.
//
// Only a file that is not a database, fails its integrity check or is not our
// store is damaged: it is renamed aside to "<path>.damaged-YYYYMMDD-HHMMSS"
// (with its -wal and -shm files), never deleted, and a fresh store takes its
// place. A file that cannot be written (full disk, read-only, I/O errors) is
// left where it is: the game plays on its values in memory and they are all
// written to it as soon as writing works again. One entry that is neither a
// 32-bit integer nor a text is left out alone; the others are kept.
class SqliteStore : public IKeyValueStore {
public:
    // Receives each message for the player's console, one line each.
    using Reporter = std::function<void(const std::string& line)>;

    struct Settings {
        // Default: each line on stderr after "tornelo: ". Lines said after the
        // opening come from the writer thread (one at a time).
        Reporter report;
        // The SQLite file layer by name (tests inject faults); null: the default.
        const char* vfs = nullptr;
        // While the file cannot be written, writing is tried again every this
        // many frames and at every Flush().
        int retryFrames = 60;
        // The log is copied into the file every this many commits, so it stays
        // a few pages long.
        int checkpointCommits = 64;
    };

    // Opens or creates the store at `path`, creating missing folders. Never
    // fails: what went wrong is reported, and the values then live in memory.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, Settings settings);
    static std::unique_ptr<SqliteStore> Open(const std::string& path);
    // As above; what the opening has to say goes to `warning` (lines joined
    // by "; ", empty when all went well), later messages to stderr.
    static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string& warning);

    // What a look at a store file found, for the durability run: whether it
    // passes SQLite's integrity check, and its integer entries. Changes nothing.
    struct Inspection {
        bool healthy = false;
        std::string problem;
        std::vector<std::pair<std::string, int64_t>> integers;
    };
    static Inspection Inspect(const std::string& path);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool HasKey(std::string_view key) const override;
    int32_t GetInt(std::string_view key) const override;
    void SetInt(std::string_view key, int32_t value) override;
    // The reference stays valid until the key is written again.
    const std::string& GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void Flush() override;
    void EndFrame() override;
    void ForEach(const std::function<void(const Entry&)>& visit) const override;

    // Waits until the writer has done everything handed to it so far (the
    // frames ended, the retries asked for). For tests and the durability run;
    // the game itself never waits but in Flush().
    void WaitUntilWritten() const;
    // True while every committed value is also in the file (once the writer
    // has done what it was handed).
    bool IsPersistent() const;
    // True while the file is kept but not written, and writing is retried.
    bool IsWaitingForFile() const;

private:
    SqliteStore() = default;

    // Changed entries on their way to the file, one slot per key. Clearing
    // keeps every slot and its room, so a batch allocates only when it first
    // holds more entries, or longer ones, than ever before.
    struct Change {
        std::string key;
        bool isText = false;
        int32_t number = 0;
        std::string text;
    };
    struct Changes {
        std::vector<Change> slots;
        std::size_t size = 0;
        void Reserve(std::size_t entries);
        void Put(std::string_view key, bool isText, int32_t number, std::string_view text);
        void Add(const Changes& later);
        void Clear() { size = 0; }
        bool Empty() const { return size == 0; }
    };

    static std::unique_ptr<SqliteStore> OpenWithoutWriter(const std::string& path, Settings settings);
    void StartWriter();
    void StopWriter();
    void WriterLoop();
    // Hands the frame's changes to the writer (and a retry or a flush when
    // asked); the lock is held for a swap of buffers, never for disk work.
    void HandOver(bool retry, bool flush);
    // The writer's part: writes one batch, retries, flushes.
    void Work(const Changes& changes, bool retry, bool flush);
    void Publish();

    // Outcome of trying one file.
    enum class OpenResult { Ok, Damaged, InUse, Unusable };
    static OpenResult Classify(int code);
    OpenResult OpenFile(bool load, std::string& reason);
    OpenResult CheckAndLoad(bool load, std::string& reason);
    OpenResult Fail(std::string& reason, int code, std::string_view what);
    bool LoadReadOnly(std::string& reason);
    void Close();

    void Report(const std::string& line) const;
    void Note(std::string_view key);
    bool WriteChanges(const Changes& changes);
    bool Upsert(std::string_view key, bool isText, int32_t number, std::string_view text);
    int Step(sqlite3_stmt* statement);
    bool Commit();
    void RollBack();
    bool RewriteAll();
    void WriteFailed(int code, std::string_view what);
    void Retry();
    void Checkpoint(int mode);

    std::string path_;
    Settings settings_;

    // ---- The frame's thread (the game's) ----
    InMemoryStore mirror_;
    // Written since the last hand-over.
    Changes frame_;
    int framesSinceRetry_ = 0;
    // Anything is ever written (the file was read, or there was none).
    bool hasWriter_ = false;
    std::thread writer_;
    // No thread could be started: the writer's work is done here.
    bool inline_ = false;

    // ---- Shared, under mutex_ ----
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    mutable std::condition_variable done_;
    Changes pending_;
    bool retryWanted_ = false;
    bool flushWanted_ = false;
    bool working_ = false;
    bool stop_ = false;
    // What the writer last found; read without the lock by EndFrame().
    std::atomic<bool> persistent_{false};
    std::atomic<bool> waiting_{false};

    // ---- The writer's (and, before it starts, the opening's) ----
    Changes writing_;
    // Every value handed over: what the file holds once it is written again.
    InMemoryStore saved_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    // Set after a failed write: the file is behind what was handed over
    // (saved_), so the next write that works writes every entry of saved_
    // instead of trusting the last frames.
    bool fileBehind_ = false;
    // The mirror holds everything the file held (or there was no file), so
    // writing it all into the file loses nothing: writing may be retried.
    bool retry_ = false;
    // "Cannot be written" has been said since writing last worked.
    bool failureReported_ = false;
    // The last OpenFile() read every entry it was asked to (or there were none).
    bool loaded_ = false;
    // One line per entry left out while loading, said once the outcome is known.
    std::vector<std::string> leftOut_;
    int commitsSinceCheckpoint_ = 0;
};

}  // namespace tornelo
