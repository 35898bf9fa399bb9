#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/net/packets/CC_ANCIENT.h"
#include "game/net/packets/CC_CHAR_ACTION.h"
#include "game/net/packets/CC_CHAR_TRIGGER.h"
#include "game/net/packets/CC_COSTUME.h"
#include "game/net/packets/CC_ITEM.h"
#include "game/net/packets/CC_SKILL.h"
#include "game/net/packets/CC_UNIT_DATA.h"

// All a peer needs to create a character that enters a networked scene.
class CC_ENTER : public W6NetLib::CBody {
    W6_BODY(CC_ENTER)
public:
    CC_ENTER() = default;
    // A null vDATA stands for a default one.
    explicit CC_ENTER(Shared<CC_UNIT_DATA> vDATA)
        : m_vDATA(vDATA ? std::move(vDATA) : Shared<CC_UNIT_DATA>::Make())
    {
    }

    std::vector<Shared<CC_CHAR_TRIGGER>> m_vTRIGGERs;
    std::vector<Shared<CC_CHAR_ACTION>> m_vACTIONs;
    std::vector<Shared<CC_SKILL>> m_vSKILLs;
    std::vector<Shared<CC_ITEM>> m_vITEMs;
    std::vector<Shared<CC_COSTUME>> m_vCOSTUMEs;
    Shared<CC_UNIT_DATA> m_vDATA = Shared<CC_UNIT_DATA>::Make();
    // The team the game-room login gave.
    std::uint8_t m_btTEAM = 0;
    std::int64_t m_lUnitID = 0;
    int m_iClassID = 0;
    // Sent to the whole room: every receiver answers with its own entry.
    bool m_bReply = false;
    bool m_bAuto = false;
    // Sent as -1 without a guild.
    int m_iGuildSymbolID = 0;
    std::string m_strGuildName;
    std::string m_strNickName;
    int m_iKillCount = 0;
    int m_iDeathCount = 0;
    std::int64_t m_lDamage = 0;
    bool m_isDead = false;
    // 0 outside a real-time raid.
    int m_iCurrRealTimeRaidStep = 0;
    std::vector<Shared<CC_ANCIENT>> m_vANCIENTs;
    // 0 without a guild.
    int m_iGuildLeague = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(m_vTRIGGERs, m_vACTIONs, m_vSKILLs, m_vITEMs, m_vCOSTUMEs, m_vDATA, m_btTEAM, m_lUnitID, m_iClassID,
          m_bReply, m_bAuto, m_iGuildSymbolID, m_strGuildName, m_strNickName, m_iKillCount, m_iDeathCount,
          m_lDamage, m_isDead, m_iCurrRealTimeRaidStep, m_vANCIENTs, m_iGuildLeague);
    }
};
