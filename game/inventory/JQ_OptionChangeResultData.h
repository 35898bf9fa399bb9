#pragma once

#include "engine/core/Handle.h"

class JQ_GearItem;

// The server's answer to an option change, kept until the result window shows it.
class JQ_OptionChangeResultData {
public:
    int a_iResult() const { return m_iResult; }
    void a_iResult(int iResult) { m_iResult = iResult; }
    const engine::Shared<JQ_GearItem>& a_vITEM() const { return m_vITEM; }
    void a_vITEM(engine::Shared<JQ_GearItem> vITEM);

private:
    int m_iResult = 0;
    engine::Shared<JQ_GearItem> m_vITEM;
};
