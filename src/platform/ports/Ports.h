#pragma once

#include <memory>

namespace zovav {

class AttributionPort;
class DevicePort;
class EngineAnalyticsPort;
class NativeTransport;
class SocialPort;
class StorePort;

/// The game's connections to what a phone has and a desktop lacks. None is ever null: each port's base class is the
/// absent service, which answers "unavailable" at once and in silence. The sandbox and tests plug stand-ins in before
/// the game starts. Main thread only.
struct Ports {
    Ports();

    std::shared_ptr<NativeTransport> native; ///< Also carries the adverts.
    std::shared_ptr<StorePort> store;
    std::shared_ptr<SocialPort> social;
    std::shared_ptr<AttributionPort> attribution;
    std::shared_ptr<EngineAnalyticsPort> engineAnalytics;
    std::shared_ptr<DevicePort> device;
};

Ports& ports();

} // namespace zovav
