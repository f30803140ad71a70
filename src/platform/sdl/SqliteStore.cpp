/*
 * Answers reads from an in-memory mirror of named integers and texts, and copies changes to a
 * SQLite file behind the game's back. Opening checks the file, loads it into `mirror_` and sorts
 * failures into memory only, try again later, or move the file aside. Changes gather in `frame_`;
 * EndFrame() or Flush() passes them to `pending_`, and the writer thread swaps them into
 * `writing_` and commits each batch as one transaction. `saved_` is the writer's own copy of the
 * values, from which the table is rewritten after a failure. Once the writer runs, `db_` and
 * `saved_` are its own, and `mutex_` guards what both sides touch.
 */
#include "platform/sdl/SqliteStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace tornelo {

namespace fs = std::filesystem;

namespace {

// Marks our files in the database header ("Torn"), so a foreign SQLite file
// is never mistaken for a store and written into.
constexpr int32_t kApplicationId = 0x546F726E;
// Written as user_version when the table is created; opening judges the layout by its columns, not
// by this number.
constexpr int kLayoutVersion = 1;

// `value` has no declared type, so SQLite converts nothing: the text "12" stays a text and the
// number 12 an integer. The layout check in CheckAndLoad() expects this empty type, so the two
// must change together.
constexpr const char* kCreateTable =
    "CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
// One statement for new and known keys, which lets RewriteAll() run over a table that still holds
// older rows without tripping on the primary key.
constexpr const char* kUpsert =
    "INSERT INTO entries(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

// SQLite keeps these next to the store; they travel with it when it is moved.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Ends the messages of those outcomes that leave `retry_` unset, for which StartWriter() starts
// nothing.
constexpr const char* kMemoryOnly = "keeping values in memory only, nothing will be saved";

// Looks at a link itself rather than at its target, so a link that leads nowhere still counts as a
// taken name.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Renames a damaged store and its companions to "<path>.damaged-<local time>",
// adding "-1", "-2"... when that name is taken. Nothing is deleted.
bool MoveAside(const std::string& path, std::string& kept, std::string& error) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // Eight digits, a dash and six digits: 15 characters and the closing zero, well within
    // `stamp`.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".damaged-" + stamp;

    kept.clear();
    // Tries the plain name, then "-1" to "-999". A name is free only when its companions' names
    // are free too: a rename replaces an existing file, and a stray log beside the kept store
    // would be taken for its own.
    for (int n = 0; n < 1000 && kept.empty(); ++n) {
        std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
        bool taken = Exists(candidate);
        for (const char* suffix : kCompanionSuffixes) taken = taken || Exists(candidate + suffix);
        if (!taken) kept = std::move(candidate);
    }
    if (kept.empty()) {
        error = "no free name to keep it under";
        return false;
    }

    std::error_code ec;
    // The store goes first: when this fails, nothing has moved yet. When a companion fails further
    // down, the store already bears its new name although the result is false.
    fs::rename(path, kept, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // A log left behind would be replayed into the fresh store: if one cannot
    // be moved, the caller must not create a store at `path`.
    for (const char* suffix : kCompanionSuffixes) {
        if (!Exists(path + suffix)) continue;
        fs::rename(path + suffix, kept + suffix, ec);
        if (ec) {
            error = "cannot move " + path + suffix + ": " + ec.message();
            return false;
        }
    }
    return true;
}

// Reading a read-only store makes SQLite create its -shm (and -wal) with the
// store's own read-only permissions; left behind, they would keep the store
// read-only after its permissions come back. Those created by this look are
// removed again (the -wal only when empty: it holds nothing then).
void RemoveCreatedCompanions(const std::string& path, bool hadShm, bool hadWal) {
    std::error_code ec;
    // The -wal is dealt with before the -shm, because the next line asks whether one is left: a
    // log with content keeps the -shm that belongs to it.
    if (!hadWal && Exists(path + "-wal") && fs::file_size(path + "-wal", ec) == 0 && !ec) fs::remove(path + "-wal", ec);
    if (!hadShm && !Exists(path + "-wal")) fs::remove(path + "-shm", ec);
}

// A message is printed as one line: control characters in a path, a key or
// SQLite's text are shown as \xNN.
std::string Printable(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be
        // escaped as control characters; as it is, UTF-8 letters pass unchanged. A line feed
        // becomes the four characters \x0a.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

// The line built from this goes through Printable() again in Report(), which changes nothing more:
// the escapes consist of printable characters.
std::string Quoted(std::string_view key) { return "\"" + Printable(key) + "\""; }

}  // namespace

SqliteStore::OpenResult SqliteStore::Classify(int code) {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return OpenResult::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenResult::InUse;
        default:
            // Full disk, read-only, cannot open, I/O errors: a fault around
            // the file, not in it.
            return OpenResult::Unusable;
    }
}

