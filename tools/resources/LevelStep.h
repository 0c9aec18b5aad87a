#pragma once

namespace zovav {

class Build;

/// Turns each content/levels/colN.jsonl, one level a line, into the collection "collections/json/colN".
void buildLevels(Build& build);

} // namespace zovav
