#pragma once

#include <cstdint>
#include <string>

// A named value before and after a change, shown by the value-change popup. Screens
// fill the key and the value before an item change and the value after it once known.
class JQ_DirectValueData {
public:
    const std::string& a_strKey() const { return m_strKey; }
    void a_strKey(std::string strKey) { m_strKey = std::move(strKey); }
    std::int64_t a_lBeforeValue() const { return m_lBeforeValue; }
    void a_lBeforeValue(std::int64_t lValue) { m_lBeforeValue = lValue; }
    std::int64_t a_lAfterValue() const { return m_lAfterValue; }
    void a_lAfterValue(std::int64_t lValue) { m_lAfterValue = lValue; }

private:
    std::string m_strKey;
    std::int64_t m_lBeforeValue = 0;
    std::int64_t m_lAfterValue = 0;
};