SqliteStore::OpenResult SqliteStore::Fail(std::string& reason, int code, std::string_view what) {
    // The connection's text is more exact than the code's general one but goes with the
    // connection, so callers must come here before Close(). Without a connection the code's text
    // has to do.
    reason = std::string(what) + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
    return Classify(code);
}

// Once the writer runs, failures and recoveries are reported from its thread, so
// `settings_.report` has to cope with being called there.
void SqliteStore::Report(const std::string& line) const { settings_.report(Printable(line)); }

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path) { return Open(path, Settings{}); }

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string& warning) {
    warning.clear();
    Settings settings;
    // Several lines of one opening are joined as "first; second".
    settings.report = [&warning](const std::string& line) { warning += (warning.empty() ? "" : "; ") + line; };
    std::unique_ptr<SqliteStore> store = OpenWithoutWriter(path, settings);
    // `warning` is the caller's only for the opening: later lines go to stderr.
    store->settings_.report = [](const std::string& line) { std::fprintf(stderr, "tornelo: %s\n", line.c_str()); };
    // Started after the callback has been replaced: the writer may report at any moment, and would
    // otherwise race with the assignment or write into a string the caller no longer has.
    store->StartWriter();
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, Settings settings) {
    std::unique_ptr<SqliteStore> store = OpenWithoutWriter(path, std::move(settings));
    store->StartWriter();
    return store;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenWithoutWriter(const std::string& path, Settings settings) {
    // Each path below returns a store, even when the file is of no use. What differs is the state
    // left behind: `retry_` lets StartWriter() start writing, and `failureReported_` keeps
    // WriteFailed() quiet about a fault already told, until RewriteAll() has reported the
    // recovery.
    std::unique_ptr<SqliteStore> store(new SqliteStore());
    store->path_ = path;
    store->settings_ = std::move(settings);
    if (!store->settings_.report) {
        store->settings_.report = [](const std::string& line) { std::fprintf(stderr, "tornelo: %s\n", line.c_str()); };
    }
    if (store->settings_.retryFrames < 1) store->settings_.retryFrames = 1;
    SqliteStore& s = *store;
    const std::string file = "Store file " + path;
    constexpr const char* kRetrying = "keeping values in memory and trying again to write them";

    std::error_code ec;
    // A bare file name has no parent, and then there is no folder to make.
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (ec) {
        s.retry_ = true;
        s.failureReported_ = true;
        s.Report(file + " cannot be created (folder: " + ec.message() + "); " + kRetrying + ".");
        return store;
    }

    // Asked before OpenFile(), which creates a missing file. A file that was there may hold
    // progress and needs more care below than one that could not be made.
    const bool existed = Exists(path);
    const bool hadShm = Exists(path + "-shm"), hadWal = Exists(path + "-wal");
    std::string reason;
    const OpenResult result = s.OpenFile(true, reason);
    auto reportLeftOut = [&s] {
        for (const std::string& line : s.leftOut_) s.Report(line);
        s.leftOut_.clear();
    };
    if (result == OpenResult::Ok) {
        // The connection and its prepared statements stay open for the writer to use.
        s.retry_ = true;
        reportLeftOut();
        return store;
    }
    // Drops the connection and its statements but leaves `mirror_` and `loaded_` alone; the
    // read-only case below still needs both.
    s.Close();

    if (result == OpenResult::InUse) {
        // SQLite can also answer busy after the entries were loaded, at the switch to WAL, so the
        // mirror may be filled here. With `retry_` unset, this process does not write over what
        // the other user of the file is doing.
        s.mirror_.Clear();
        s.Report(file + " is in use (" + reason + "); " + kMemoryOnly + ".");
        return store;
    }
    if (result == OpenResult::Unusable) {
        if (!existed) {
            s.mirror_.Clear();
            s.retry_ = true;
            s.failureReported_ = true;
            s.Report(file + " cannot be created (" + reason + "); " + kRetrying + ".");
            return store;
        }
        std::string readReason;
        // `loaded_` is already true when reading went well and a later writing step failed, as
        // with a read-only file; the second look is then skipped. Otherwise the file gets another
        // try without asking for write access.
        const bool loaded = s.loaded_ || s.LoadReadOnly(readReason);
        RemoveCreatedCompanions(path, hadShm, hadWal);
        if (!loaded) {
            // Writing a fresh set of values over a file never read would
            // overwrite the player's progress with first-run values.
            s.mirror_.Clear();
            s.leftOut_.clear();
            s.Report(file + " cannot be read (" + reason + "; read-only: " + readReason + "); it is left as it is, and " +
                     kMemoryOnly + ".");
            return store;
        }
        // There is no connection now: Retry() opens the file again later and writes the loaded
        // values together with those changed since.
        s.retry_ = true;
        s.failureReported_ = true;
        s.Report(file + " cannot be written (" + reason + "); playing on its values, " + kRetrying + ".");
        reportLeftOut();
        return store;
    }

    s.mirror_.Clear();
    s.leftOut_.clear();
    std::string kept;
    std::string moveError;
    // A damaged file that stays in its place must not be written to, so this ends with memory
    // only.
    if (!MoveAside(path, kept, moveError)) {
        s.Report(file + " could not be used (" + reason + ") nor moved aside (" + moveError + "); " + kMemoryOnly +
                 ".");
        return store;
    }

    std::string freshReason;
    // The path is free now, so this creates the table and finds no entries to load.
    // `failureReported_` stays unset, and a later write failure gets its own message.
    if (s.OpenFile(true, freshReason) == OpenResult::Ok) {
        s.retry_ = true;
        s.Report(file + " could not be used (" + reason + "); kept it as " + kept + " and started an empty store.");
        return store;
    }
    s.Close();
    s.mirror_.Clear();
    s.retry_ = true;
    s.failureReported_ = true;
    s.Report(file + " could not be used (" + reason + "); kept it as " + kept + ", but a new store cannot be created (" +
             freshReason + "); " + kRetrying + ".");
    return store;
}

// `load` decides whether entries go into `mirror_`. Retry() passes false: it may run on the writer
// thread, while the mirror belongs to the frame's side, and the values in memory are newer than
// those in the file.
SqliteStore::OpenResult SqliteStore::OpenFile(bool load, std::string& reason) {
    loaded_ = false;
    // A file that does not even start like a database is judged without
    // letting SQLite touch it or its companions.
    if (std::FILE* file = std::fopen(path_.c_str(), "rb")) {
        char header[16];
        const size_t got = std::fread(header, 1, sizeof header, file);
        const bool readError = std::ferror(file) != 0;
        std::fclose(file);
        // The length 16 takes in the closing zero of the signature. A file of 5 bytes fails the
        // comparison by its length alone; an empty one (`got` is 0) goes on to SQLite, which
        // treats it as a new database, and one that cannot be read here is left for SQLite to
        // judge.
        if (!readError && got != 0 && std::string_view(header, got) != std::string_view("SQLite format 3\0", 16)) {
            reason = "not a database";
            return OpenResult::Damaged;
        }
    }

    const int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, settings_.vfs);
    if (rc != SQLITE_OK) {
        // SQLite mostly hands out a connection even when opening fails: its message is read first,
        // then it is closed.
        const OpenResult result = Fail(reason, rc, "open");
        Close();
        return result;
    }
    return CheckAndLoad(load, reason);
}

