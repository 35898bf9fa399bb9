#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/DateTime.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_RightTopNotify.h"
#include "game/foundation/JQ_SingletonOBJ.h"
#include "game/units/JQ_RelationType.h"

class JQ_BOT;
class JQ_GearItem;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_AncientForce;

// The process-wide resource manager. It outlives every scene, so screens also hand
// small pieces of state to the next scene through it; none of that is saved.
class JQ_ResMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_ResMGR, JQ_SimpleMGR)
public:
    static Ref<JQ_ResMGR> a_inst() { return m_vInstance.a_inst(); }

    // Shared run-time state.

    int a_iCurrentStageID() const { return m_iCurrentStageID; }
    void a_iCurrentStageID(int iCurrentStageID) { m_iCurrentStageID = iCurrentStageID; }

    // Appends one bot for the next stage; screens clear the roster before they fill it.
    void AddBOT(std::vector<Shared<JQ_GearItem>> vBotITEMs, std::vector<Shared<JQ_CharSkillBase>> vBOTSKILLs,
                std::vector<Shared<JQ_CostumeItem>> vBOTCOSTUMEs,
                std::vector<Shared<JQ_AncientForce>> vANCIENT, std::int64_t lExp, JQ_GearSetType eGearSet,
                JQ_ClassType eClassType, std::string strNicName, glm::vec3 vPos, glm::vec3 vRot,
                JQ_RelationType eRelationType, float fRange, std::string strGuildName, int iGuildSymbolID);
    void ClearBOTs();
    // A copy of the roster in the order added; empty when there are no bots.
    std::vector<Shared<JQ_BOT>> a_vBOTs() const;

    // The value given at the last set plus the whole seconds since then; 0 before any set.
    int a_iMyGuildCoreTime() const;
    void a_iMyGuildCoreTime(int iWaiting);

    static JQ_RightTopNotify a_eRightTopNotify() { return m_eRightTopNotify; }
    static void a_eRightTopNotify(JQ_RightTopNotify eNotify) { m_eRightTopNotify = eNotify; }
    // Ancient forces are built, computed and shown only while this holds.
    static bool a_UsingAncientForce() { return m_UsingAncientForce; }

    bool a_bArenaPremiumStart() const { return m_bArenaPremiumStart; }
    void a_bArenaPremiumStart(bool bArenaPremiumStart) { m_bArenaPremiumStart = bArenaPremiumStart; }
    bool a_bKickState() const { return m_bKickState; }
    void a_bKickState(bool bKickState) { m_bKickState = bKickState; }
    // While set, the call roads and socket start-ups skip all server work.
    bool a_bOFFLINE() const { return m_bOFFLINE; }
    void a_bOFFLINE(bool bOFFLINE) { m_bOFFLINE = bOFFLINE; }

    // The hub opens the community page once per run while this is set, and clears it.
    bool m_bCafeOpenCheck = true;

private:
    static inline JQ_SingletonOBJ<JQ_ResMGR> m_vInstance;

    static inline JQ_RightTopNotify m_eRightTopNotify = JQ_RightTopNotify::none;
    static constexpr bool m_UsingAncientForce = true;

    int m_iCurrentStageID = 0;
    std::vector<Shared<JQ_BOT>> m_vBOT;
    engine::DateTime m_dtPlunderMyGuildCoreTime = engine::DateTime::MinValue();
    int m_iPlunderMyGuildCoreWaiting = 0;
    bool m_bArenaPremiumStart = false;
    bool m_bKickState = false;
    bool m_bOFFLINE = false;
};
