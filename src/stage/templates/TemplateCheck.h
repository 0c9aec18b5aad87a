#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zovav {

class TemplateLibrary;

/// Tells whether the "sprite", "clip" or "sound" of a name exists.
using ResourceExists = std::function<bool(const std::string& kind, const std::string& name)>;

/// Expands every template and follows its references. Returns each mistake once, as "file:line: message".
std::vector<std::string> checkTemplates(TemplateLibrary& library, const ResourceExists& exists);

} // namespace zovav