// To be called while `loaded_` is false, since a failed open leaves that flag as it was.
bool SqliteStore::LoadReadOnly(std::string& reason) {
    Close();
    mirror_.Clear();
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, settings_.vfs);
    // The result is of no use here: a read-only connection ends as Unusable even when all went
    // well. `loaded_`, set once the entries are in, tells whether there are values to play on.
    if (rc == SQLITE_OK) CheckAndLoad(true, reason);
    const bool loaded = loaded_;
    Close();
    if (!loaded) mirror_.Clear();
    return loaded;
}

// The order is the point: checks that only read, then the entries, then `loaded_`, then the steps
// that write. Where it stops tells the caller whether the file is bad or merely cannot be written.
SqliteStore::OpenResult SqliteStore::CheckAndLoad(bool load, std::string& reason) {
    sqlite3_extended_result_codes(db_, 1);
    // A lock held by someone else is waited for up to 250 ms before SQLite answers busy.
    sqlite3_busy_timeout(db_, 250);
    // Until the file has passed its checks, closing must not checkpoint: that
    // would copy a damaged log into the file and delete the log.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // Everything that only reads comes first, so a file found damaged is
    // moved aside exactly as it was found.
    sqlite3_stmt* statement = nullptr;
    auto finish = [&statement] {
        sqlite3_finalize(statement);
        statement = nullptr;
    };

    int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return Fail(reason, rc, "check");
    int rows = 0;
    bool healthy = false;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // A sound database gives exactly one row, "ok". A second row makes `rows == 0` false and
        // so the verdict too, and no row at all leaves it false.
        healthy = rows == 0 && text != nullptr && std::string_view(text) == "ok";
        ++rows;
    }
    finish();
    if (rc != SQLITE_DONE) return Fail(reason, rc, "check");
    if (!healthy) {
        reason = "failed its integrity check";
        return OpenResult::Damaged;
    }

    rc = sqlite3_prepare_v2(db_,
                            "SELECT (SELECT application_id FROM pragma_application_id), "
                            "(SELECT count(*) FROM sqlite_schema)",
                            -1, &statement, nullptr);
    if (rc != SQLITE_OK) return Fail(reason, rc, "read header");
    rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW) {
        finish();
        return Fail(reason, rc, "read header");
    }
    const int64_t applicationId = sqlite3_column_int64(statement, 0);
    const int64_t schemaObjects = sqlite3_column_int64(statement, 1);
    finish();

    // A file just created, or an empty one, has neither an id nor tables. A database with tables
    // but the id 0 is not fresh and is turned down by the next test.
    const bool fresh = applicationId == 0 && schemaObjects == 0;
    if (!fresh) {
        if (applicationId != kApplicationId) {
            reason = "not a Tornelo store";
            return OpenResult::Damaged;
        }
        rc = sqlite3_prepare_v2(db_, "SELECT name, upper(type), pk FROM pragma_table_info('entries') ORDER BY cid",
                                -1, &statement, nullptr);
        if (rc != SQLITE_OK) return Fail(reason, rc, "read layout");
        struct Column {
            std::string_view name, type;
            int pk;
        };
        constexpr Column expected[] = {{"key", "TEXT", 1}, {"value", "", 0}};
        bool shapeOk = true;
        int columns = 0;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            // `columns >= 2` comes first so that a third column is not looked up past the end of
            // `expected`. The loop runs on after a mismatch, so `rc` still tells a read error from
            // the end of the rows.
            if (columns >= 2 || name == nullptr || type == nullptr || expected[columns].name != name ||
                expected[columns].type != type || expected[columns].pk != sqlite3_column_int(statement, 2)) {
                shapeOk = false;
            }
            ++columns;
        }
        finish();
        if (rc != SQLITE_DONE) return Fail(reason, rc, "read layout");
        // The count catches a table that is missing (0 columns) or has one column too few, where
        // no row seen was wrong.
        if (!shapeOk || columns != 2) {
            reason = "unexpected table layout";
            return OpenResult::Damaged;
        }
    }

    if (load && !fresh) {
        leftOut_.clear();
        rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM entries ORDER BY key", -1, &statement, nullptr);
        if (rc != SQLITE_OK) return Fail(reason, rc, "read entries");
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            // TEXT columns turn numbers into texts but keep binary data as it is, so a key of
            // another type can occur.
            if (sqlite3_column_type(statement, 0) != SQLITE_TEXT) {
                // An entry left out stays in the file: no statement here deletes rows. It is
                // replaced when the game writes a value under the same key.
                leftOut_.push_back("Store entry with a key that is not a text left out; the other entries are kept.");
                continue;
            }
            // The length comes from SQLite, so a key with a zero byte inside is taken whole.
            const std::string_view key(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                       static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
            const std::string entry = "Store entry " + Quoted(key);
            switch (sqlite3_column_type(statement, 1)) {
                case SQLITE_INTEGER: {
                    const int64_t number = sqlite3_column_int64(statement, 1);
                    // 2147483647 is kept, 2147483648 is left out rather than cut down to a wrong
                    // number.
                    if (number < INT32_MIN || number > INT32_MAX) {
                        leftOut_.push_back(entry + " = " + std::to_string(number) +
                                           " does not fit a 32-bit integer; left out.");
                    } else {
                        mirror_.Put(key, static_cast<int32_t>(number));
                    }
                    break;
                }
                case SQLITE_TEXT: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
                    mirror_.Put(key,
                                std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, 1))));
                    break;
                }
                case SQLITE_FLOAT: {
                    char number[40];
                    // Seventeen significant digits tell any two doubles apart; the longest result,
                    // such as -1.7976931348623157e+308, has 24 characters.
                    std::snprintf(number, sizeof number, "%.17g", sqlite3_column_double(statement, 1));
                    leftOut_.push_back(entry + " = " + number + " is a real number, not a 32-bit integer; left out.");
                    break;
                }
                case SQLITE_BLOB:
                    leftOut_.push_back(entry + " holds binary data, not a 32-bit integer or a text; left out.");
                    break;
                default:
                    // A NULL value: the layout check compares names, types and key columns, not
                    // whether NULL is allowed.
                    leftOut_.push_back(entry + " holds no value; left out.");
                    break;
            }
        }
        finish();
        if (rc != SQLITE_DONE) {
            // Part of the entries may be in by now. They go, and `loaded_` stays false, so that
            // half a set is not played on as if it were whole.
            mirror_.Clear();
            return Fail(reason, rc, "read entries");
        }
    }
    // Set before the first writing step, so that a failure from here on still leaves the caller
    // with values to use.
    loaded_ = true;

    // From here on the file is ours and healthy; what fails now is a fault
    // around the file (read-only, full disk), never damage in it.
    auto writeFail = [&](int code, std::string_view what) {
        const OpenResult result = Fail(reason, code, what);
        // Damaged would make OpenWithoutWriter() move a healthy file aside. InUse passes through
        // unchanged.
        return result == OpenResult::Damaged ? OpenResult::Unusable : result;
    };
    // SQLite opens a write-protected file for reading even when asked for writing, so success in
    // opening does not show that it can be written.
    if (sqlite3_db_readonly(db_, "main") != 0) {
        reason = "the file is read-only";
        return OpenResult::Unusable;
    }
    // The checks are passed: closing may copy the log into the file again.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &statement, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    const bool wal = rc == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr &&
                     std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "wal";
    finish();
    if (rc != SQLITE_ROW) return writeFail(rc, "switch to WAL");
    if (!wal) {
        reason = "switch to WAL: refused";
        return OpenResult::Unusable;
    }
    // With WAL, NORMAL survives a killed process; only a power cut can lose
    // the last frames before a checkpoint (Flush() checkpoints). The log is
    // cut back to 64 KB after each checkpoint so it never takes much disk.
    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=65536", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return writeFail(rc, "set synchronous");

    if (fresh) {
        // Table, id and version are made in one transaction: a process killed in between leaves a
        // file that still counts as fresh, not a table without its id.
        const std::string create = std::string("BEGIN; ") + kCreateTable +
                                   "; PRAGMA application_id=" + std::to_string(kApplicationId) +
                                   "; PRAGMA user_version=" + std::to_string(kLayoutVersion) + "; COMMIT;";
        rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const OpenResult result = writeFail(rc, "create table");
            // After an error sqlite3_exec() skips the rest of the text, COMMIT included, so the
            // transaction may still be open. The message was fetched first, as this call replaces
            // it.
            if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return result;
        }
    }

    // Prepared last, because the upsert does not compile before the table exists. If one fails,
    // Close() finalizes those already made.
    const struct {
        sqlite3_stmt** slot;
        const char* sql;
    } prepared[] = {{&begin_, "BEGIN"}, {&commit_, "COMMIT"}, {&rollback_, "ROLLBACK"}, {&upsert_, kUpsert}};
    for (const auto& p : prepared) {
        rc = sqlite3_prepare_v3(db_, p.sql, -1, SQLITE_PREPARE_PERSISTENT, p.slot, nullptr);
        if (rc != SQLITE_OK) return writeFail(rc, "prepare");
    }
    return OpenResult::Ok;
}

