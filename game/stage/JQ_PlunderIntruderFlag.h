#pragma once

// What a defender did to one intruder of a plunder: a hit, and a kill after a hit.
class JQ_PlunderIntruderFlag {
public:
    bool m_isIntruderHit = false;
    bool m_isIntruderKill = false;
};
