#pragma once

#include <filesystem>

namespace zovav {

class Build;

/// Writes the list of keys and, paired with it by position, the list of texts of every catalogue in
/// `content/translations/`. A missing translation, a lost or invented placeholder and a character that the fonts
/// lack each fail the build.
void buildTranslations(Build& build);

/// Brings every catalogue in line with the sources: new keys come in untranslated and unused ones go.
void updateTranslations(const std::filesystem::path& projectRoot);

} // namespace zovav