void SqliteStore::Close() {
    // Statements go before their connection. Finalizing null does nothing, so this works after an
    // opening that stopped halfway, and twice in a row.
    for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_ != nullptr) sqlite3_close_v2(db_);
    db_ = nullptr;
}

SqliteStore::~SqliteStore() {
    // Flush() hands over what the current frame changed and waits for it; the writer is then
    // joined, and the connection closed last. In another order the writer could use statements
    // already finalized.
    Flush();
    StopWriter();
    Close();
}

// ---- Batches of changes -------------------------------------------------------

void SqliteStore::Changes::Reserve(std::size_t entries) {
    // Room for the game's keys and texts (a date, a player's name), so that
    // no frame of play is the first to need more.
    constexpr std::size_t kKeyRoom = 32, kTextRoom = 64;
    // `slots` holds the entries there is room for, `size` those in use.
    while (slots.size() < entries) {
        slots.emplace_back();
        slots.back().key.reserve(kKeyRoom);
        slots.back().text.reserve(kTextRoom);
    }
}

void SqliteStore::Changes::Put(std::string_view key, bool isText, int32_t number, std::string_view text) {
    // A frame writes a handful of keys: a look through them is quicker than any index.
    Change* slot = nullptr;
    // One slot per key, the last value winning: setting a key to 5 and then to 7 in the same frame
    // writes 7 once.
    for (std::size_t i = 0; i < size && slot == nullptr; ++i) {
        if (slots[i].key == key) slot = &slots[i];
    }
    if (slot == nullptr) {
        if (size == slots.size()) slots.emplace_back();
        slot = &slots[size++];
        slot->key.assign(key);
    }
    slot->isText = isText;
    slot->number = number;
    // A number empties the text left from the slot's earlier use; assign() lets the string keep
    // its room.
    slot->text.assign(isText ? text : std::string_view());
}

