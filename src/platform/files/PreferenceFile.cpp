#include "platform/files/PreferenceFile.h"

#include "platform/files/Files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zovav {

namespace fs = std::filesystem;

namespace {

constexpr int kBusyTimeoutMs = 1000;

struct SqliteCloser {
    void operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, SqliteCloser>;

/// An open connection. Closing it rolls an unfinished transaction back.
class Database {
public:
    explicit Database(const fs::path& file) {
        sqlite3* connection = nullptr;
        const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
        connection_.reset(connection);
        check(status);
        sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    }

    struct Image {
        std::string_view bytes;
    };
    /// A read-only database in memory, made of a copy of `image`.
    explicit Database(Image image) {
        sqlite3* connection = nullptr;
        const int status = sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE, nullptr);
        connection_.reset(connection);
        check(status);
        const auto size = static_cast<sqlite3_int64>(image.bytes.size());
        auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(image.bytes.size()));
        if (!bytes) {
            throw std::bad_alloc();
        }
        std::ranges::copy(image.bytes, bytes);
        check(sqlite3_deserialize(connection, "main", bytes, size, size,
                                  SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
    }

    void execute(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    /// True while there is a row to read.
    bool step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    void bind(const Statement& statement, int position, std::string_view text) {
        check(sqlite3_bind_text64(statement.get(), position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

private:
    int check(int status) {
        if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) {
            return status;
        }
        // Our statements are fixed, so a plain error means that the tables are not ours.
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
            throw DamagedPreferenceFile(sqlite3_errmsg(connection_.get()));
        }
        throw std::runtime_error(sqlite3_errmsg(connection_.get()));
    }

    std::unique_ptr<sqlite3, SqliteCloser> connection_;
};

std::string_view textOf(const Statement& statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), column));
    return text ? std::string_view(text, size) : std::string_view("");
}

constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kPageSizeAt = 16;
constexpr std::size_t kChangeCounterAt = 24;
constexpr std::size_t kPageCountAt = 28;
constexpr std::size_t kValidForAt = 92;

std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::size_t value = 0;
    for (const char byte : bytes.substr(at, size)) {
        value = (value << 8) | static_cast<unsigned char>(byte);
    }
    return value;
}

/// A file's pages as far as they are whole, with its header counting only those, so that a page beyond them reads
/// as missing rather than as zeros.
std::string wholePages(std::string_view file, std::size_t pageSize) {
    const std::size_t pages = file.size() / pageSize;
    std::string image(file.substr(0, pages * pageSize));
    if (pages > 0) {
        for (std::size_t byte = 0; byte < 4; ++byte) {
            image[kPageCountAt + byte] = static_cast<char>((pages >> (8 * (3 - byte))) & 0xFF);
        }
    }
    return image;
}

void visitRows(Database& database, const std::function<void(const PreferenceFile::Row&)>& visit) {
    const Statement rows = database.prepare("SELECT key, value FROM preferences");
    while (database.step(rows)) {
        if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER) {
            visit({textOf(rows, 0), sqlite3_column_int(rows.get(), 1)});
        } else {
            visit({textOf(rows, 0), textOf(rows, 1)});
        }
    }
}

/// A file shorter than its header counts is cut short. SQLite reads the missing end as zeros, which can pass every
/// check as rows of its own, and refuses the file outright once a whole page is missing: so the rows are read from its
/// whole pages alone, and then it is reported as damaged.
void throwIfCutShort(const fs::path& file, const std::function<void(const PreferenceFile::Row&)>& visit) {
    std::string header(kHeaderSize, '\0');
    std::ifstream(file, std::ios::binary).read(header.data(), static_cast<std::streamsize>(kHeaderSize));
    // The count is only kept when the two numbers match; otherwise SQLite counts the pages itself.
    if (bigEndian(header, kChangeCounterAt, 4) != bigEndian(header, kValidForAt, 4)) {
        return;
    }
    const std::size_t sizeField = bigEndian(header, kPageSizeAt, 2);
    const std::size_t pageSize = sizeField == 1 ? 65536 : sizeField;
    const std::size_t expected = pageSize * bigEndian(header, kPageCountAt, 4);
    std::error_code gone;
    const std::size_t size = fs::file_size(file, gone);
    if (pageSize == 0 || gone || size >= expected) {
        return;
    }
    try {
        // Short of a whole page there is nothing to take, and SQLite has no memory to give for nothing.
        if (const std::optional<std::string> image = readFile(file); image && image->size() >= pageSize) {
            Database whole(Database::Image{wholePages(*image, pageSize)});
            visitRows(whole, visit);
        }
    } catch (const std::runtime_error&) {
        // A row on a missing page ends what can be read.
    }
    throw DamagedPreferenceFile(fmt::format("it holds {} of its {} bytes", size, expected));
}

/// SQLite would let everyone read a file of its own making; its journal takes the rights of this one.
void createOwnerOnly(const fs::path& file) {
    createPrivateFolder(file.parent_path());
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    close(descriptor);
}

} // namespace

bool PreferenceFile::exists() const {
    // A first write that failed or was killed leaves an empty file, which holds nothing to keep.
    std::error_code error;
    const auto size = fs::file_size(path_, error);
    return error ? error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory : size > 0;
}

void PreferenceFile::read(const std::function<void(const Row&)>& visit) const {
    Database database(path_);
    try {
        if (!database.step(database.prepare("SELECT 1 FROM sqlite_master")) && !exists()) {
            return; // Opening it rolled an interrupted first write back.
        }
    } catch (const DamagedPreferenceFile&) {
        throwIfCutShort(path_, visit);
        throw;
    }
    throwIfCutShort(path_, visit);
    visitRows(database, visit);
    const Statement verdict = database.prepare("PRAGMA integrity_check(1)");
    if (!database.step(verdict) || textOf(verdict, 0) != "ok") {
        throw DamagedPreferenceFile("the integrity check failed");
    }
}

void PreferenceFile::write(std::span<const Row> rows) const {
    if (!exists()) {
        createOwnerOnly(path_);
    }
    Database database(path_);
    database.execute("BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    const Statement store = database.prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    const Statement remove = database.prepare("DELETE FROM preferences WHERE key = ?");
    for (const Row& row : rows) {
        const Statement& statement = std::holds_alternative<std::monostate>(row.value) ? remove : store;
        database.bind(statement, 1, row.key);
        if (const auto* number = std::get_if<std::int32_t>(&row.value)) {
            sqlite3_bind_int(statement.get(), 2, *number);
        } else if (const auto* text = std::get_if<std::string_view>(&row.value)) {
            database.bind(statement, 2, *text);
        }
        database.step(statement);
        sqlite3_reset(statement.get());
    }
    database.execute("COMMIT");
}

fs::path PreferenceFile::setAside() const {
    fs::path aside;
    int number = 1;
    do {
        aside = path_.string() + ".damaged-" + std::to_string(number++);
    } while (fs::exists(aside));
    fs::rename(path_, aside);
    // A journal left behind would be replayed into the next file of that name.
    std::error_code noJournal;
    fs::rename(path_.string() + "-journal", aside.string() + "-journal", noJournal);
    return aside;
}

} // namespace zovav
