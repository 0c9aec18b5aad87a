#pragma once

namespace zovav::Match3Config {

/// Registers every kind of blocker and special piece. Call it before reading a level; further calls do nothing.
///
/// Afterwards `FeatureManager` knows each kind by its feature name: `findFeature(name)`, `getLayerId(name)` for the
/// layer kinds, and `fruitTypeMapping.getValue(name)` for the fruit kinds.
void init();

} // namespace zovav::Match3Config