void SqliteStore::Changes::Add(const Changes& later) {
    // `later` must be the newer batch: where both hold a key, its value replaces the one here.
    for (std::size_t i = 0; i < later.size; ++i) {
        const Change& c = later.slots[i];
        Put(c.key, c.isText, c.number, c.text);
    }
}

// ---- The frame's side ---------------------------------------------------------

bool SqliteStore::HasKey(std::string_view key) const { return mirror_.HasKey(key); }

int32_t SqliteStore::GetInt(std::string_view key) const { return mirror_.GetInt(key); }

const std::string& SqliteStore::GetString(std::string_view key) const { return mirror_.GetString(key); }

void SqliteStore::SetInt(std::string_view key, int32_t value) {
    // Writing the value a key already holds changes nothing and costs nothing.
    if (mirror_.Put(key, value)) Note(key);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    if (mirror_.Put(key, value)) Note(key);
}

void SqliteStore::Note(std::string_view key) {
    if (!hasWriter_) return;  // values in memory only
    // Callers put the value into the mirror first, so Find() has an entry to return; it is copied
    // from there into the frame's batch.
    const InMemoryStore::Value& value = *mirror_.Find(key);
    frame_.Put(key, value.isText, value.number, value.text);
}

void SqliteStore::ForEach(const std::function<void(const Entry&)>& visit) const { mirror_.ForEach(visit); }

