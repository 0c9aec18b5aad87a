/*
 * Mirrors a resource tree with links, walking it folder by folder, and spoils one file on the way.
 */
#include "support/DamagedResources.h"

#include "platform/files/Files.h"

namespace zovav {

// For "a/b.xml", folder "a" is entered with "b.xml" left to find, and folder "c" with
// "../a/b.xml", which matches no name. `from` should be absolute, as a relative link target counts
// from the link's own folder.
void copyResourcesDamaging(const std::filesystem::path& from, const std::filesystem::path& to,
                           const std::filesystem::path& damaged, bool remove) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const std::filesystem::path name = entry.path().filename();
        if (name == damaged) {
            if (!remove) {
                const std::string text = readFile(entry.path()).value();
                writeFileAtomically(to / name, text.substr(0, text.size() / 2));
            }
        } else if (entry.is_directory()) {
            // Links to folders would hide them from a walk through the tree.
            copyResourcesDamaging(entry.path(), to / name, damaged.lexically_relative(name), remove);
        } else {
            std::filesystem::create_symlink(entry.path(), to / name);
        }
    }
}

} // namespace zovav
