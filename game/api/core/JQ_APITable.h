#pragma once

#include <string_view>
#include <vector>

#include "game/api/core/JQ_API.h"

// The wire form of one call: the word of its request path, the names of its query
// parameters in the order they are sent, and whether it is serial-checked (sends
// "Packet-Save" "1" and advances "Packet-Seq").
struct JQ_APIRow {
    std::string_view strName;
    std::vector<std::string_view> vPARAMs;
    bool bCheckSerial = false;
};

// The fixed table of every call; read only.
class JQ_APITable {
public:
    // The row of a call; `count` and values outside the table give an empty row that
    // names nothing and is not serial-checked.
    static const JQ_APIRow& GetRow(JQ_API eAPI);
    static int Count();
};
