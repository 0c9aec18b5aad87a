/*
 * Gives each port an object of its declared type, so none starts null, and hands out one shared
 * set.
 */
#include "platform/ports/Ports.h"

#include "platform/ports/AnalyticsPorts.h"
#include "platform/ports/DevicePort.h"
#include "platform/ports/NativeTransport.h"
#include "platform/ports/SocialPort.h"
#include "platform/ports/StorePort.h"

namespace zovav {

Ports::Ports()
    : native(std::make_shared<NativeTransport>()), store(std::make_shared<StorePort>()),
      social(std::make_shared<SocialPort>()), attribution(std::make_shared<AttributionPort>()),
      engineAnalytics(std::make_shared<EngineAnalyticsPort>()), device(std::make_shared<DevicePort>()) {}

Ports& ports() {
    // Built at the first call, so it is ready even for code that runs during static
    // initialisation.
    static Ports instance;
    return instance;
}

} // namespace zovav
