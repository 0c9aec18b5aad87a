/*
 * Reads whole files, replaces files in one step and creates folders for the owner alone. Reading
 * reports failure by an empty optional, while the other two throw. New content goes to a draft
 * beside the target, which takes the target's name only after fsync() succeeds, so an earlier
 * failure leaves the old file as it was.
 */
#include "platform/files/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zovav {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<std::FILE, FileCloser>;

// Call it right after the failing call, before anything else can change errno.
[[noreturn]] void failOn(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), path.string());
}

} // namespace

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    const Stream stream(std::fopen(file.c_str(), "rbe"));
    std::string content(size, '\0');
    if (!stream || std::fread(content.data(), 1, size, stream.get()) != size) {
        return std::nullopt;
    }
    return content;
}

void writeFileAtomically(const fs::path& file, std::string_view content) {
    const fs::path draft = file.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        failOn(draft);
    }
    const Stream stream(fdopen(descriptor, "wb"));
    const bool written = stream && std::fwrite(content.data(), 1, content.size(), stream.get()) == content.size();
    // fsync() covers only what the kernel has, so the stream's own buffer must be flushed first.
    if (!written || std::fflush(stream.get()) != 0 || fsync(descriptor) != 0) {
        failOn(draft);
    }
    fs::rename(draft, file);
}

void createPrivateFolder(const fs::path& folder) {
    // True only for a folder made just now; one that existed keeps its rights.
    if (fs::create_directories(folder)) {
        fs::permissions(folder, fs::perms::owner_all);
    }
}

} // namespace zovav
