#pragma once

namespace zovav {

/// A number that a memory scanner cannot find by its value.
class MaskedInt {
public:
    int get() const { return masked_ ^ kMask; }
    void set(int value) { masked_ = value ^ kMask; }

private:
    static constexpr int kMask = 0x5A3C96E1;
    int masked_ = kMask;
};

} // namespace zovav
