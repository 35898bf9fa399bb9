#pragma once

#include <string>
#include <vector>

#include "game/data/charts/JQ_ChartData.h"

// One reinforce step; steps are found by their place in the list, not by id.
class JQ_ReinforceData : public JQ_ChartData {
public:
    static std::vector<Shared<JQ_ReinforceData>>& a_vDATA();
    // The row of reinforce level iReinforce, the first being level 1; none past the list.
    static Shared<JQ_ReinforceData> GetData(int iReinforce);
    // The format keys of the level's colour, plain and rounded.
    const std::string& a_strReinforceFormatKey1() const;
    const std::string& a_strReinforceFormatKey2() const;
};
