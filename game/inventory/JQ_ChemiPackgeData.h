#pragma once

#include <cstdint>

// The chemistry package the item collection would buy: what the store purchase sends.
class JQ_ChemiPackgeData {
public:
    // The selected item group row's id, sent as the set group id.
    int a_iGroupID() const { return m_iGroupID; }
    void a_iGroupID(int iValue) { m_iGroupID = iValue; }
    // The shop entry bought.
    int a_iShopID() const { return m_iShopID; }
    void a_iShopID(int iValue) { m_iShopID = iValue; }
    // The selected set, 0 or 1.
    std::uint8_t a_btSetID() const { return m_btSetID; }
    void a_btSetID(std::uint8_t btValue) { m_btSetID = btValue; }

private:
    int m_iGroupID = 0;
    int m_iShopID = 0;
    std::uint8_t m_btSetID = 0;
};
