#include "devserver/Faults.h"

namespace devserver {

void FaultSwitches::Set(const std::string& target, Fault fault)
{
    const std::lock_guard lock(m_mutex);
    m_faults[target] = fault;
}

void FaultSwitches::Clear()
{
    const std::lock_guard lock(m_mutex);
    m_faults.clear();
}

std::optional<Fault> FaultSwitches::Take(const std::string& target)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_faults.find(target);
    if (found == m_faults.end()) {
        return std::nullopt;
    }
    const Fault fault = found->second;
    if (fault.times > 0 && --found->second.times == 0) {
        m_faults.erase(found);
    }
    return fault;
}

engine::Result<FaultKind> ParseFaultKind(const std::string& text)
{
    if (text == "delay") {
        return FaultKind::Delay;
    }
    if (text == "drop") {
        return FaultKind::Drop;
    }
    if (text == "refuse") {
        return FaultKind::Refuse;
    }
    if (text == "garble") {
        return FaultKind::Garble;
    }
    if (text == "hold") {
        return FaultKind::Hold;
    }
    return engine::Failure("unknown fault kind \"" + text + "\" (delay, drop, refuse, garble, hold)");
}

} // namespace devserver
