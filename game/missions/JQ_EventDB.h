#pragma once

// One server event with its percent value.
class JQ_EventDB {
public:
    // Whether the event applies to the stage being played.
    bool IsEvent();
    int a_iValue() const;
};
