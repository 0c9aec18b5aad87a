#pragma once

#include "platform/ports/NativeTransport.h"

namespace zovav {

/// Stands in for the advert plug-in: a test advert of a few seconds, which fails if it is closed early.
class StandInAdverts : public NativeReceiver {
public:
    static constexpr float kSeconds = 3;

    /// Plugs one in, in place of any other. Without `hasFill` it never has an advert to show.
    static void attach(bool hasFill = true);

    explicit StandInAdverts(bool hasFill) : hasFill_(hasFill) {}

    void callVoid(std::string_view method, const std::string& argument) override;
    bool callBool(std::string_view method) override;

private:
    bool hasFill_;
    bool isVideoLoaded_ = false;
    bool isInterstitialLoaded_ = false;
};

} // namespace zovav
