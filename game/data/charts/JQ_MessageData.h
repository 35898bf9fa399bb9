#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"

using engine::Shared;

// One step of a guide message.
class JQ_MessageData : public JQ_ChartData {
public:
    // Message id to its step rows, in table order; rebuilt by every global load.
    static engine::OrderedMap<int, std::vector<Shared<JQ_MessageData>>>& a_dicMessageDATA();

    int a_iMessageID() const;
    // The settings key of the shown-once flag; empty for messages shown every time.
    std::string a_strConfigKEY() const;
    // 1 once the message has been shown on this device.
    int a_iReuse() const;
    void a_iReuse(int iReuse);
};
