#pragma once

// The opening window of a timed content: its start in seconds after midnight of the
// server date and its length in seconds, as the server sends them.
class JQ_BattleSchedule {
public:
    int m_iStart = 0;
    int m_iDuration = 0;
};
