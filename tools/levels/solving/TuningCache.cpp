/*
 * Looks a level up under a hash of its JSON, its target and the limits on moves. A miss tunes the
 * level with the lock released, so that threads can work on different levels at once, then appends
 * the finding to the file.
 */
#include "solving/TuningCache.h"

#include <fmt/format.h>

#include "model/BlueprintJson.h"
#include "model/Campaign.h"

namespace zovav::levels {

TuningCache::TuningCache(const std::filesystem::path& file) {
    if (file.empty()) {
        // file_ stays closed here, so the writes in tune have no effect.
        return;
    }
    std::ifstream lines(file);
    std::size_t key = 0;
    for (int moves = 0, fit = 0; lines >> key >> moves >> fit;) {
        findings_[key] = {static_cast<Fit>(fit), moves};
    }
    file_.open(file, std::ios::app);
    if (!file_) {
        throw std::runtime_error(fmt::format("Cannot write {}", file.string()));
    }
}

Fit TuningCache::tune(Blueprint& level, int fewest, int most) {
    const std::size_t key = std::hash<std::string>()(
        fmt::format("{} {} {} {}", toJSON(level).ToString(), bandOf(level.number).target, fewest, most));
    std::unique_lock lock(mutex_);
    if (const auto found = findings_.find(key); found != findings_.end()) {
        setMoves(level, found->second.moves);
        return found->second.fit;
    }
    // Two threads that miss on the same key both tune it and both append; on loading, the later
    // line wins.
    lock.unlock();
    const Fit fit = levels::tune(level, fewest, most);
    lock.lock();
    findings_[key] = {fit, level.moves};
    file_ << fmt::format("{} {} {}\n", key, level.moves, static_cast<int>(fit)) << std::flush;
    return fit;
}

} // namespace zovav::levels
