#pragma once

#include <string>

// The store's price of one product: ISO currency code and the localized price text.
class JQ_RealPrice {
public:
    const std::string& a_strCurrency() const { return m_strCurrency; }
    void a_strCurrency(std::string strValue) { m_strCurrency = std::move(strValue); }
    const std::string& a_strRealPrice() const { return m_strRealPrice; }
    void a_strRealPrice(std::string strValue) { m_strRealPrice = std::move(strValue); }

private:
    std::string m_strCurrency;
    std::string m_strRealPrice;
};
