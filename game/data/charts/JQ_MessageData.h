#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"

// One step of a guide message; some messages are shown only once per device.
class JQ_MessageData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // Message id to its step rows, in table order; rebuilt by every global load.
    static engine::OrderedMap<int, std::vector<Shared<JQ_MessageData>>>& a_dicMessageDATA();

    int a_iMessageID() const { return m_iMessageID; }
    int a_iStepIndex() const { return m_iStepIndex; }
    int a_iNpcIndex() const { return m_iNpcIndex; }
    // 1 once the message has been shown on this device (kept on its first step).
    int a_iReuse() const { return m_iReuse; }
    void a_iReuse(int iReuse) { m_iReuse = iReuse; }
    // The settings key of the shown-once flag; empty for messages shown every time.
    const std::string& a_strConfigKEY() const { return m_strConfigKEY; }
    const std::string& a_strTitleKEY() const { return m_strTitleKEY; }
    const std::string& a_strExplanationKEY() const { return m_strExplanationKEY; }
    const std::string& a_strPrefab() const { return m_strPrefab; }

private:
    int m_iMessageID = 0;
    int m_iStepIndex = 0;
    int m_iNpcIndex = 0;
    int m_iReuse = 0;
    std::string m_strConfigKEY;
    std::string m_strTitleKEY;
    std::string m_strExplanationKEY;
    std::string m_strPrefab;
};
