#pragma once

// The chart row behind a unit record.
class JQ_UnitBaseData {
public:
    virtual ~JQ_UnitBaseData() = default;
};
