#pragma once

namespace zovav {

class Algorithm;
class Table;
class VevidOrare3Core;

/// One step of a move. It lives inside its game, whose `algorithm` is built before it.
class CoreStep {
public:
    explicit CoreStep(VevidOrare3Core& core);
    CoreStep(const CoreStep&) = delete;
    CoreStep& operator=(const CoreStep&) = delete;

protected:
    ~CoreStep() = default;

    VevidOrare3Core& core_;
    Algorithm& algorithm_;
    Table& table_;
};

} // namespace zovav
