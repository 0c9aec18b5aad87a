#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace zovav {

/// Every text that a player can see, with the files that use it.
using TranslationKeys = std::map<std::string, std::set<std::string>>;

/// Collects the literals given to `Translation::_` and `TRANSLATABLE` under `src/`, and the attributes `text`,
/// `title` and `...Text` under `content/screens/` and `content/tasks/`.
TranslationKeys extractTranslationKeys(const std::filesystem::path& projectRoot);

} // namespace zovav
