#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// How the device reaches the network.
enum class NetworkReach : std::uint8_t {
    None = 0,
    CarrierData = 1,
    LocalNetwork = 2,
};

class Reachability {
public:
    virtual ~Reachability() = default;

    // The network as it is now; answers at once.
    virtual NetworkReach Current() const = 0;

    static Reachability& Instance();
    static void Install(std::unique_ptr<Reachability> service);
};

// A desktop is on a local network, unless SOLVANE_NETWORK says "none" or "carrier".
class DesktopReachability : public Reachability {
public:
    DesktopReachability();
    explicit DesktopReachability(NetworkReach reach) : m_reach(reach) {}
    NetworkReach Current() const override { return m_reach; }

private:
    NetworkReach m_reach;
};

} // namespace engine
