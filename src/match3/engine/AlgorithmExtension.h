#pragma once

namespace zovav {

class Algorithm;
class DefaultClickCombos;
class Random;
class Table;
class VevidOrare3Core;
struct AlgorithmHooks;

/// The rules of one feature in one game.
class AlgorithmExtension {
public:
    AlgorithmExtension() = default;
    AlgorithmExtension(const AlgorithmExtension&) = delete;
    AlgorithmExtension& operator=(const AlgorithmExtension&) = delete;
    virtual ~AlgorithmExtension() = default;

    /// Hands out an id for `getId`. Only while features register.
    static int assignExtensionID();

    /// The id by which `Algorithm::getExtension` finds this one, or 0.
    virtual int getId() const { return 0; }
    /// The layers are on the board and earlier extensions exist, but there are no fruits yet.
    virtual void init() {}
    /// Appends the extension's entries. Called once, right after `init`.
    virtual void registerHooks(AlgorithmHooks& /*hooks*/) {}

protected:
    // The game, from `init` on. The references hold for the whole game, through simulations too.
    VevidOrare3Core& core() const { return *core_; }
    Algorithm& algorithm() const { return *algorithm_; }
    Table& table() const { return *table_; }
    Random& random() const;
    /// The standard rules' services for removing and placing fruits.
    DefaultClickCombos& combos() const;

private:
    friend class Algorithm;

    VevidOrare3Core* core_ = nullptr;
    Algorithm* algorithm_ = nullptr;
    Table* table_ = nullptr;
};

} // namespace zovav
