#pragma once

#include <string>

// What every granted store purchase does before its box opens: the payment goes to
// analytics at the price the store quoted for the product, and the receipt kept for
// the purchase is forgotten.
void ReportStorePayment(int iShopID, const std::string& strSKU);
