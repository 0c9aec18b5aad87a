/*
 * Makes silent wave files, and feeds a named pipe from a thread of its own that notes when its
 * reader came. The feeder first waits for a reader, then for goneOn_ or a time limit, and only
 * then writes the content. The outcome in read_ is plain data, so it may be read only after the
 * thread is joined.
 */
#include "support/HeldBackFile.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>

#include <csignal>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zovav {

using namespace std::chrono_literals;

std::string waveOfSilence(double seconds) {
    constexpr std::uint32_t kRate = 44100;
    const auto dataBytes = static_cast<std::uint32_t>(seconds * kRate) * 2;
    std::ostringstream out;
    const auto put = [&out](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out << "RIFF";
    // The size counts what follows it: 4 bytes of "WAVE", 24 of format and 8 of data header, then
    // the samples. One second has 88200 bytes of samples, which gives 88236.
    put(36 + dataBytes);
    out << "WAVEfmt ";
    put(std::uint32_t{16});
    put(std::uint16_t{1});
    put(std::uint16_t{1});
    put(kRate);
    put(kRate * 2);
    put(std::uint16_t{2});
    put(std::uint16_t{16});
    out << "data";
    put(dataBytes);
    out << std::string(dataBytes, '\0');
    return out.str();
}

HeldBackFile::HeldBackFile(const std::filesystem::path& file, std::string content) {
    if (mkfifo(file.c_str(), 0600) != 0) {
        throw std::runtime_error("Can't make the pipe " + file.string());
    }
    feeder_ = std::thread([this, file, content = std::move(content)] { feed(file, content); });
}

HeldBackFile::~HeldBackFile() {
    // Without this the feeder would go on polling for ever when no one opens the pipe, and the
    // join would hang.
    goneOn_ = true;
    if (feeder_.joinable()) {
        feeder_.join();
    }
}

void HeldBackFile::feed(const std::filesystem::path& file, const std::string& content) {
    // A reader that gives up early leaves the rest unwritten, and this thread alive.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
    // Opening for writing succeeds only once a reader has the pipe open.
    int pipe = -1;
    for (auto end = std::chrono::steady_clock::now() + 5s; pipe < 0;) {
        // Without a reader a non-blocking open fails at once, which leaves the loop free to look
        // at goneOn_ and the time.
        pipe = open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (pipe >= 0) {
            break;
        }
        if (goneOn_ && std::chrono::steady_clock::now() > end) {
            std::filesystem::remove(file);
            return;
        }
        std::this_thread::sleep_for(5ms);
    }
    // A reader on the thread that has to go on is stuck in its read, and never does.
    for (auto end = std::chrono::steady_clock::now() + 3s; !goneOn_ && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(5ms);
    }
    read_ = goneOn_ ? Read::Elsewhere : Read::BeforeGoingOn;
    // Blocking again, so that a write waits for the reader when the pipe is full instead of
    // failing.
    fcntl(pipe, F_SETFL, fcntl(pipe, F_GETFL) & ~O_NONBLOCK);
    for (std::size_t written = 0; written < content.size();) {
        const ssize_t count = write(pipe, content.data() + written, content.size() - written);
        if (count <= 0) {
            break;
        }
        written += static_cast<std::size_t>(count);
    }
    close(pipe);
}

} // namespace zovav
