#pragma once

#include <string>

// The server's announcement lines, separated by backslashes.
class CS_ADVERTISEMENT_ACK {
public:
    std::string strAD;
};