void SqliteStore::StartWriter() {
    // Without a writer `hasWriter_` stays false, and Note(), EndFrame() and Flush() return at
    // once.
    if (!retry_) return;  // nothing will ever be written
    hasWriter_ = true;
    // The copy, the room in the batches and the published state must be ready before the thread
    // starts, since it uses them without further notice.
    saved_ = mirror_;
    constexpr std::size_t kEntries = 32;
    for (Changes* c : {&frame_, &pending_, &writing_}) c->Reserve(kEntries);
    Publish();
    try {
        writer_ = std::thread([this] { WriterLoop(); });
    } catch (const std::system_error&) {
        // The system has no thread to give: HandOver() then does the writer's work on the calling
        // thread.
        inline_ = true;
    }
}

void SqliteStore::StopWriter() {
    if (!writer_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock: otherwise the writer could test its condition just before, miss the
        // wake-up and sleep on, and join() would not return.
        stop_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void SqliteStore::HandOver(bool retry, bool flush) {
    if (inline_) {
        // No writer thread: the same work, here and now.
        Work(frame_, retry, flush);
        frame_.Clear();
        Publish();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!frame_.Empty()) {
            // The writer took the last batch already (the usual case): the
            // buffers change places. Else this frame joins the waiting ones.
            if (pending_.Empty()) {
                // Swapping costs no copying or allocation, and gives the frame the empty buffer in
                // return.
                std::swap(frame_, pending_);
            } else {
                pending_.Add(frame_);
            }
        }
        // Wishes add up: a retry or flush the writer has not yet taken is not cancelled by a later
        // frame that asks for neither.
        retryWanted_ = retryWanted_ || retry;
        flushWanted_ = flushWanted_ || flush;
    }
    // After a swap this is empty already; after Add() it still holds what was copied. It needs no
    // lock, as the writer does not touch `frame_`.
    frame_.Clear();
    wake_.notify_one();
}

void SqliteStore::WaitUntilWritten() const {
    if (!writer_.joinable()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    // `working_` covers the time when the batch has left `pending_` but is not in the file yet.
    done_.wait(lock, [this] { return !working_ && pending_.Empty() && !retryWanted_ && !flushWanted_; });
}

bool SqliteStore::IsPersistent() const {
    // Blocks until the batches handed over are dealt with. Changes of the current frame, still in
    // `frame_`, are not among them.
    WaitUntilWritten();
    return persistent_.load();
}

bool SqliteStore::IsWaitingForFile() const {
    WaitUntilWritten();
    return waiting_.load();
}

void SqliteStore::EndFrame() {
    if (!hasWriter_) return;
    bool retry = false;
    // Read without waiting for the writer: a value slightly out of date only shifts a retry by a
    // frame or so. With `retryFrames` 3, every third frame spent waiting asks for one.
    if (!waiting_.load(std::memory_order_relaxed)) {
        framesSinceRetry_ = 0;
    } else if (++framesSinceRetry_ >= settings_.retryFrames) {
        framesSinceRetry_ = 0;
        retry = true;
    }
    // A frame without changes does not wake the writer.
    if (frame_.Empty() && !retry) return;
    HandOver(retry, false);
}

void SqliteStore::Flush() {
    if (!hasWriter_) return;
    // A flush is itself a try at a file that is behind, so the count to the next one starts over.
    framesSinceRetry_ = 0;
    HandOver(false, true);
    WaitUntilWritten();
}

// ---- The writer's side --------------------------------------------------------

void SqliteStore::WriterLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !pending_.Empty() || retryWanted_ || flushWanted_; });
        // `stop_` ends the loop only when no work is left, so a batch handed over before
        // StopWriter() is still written.
        if (pending_.Empty() && !retryWanted_ && !flushWanted_) return;  // stopped, nothing left
        // `writing_` was cleared at the end of the last round, so `pending_` is empty after this.
        std::swap(pending_, writing_);
        const bool retry = retryWanted_, flush = flushWanted_;
        retryWanted_ = flushWanted_ = false;
        working_ = true;
        // The file is written without the lock; a slow disk then does not hold up a frame in
        // HandOver().
        lock.unlock();

        Work(writing_, retry, flush);
        writing_.Clear();

        lock.lock();
        // Published before `working_` falls, so whoever waits for that reads the outcome of this
        // batch.
        Publish();
        working_ = false;
        done_.notify_all();
    }
}

