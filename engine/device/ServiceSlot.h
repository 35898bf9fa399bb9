#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The resets of every slot made so far.
std::vector<std::function<void()>>& DeviceServiceResets();

// Holds the installed form of one device service, made on first use from its
// desktop form. Every slot registers a reset, so a restart of the client can put
// all of them back at once.
template <class Service> class ServiceSlot {
public:
    using Factory = std::unique_ptr<Service> (*)();

    explicit ServiceSlot(Factory makeDesktop) : m_makeDesktop(makeDesktop)
    {
        DeviceServiceResets().push_back([this] { m_service.reset(); });
    }

    Service& Get()
    {
        if (!m_service) {
            m_service = m_makeDesktop();
        }
        return *m_service;
    }
    void Set(std::unique_ptr<Service> service) { m_service = std::move(service); }

private:
    Factory m_makeDesktop;
    std::unique_ptr<Service> m_service;
};

} // namespace engine
