#include "drive/GalleryRun.h"

#include <algorithm>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "drive/Camera.h"
#include "drive/Gallery.h"
#include "drive/TextFit.h"

namespace zovav {
namespace {

using Entries = std::vector<const Gallery::Entry*>;

constexpr std::string_view kIndexHead = R"(<!doctype html>
<meta charset="utf-8">
<title>Zovav gallery</title>
<style>
body { margin: 2em; background: #3b2a4d; color: #fffaf0; font-family: sans-serif }
figure { display: inline-block; margin: 0 1em 1.5em 0 }
img { height: 300px; margin: .4em .4em 0 0; border-radius: 8px }
</style>
)";

/// The folders that show art, levels and sample widgets, and no text of the game's.
constexpr std::string_view kFoldersWithoutTexts[] = {"board/", "clip/", "kit/", "levels/", "pieces/"};

bool showsTexts(const Gallery::Entry& entry) {
    return std::ranges::none_of(kFoldersWithoutTexts, [&](auto folder) { return entry.name.starts_with(folder); });
}

/// "shell/Toast" has the pictures "shell/Toast.1280x720.png" and so on, named by the size the picture was made at.
std::string pictureName(const Gallery::Entry& entry, glm::ivec2 size) {
    return fmt::format("{}.{}x{}.png", entry.name, size.x, size.y);
}

void open(const Gallery::Entry& entry, Driver& driver) {
    if (!entry.profile.empty()) {
        driver.run("profile " + entry.profile);
    }
    entry.open(driver);
    driver.runSeconds(entry.seconds);
}

/// One game a locale serves every size: the window is resized around the open screen.
void checkFit(const GalleryRun& run, const Gallery::Entry& entry, Camera& camera) {
    std::string report;
    for (const std::string& locale : run.fitLocales) {
        Driver::Options options = run.driver;
        options.locale = locale;
        options.testPanel = false;
        Driver driver(options, camera);
        open(entry, driver);
        std::size_t shown = 0;
        do {
            for (const glm::ivec2 size : run.sizes) {
                driver.setSize(size);
                for (const std::string& fault : findTextFaults()) {
                    report += fmt::format("\n  {} {}x{}: {}", locale, size.x, size.y, fault);
                }
            }
        } while (entry.next && entry.next(driver, ++shown));
        driver.finish();
    }
    if (!report.empty()) {
        throw ScriptFailure("texts do not fit" + report);
    }
}

void shoot(const GalleryRun& run, const Gallery::Entry& entry, glm::ivec2 size, Camera& camera) {
    Driver::Options options = run.driver;
    options.size = size;
    // The pictures are of the game a player sees, without the debug build's tools.
    options.testPanel = false;
    Driver driver(options, camera);
    open(entry, driver);
    for (const std::string& fault : findTextFaults()) {
        fmt::print("{}: warning: {}\n", entry.name, fault);
    }
    const std::size_t drawCalls = driver.game().draw().batches().size();
    if (!run.folder.empty()) {
        // An entry that resizes the window is named by its own size, not the run's.
        const std::filesystem::path file = run.folder / pictureName(entry, driver.options().size);
        driver.screenshot(file);
        fmt::print("{} ({} draw calls)\n", file.string(), drawCalls);
    }
    driver.finish();
}

/// Shoots every `stride`th entry, from `first` on.
bool shootShare(const GalleryRun& run, const Entries& entries, std::size_t first, std::size_t stride) {
    Camera camera;
    bool passed = true;
    for (std::size_t index = first; index < entries.size(); index += stride) {
        try {
            if (run.fitLocales.empty()) {
                for (const glm::ivec2 size : run.sizes) {
                    shoot(run, *entries[index], size, camera);
                }
            } else if (showsTexts(*entries[index])) {
                checkFit(run, *entries[index], camera);
            }
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}: {}\n", entries[index]->name, failure.what());
            passed = false;
        }
        std::fflush(stdout);
    }
    return passed;
}

/// A process holds one game at a time, so the work is shared among processes.
bool shootAll(const GalleryRun& run, const Entries& entries) {
    const std::size_t jobs = std::min(entries.size(), static_cast<std::size_t>(run.jobs));
    std::vector<pid_t> children;
    for (std::size_t job = 1; job < jobs; ++job) {
        children.push_back(fork());
        if (children.back() == 0) {
            std::exit(shootShare(run, entries, job, jobs) ? 0 : 1);
        }
    }
    bool passed = shootShare(run, entries, 0, jobs);
    for (const pid_t child : children) {
        int status = 0;
        passed = child > 0 && waitpid(child, &status, 0) == child && status == 0 && passed;
    }
    return passed;
}

/// Lists every picture in the folder that belongs to an entry, also those of earlier runs.
void writeIndex(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::set<std::string> pictures;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        pictures.insert(file.path().lexically_relative(folder));
    }
    std::ofstream page(folder / "index.html");
    page << kIndexHead;
    // An entry without pictures, such as one shot only on request, gets no caption either.
    for (const Gallery::Entry& entry : Gallery::all().entries()) {
        std::string images;
        for (const std::string& picture : pictures) {
            if (picture.starts_with(entry.name + ".")) {
                images += fmt::format(R"(<a href="{0}"><img src="{0}" loading="lazy"></a>)", picture);
            }
        }
        if (!images.empty()) {
            page << "<figure><figcaption>" << entry.name << "</figcaption>" << images << "</figure>\n";
        }
    }
}

} // namespace

bool GalleryRun::run() const {
    Entries entries;
    for (const Gallery::Entry& entry : Gallery::all().entries()) {
        const auto matches = [&entry](const std::string& filter) { return entry.name.find(filter) != filter.npos; };
        if (filters.empty() ? !entry.isOnRequest : std::ranges::any_of(filters, matches)) {
            entries.push_back(&entry);
        }
    }
    if (entries.empty()) {
        throw ScriptFailure("no entry of the gallery matches");
    }
    const bool passed = shootAll(*this, entries);
    if (!folder.empty()) {
        writeIndex(folder);
    }
    return passed;
}

} // namespace zovav