void SqliteStore::Publish() {
    persistent_.store(db_ != nullptr && !fileBehind_);
    waiting_.store(retry_ && (db_ == nullptr || fileBehind_));
}

void SqliteStore::Work(const Changes& changes, bool retry, bool flush) {
    // Done whatever becomes of the file: if this batch cannot be written, the next full rewrite
    // has its values from here.
    for (std::size_t i = 0; i < changes.size; ++i) {
        const Change& c = changes.slots[i];
        if (c.isText) {
            saved_.Put(c.key, std::string_view(c.text));
        } else {
            saved_.Put(c.key, c.number);
        }
    }
    if (db_ != nullptr && !fileBehind_) {
        if (!WriteChanges(changes)) return;
    } else {
        // Every write waits for the next try, which writes every entry.
        if (!retry && !flush) return;
        // `saved_` already includes this batch, so a successful retry leaves nothing of it to
        // write separately.
        Retry();
        if (db_ == nullptr || fileBehind_) return;
    }
    // Copies the log into the file and syncs it, so the values also survive a
    // power cut.
    if (flush) Checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
}

int SqliteStore::Step(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    // Reset right away, so the statement is ready for its next use and holds no lock. The result
    // was taken before; a row counts as done, since no caller reads one.
    sqlite3_reset(statement);
    if (rc == SQLITE_ROW) rc = SQLITE_DONE;
    return rc;
}

bool SqliteStore::Upsert(std::string_view key, bool isText, int32_t number, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointers without copying. The statement runs before this
    // method returns, and the bindings are cleared after it, so none outlives its text.
    sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (isText) {
        sqlite3_bind_text64(upsert_, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    } else {
        sqlite3_bind_int(upsert_, 2, number);
    }
    const int rc = Step(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE) WriteFailed(rc, "write");
    return rc == SQLITE_DONE;
}

void SqliteStore::RollBack() {
    // Autocommit is 0 only inside a transaction. Some errors, such as a full disk, can make SQLite
    // roll back by itself, and a second ROLLBACK would then be an error of its own.
    if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) Step(rollback_);
}

void SqliteStore::WriteFailed(int code, std::string_view what) {
    RollBack();
    // The batch is not in the file, so later batches alone would leave a gap. This flag holds them
    // back until RewriteAll() has written everything.
    fileBehind_ = true;
    // One message per outage, however many tries fail; RewriteAll() clears the flag when writing
    // works again.
    if (failureReported_) return;
    failureReported_ = true;
    const char* message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    Report("Store file " + path_ + " cannot be written (" + std::string(what) + ": " + message +
           "); keeping values in memory and trying again to write them.");
}

