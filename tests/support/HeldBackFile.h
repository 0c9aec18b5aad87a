#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace zovav {

/// Silence as a wave file of the game's effects' kind: mono, 16 bits, 44.1 kHz.
std::string waveOfSilence(double seconds);

/// A named pipe in place of a file, whose content is held back until the thread that asks for it has gone on past its
/// call: a read on that thread waits for the content, and is told apart from one on another thread.
class HeldBackFile {
public:
    HeldBackFile(const std::filesystem::path& file, std::string content);
    /// Waits until the content has been read, or no one came for it.
    ~HeldBackFile();
    HeldBackFile(const HeldBackFile&) = delete;
    HeldBackFile& operator=(const HeldBackFile&) = delete;

    enum class Read {
        /// Within a few seconds of going on, no one opened it; it is then removed, so that a late reader fails.
        Never,
        /// By a thread that had not yet gone on: it waited, and the content came all the same.
        BeforeGoingOn,
        Elsewhere,
    };

    /// To be called once the call that must not read the file has returned.
    void goneOn() { goneOn_ = true; }
    /// Waits until it is known.
    Read howRead() {
        if (feeder_.joinable()) {
            feeder_.join();
        }
        return read_;
    }

private:
    void feed(const std::filesystem::path& file, const std::string& content);

    std::atomic<bool> goneOn_ = false;
    Read read_ = Read::Never;
    std::thread feeder_;
};

} // namespace zovav
