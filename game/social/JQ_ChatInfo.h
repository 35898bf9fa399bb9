#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"

// One line of the chat log, as displayed.
class JQ_ChatInfo {
public:
    GROUP_TYPE a_eType() const { return m_eTYPE; }
    void a_eType(GROUP_TYPE eType) { m_eTYPE = eType; }
    const std::string& a_strMSG() const { return m_strMSG; }
    void a_strMSG(std::string strMSG) { m_strMSG = std::move(strMSG); }
    const std::string& a_strWritter() const { return m_strWritter; }
    void a_strWritter(std::string strWritter) { m_strWritter = std::move(strWritter); }
    engine::DateTime a_vWriteTime() const { return m_vWriteTime; }
    void a_vWriteTime(engine::DateTime vTime) { m_vWriteTime = vTime; }
    SHOW_TYPE a_eShowType() const { return m_eShowType; }
    void a_eShowType(SHOW_TYPE eType) { m_eShowType = eType; }
    SHOW_KIND a_eShowKind() const { return m_eShowKind; }
    void a_eShowKind(SHOW_KIND eKind) { m_eShowKind = eKind; }
    std::int64_t a_lUnitID() const { return m_lUnitID; }
    void a_lUnitID(std::int64_t lUnitID) { m_lUnitID = lUnitID; }

private:
    GROUP_TYPE m_eTYPE = GROUP_TYPE::GAME_ROOM;
    std::string m_strMSG;
    std::string m_strWritter;
    engine::DateTime m_vWriteTime;
    SHOW_TYPE m_eShowType = SHOW_TYPE::None;
    SHOW_KIND m_eShowKind = SHOW_KIND::Count;
    std::int64_t m_lUnitID = 0;
};