bool SqliteStore::WriteChanges(const Changes& changes) {
    // Counts as success, so a flush without changes still reaches its checkpoint in Work().
    if (changes.Empty()) return true;
    // One transaction for the batch: a process killed in the middle leaves the file with all of
    // these changes or none.
    const int rc = Step(begin_);
    if (rc != SQLITE_DONE) {
        WriteFailed(rc, "begin");
        return false;
    }
    // Upsert() reports its own failure and rolls the batch back.
    for (std::size_t i = 0; i < changes.size; ++i) {
        const Change& c = changes.slots[i];
        if (!Upsert(c.key, c.isText, c.number, c.text)) return false;
    }
    return Commit();
}

bool SqliteStore::Commit() {
    const int rc = Step(commit_);
    if (rc != SQLITE_DONE) {
        WriteFailed(rc, "commit");
        return false;
    }
    // With `checkpointCommits` 100, the hundredth commit since the last checkpoint copies the log
    // into the file, which keeps the log from growing without end.
    if (++commitsSinceCheckpoint_ >= settings_.checkpointCommits) Checkpoint(SQLITE_CHECKPOINT_RESTART);
    return true;
}

bool SqliteStore::RewriteAll() {
    // A transaction still open from an earlier failure would make BEGIN fail.
    RollBack();
    int rc = Step(begin_);
    if (rc != SQLITE_DONE) {
        WriteFailed(rc, "begin");
        return false;
    }
    // Upsert() reports its own failure and sets fileBehind_, which stops the rest.
    bool ok = true;
    // ForEach() runs through to the end; after a failure `ok` turns the remaining calls into
    // nothing.
    saved_.ForEach([&](const Entry& entry) { ok = ok && Upsert(entry.key, entry.isText, entry.number, entry.text); });
    if (!ok) return false;
    rc = Step(commit_);
    if (rc != SQLITE_DONE) {
        WriteFailed(rc, "commit");
        return false;
    }
    // Cleared only after the commit: until then the file still lacks values.
    fileBehind_ = false;
    ++commitsSinceCheckpoint_;
    if (failureReported_) {
        failureReported_ = false;
        Report("Store file " + path_ + " can be written again; every value is saved.");
    }
    return true;
}

void SqliteStore::Retry() {
    if (db_ == nullptr) {
        std::error_code ec;
        const fs::path parent = fs::path(path_).parent_path();
        if (!parent.empty()) fs::create_directories(parent, ec);
        std::string reason;
        // Noted before opening, so that a failed try removes just the companions it brought about
        // itself.
        const bool hadShm = Exists(path_ + "-shm"), hadWal = Exists(path_ + "-wal");
        if (ec || OpenFile(false, reason) != OpenResult::Ok) {
            // Back to no connection, so the next try starts with opening again. A file found
            // damaged at this point is not moved aside; it stays as it is.
            Close();
            RemoveCreatedCompanions(path_, hadShm, hadWal);
            return;
        }
    }
    RewriteAll();
}

void SqliteStore::Checkpoint(int mode) {
    // Reset before the outcome is known: after a failed checkpoint another full round of commits
    // passes before Commit() tries again.
    commitsSinceCheckpoint_ = 0;
    // A checkpoint that fails (a full disk) leaves the log as it is: the
    // values are still in it, and the next checkpoint tries again.
    sqlite3_wal_checkpoint_v2(db_, nullptr, mode, nullptr, nullptr);
}

SqliteStore::Inspection SqliteStore::Inspect(const std::string& path) {
    Inspection out;
    sqlite3* db = nullptr;
    // Opened without SQLITE_OPEN_CREATE, so a missing file is reported as a problem and not
    // created by looking. The connection is separate from that of a running store.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        out.problem = std::string("open: ") + (db != nullptr ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return out;
    }
    // Looking must not change the file: no checkpoint when closing.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, 1000);
    sqlite3_stmt* statement = nullptr;
    std::string verdict;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // Each row of the check names a fault; they are joined with "; ", and a sound file
            // gives just "ok".
            if (!verdict.empty()) verdict += "; ";
            verdict += text != nullptr ? text : "";
        }
    }
    sqlite3_finalize(statement);
    out.healthy = verdict == "ok";
    // An empty verdict means the check itself could not run, and then the connection's message
    // says why.
    if (!out.healthy) out.problem = verdict.empty() ? std::string(sqlite3_errmsg(db)) : verdict;
    if (out.healthy &&
        sqlite3_prepare_v2(db, "SELECT key, value FROM entries WHERE typeof(value) = 'integer' ORDER BY key", -1,
                           &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // Taken as 64-bit numbers, so values that loading would leave out as too large show up
            // here as they are stored.
            out.integers.emplace_back(key != nullptr ? key : "", sqlite3_column_int64(statement, 1));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db);
    return out;
}

}  // namespace tornelo
