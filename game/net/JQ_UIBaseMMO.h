#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_NetOBJType.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/ui/JQ_UIBaseEx.h"

class JQ_AnimatableUnit;
class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_JoystickCtrl;
class JQ_Netstick;
class JQ_StageCtrl;
class JQ_FieldPlayerListItemCtrl;
class JQ_GearItem;
class JQ_CharSkillBase;
class JQ_AncientForce;
class CC_ENTER;
class CS_PVP_ACK;
class CC_ACTION;
class CC_ARENAGIVEUP;
class CC_BATTLEFIELDINFO;
class CC_EQUIPITEMINFO;
class CC_FIXLOCATION;
class CC_JOYCMD;
class CC_RUN_TO;
class CC_TRIGGER;

enum class JQ_GearSetType : std::uint8_t;
enum class JQ_NotifyType : std::uint8_t;

// The step a real-time raid has reached; sent with a character's entry.
enum class JQ_RealTimeRaidStep : std::uint8_t { step1 = 0, step2 = 1, step3 = 2, step4 = 3 };

// The root UI of a scene shared with other players over the game room: it keeps the
// player's own character and every peer's character by unit id, owns the scene's
// network stick and routes the relayed bodies to one handler each.
class JQ_UIBaseMMO : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_UIBaseMMO, JQ_UIBaseEx)
public:
    JQ_UIBaseMMO();

    void EnableINPUT(bool bEnable) override;
    // A game-room login drops every peer (they enter again) and revives a main character
    // that was waiting for it.
    bool OnSessionLogin(Shared<JQ_Session> vHOST) override;
    void OnSESSION_MSG(Shared<CS_BROADCASTING> vMSG, CC_PROTOCOL eMSG) override;
    void OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG) override;
    void ShowGameUIs(bool bShow) override;

    // Runs the scene's start callbacks and puts the main character's gauge back over it.
    virtual void OnStartGame();

    // ---- Entering and leaving (JQ_UIBaseMMO_Enter.cpp) ----
    // Builds a peer's character from its snapshot; a broadcast one is answered.
    virtual void OnCC_ENTER(Shared<CC_ENTER> vMSG);
    // The main character's snapshot to one player, or to the room with 0.
    virtual void SendCC_ENTER(std::int64_t lTargetID);
    // Makes the player's own character from the selected record.
    virtual void InitMainChar(glm::vec3 vPOS, glm::vec3 vROT);
    // Called on a peer's new record before its gear goes on.
    virtual void RevCoreLevel(Shared<JQ_CharacterDB> vDB);
    // Shows the player's guild on the main character again (called by name after a
    // guild load).
    virtual void ResetGuildInfo();
    // ---- end of entering and leaving ----

    // ---- End-of-frame batches (JQ_UIBaseMMO_Batches.cpp) ----
    // Hit reports and object actions wait for the end of the frame; none is null.
    void AddCS_DEFEND_REQ(Shared<CS_DEFEND_REQ> vDefend) override;
    void AddCS_OBJACTION(Shared<CS_OBJACTION> vObjAction) override;
    // The frame's queue in lists of at most 30 on the game room; the queue is kept while
    // the network cannot be used and emptied once it can, sent or not.
    virtual void SendCS_DEFENDLIST_REQ();
    virtual void SendCS_OBJACTIONLIST();
    void ClearCS_DEFEND_REQ();
    void ClearCS_OBJACTION();
    // ---- end of end-of-frame batches ----

    // ---- Relayed unit commands, equipment and battlefield (JQ_UIBaseMMO_Commands.cpp) ----
    // Each finds the addressed unit and hands it the message; an unknown unit is ignored.
    virtual void OnCC_BATTLEFIELD_INFO(Shared<CC_BATTLEFIELDINFO> vMSG);
    // A peer's new gear in the town hub; the player's own echo only ends the pending shift.
    virtual void OnCC_EQUIPINFO(Shared<CC_EQUIPITEMINFO> vMSG);
    virtual void OnCC_FIXLOCATION(Shared<CC_FIXLOCATION> vMSG);
    // In a play scene: who won, then the end-of-fight triggers.
    virtual void OnCC_ARENAGIVEUP(Shared<CC_ARENAGIVEUP> vMSG);
    virtual void OnCC_JOYCMD(Shared<CC_JOYCMD> vMSG);
    // The runner is placed where the sender saw it, then runs to the goal (none allowed).
    virtual void OnCC_RUN_TO(Shared<CC_RUN_TO> vMSG);
    // A synchronised action or trigger of a host object; a deletion makes no controller.
    virtual void OnCC_ACTION(Ref<JQ_OBJBase> vHOST, Shared<CC_ACTION> vMSG, int iActionID, bool bDoAction);
    virtual void OnCC_TRIGGER(Ref<JQ_OBJBase> vHOST, Shared<CC_TRIGGER> vMSG, int iTriggerID);
    // To one player, or to the room with 0.
    virtual void SendCC_FIXLOCATION(std::int64_t lTargetID);
    virtual void SendCC_BATTLE_INFO(std::int64_t lTargetID);
    // The gear a message describes, entry by entry as far as its shortest list goes; an
    // item id without a row is skipped.
    static std::vector<Shared<JQ_GearItem>> MakeEquipITEMs(const CC_EQUIPITEMINFO& vMSG);
    // User id to damage, as far as the shorter of the two lists goes.
    static engine::OrderedMap<std::int64_t, int> MakeDamageTable(const CC_BATTLEFIELDINFO& vMSG);
    // ---- end of relayed unit commands, equipment and battlefield ----

    // The stick UI under the game UIs, wired to the scene's stick.
    virtual void InitNetstick();

    // ---- Character registry ----
    virtual void RegCHAR(Ref<JQ_CharacterCtrl> vCHAR);
    virtual void UnRegCHAR(std::int64_t lUnitID);
    // The host of a synchronised object: this scene, a registry unit or a character.
    virtual Ref<JQ_OBJBase> FindNetObjHOST(JQ_NetOBJType eNetHostTYPE, std::int64_t lNetHostID);
    virtual Ref<JQ_OBJBase> FindNetObjHOST(std::int64_t lNetObjID);
    virtual Ref<JQ_CharacterCtrl> FindCHAR(std::int64_t lUnitID);
    // Every peer leaves; the main character stays.
    virtual void RemoveAllCHAR();
    virtual void RemoveCHAR(std::int64_t lUnitID, bool bEnableUI);
    // A character by unit id, any other unit by the low 32 bits of the id.
    template <class T> Ref<T> FindUNIT(JQ_UnitType eUnitType, std::int64_t lUnitID)
    {
        return FindUNIT(T::StaticClass(), eUnitType, lUnitID).template As<T>();
    }
    Ref<JQ_UnitBase> FindUNIT(const engine::ClassInfo& vType, JQ_UnitType eUnitType, std::int64_t lUnitID);
    // ---- end of character registry ----

    // Runs the main character, or a bot, to the goal through the stick.
    virtual void MoveMAIN(Ref<JQ_AnimatableUnit> vGOAL);
    virtual void MoveBotMAIN(Ref<JQ_CharacterCtrl> vBot, Ref<JQ_AnimatableUnit> vGOAL);

    void LockGameUIs(bool bEnable);
    // Passes a join, quit or update of a player to the in-stage panel of a play scene.
    void NotifyList(JQ_NotifyType eTYPE, std::int64_t lUserID);
    Ref<JQ_CharacterCtrl> GetBotChar(int iSelect);

    // ---- Arena matching (JQ_UIBaseMMO_Arena.cpp) ----
    // The result window's retry: checks the fee, then waits for an opponent.
    void RetryArena(Ref<JQ_StageCtrl> vStageCtrl, std::uint8_t btTYPE);
    engine::Routine CheckArenaFee(std::uint8_t btFeeType);
    void Arena_1vs1_waiting_result(std::int64_t lTargetNo, int iArenaSerialNo);
    void RequestArenaMatch();
    void SendPvP(std::int64_t lTargetNo, int iArenaSerialNo);
    void ArenaMatchResult(Shared<CS_PVP_ACK> vMSG);
    void Arena_1vs1_bot_result(std::int64_t lTargetNo, int iArenaSerialNo, std::string strNickName,
                               std::int64_t lExp, JQ_GearSetType eGearSet, JQ_ClassType eClassType,
                               std::string strGuildName, int iGuildSymbolID,
                               std::vector<Shared<JQ_GearItem>> vITEMs,
                               std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                               std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                               std::vector<Shared<JQ_AncientForce>> vANCIENT);
    engine::Routine ArenaStagePayment();
    void ArenaStart();
    void CancelArenaMatch();
    bool a_bArenaWaitRetry() const { return m_bArenaWaitRetry; }
    std::uint8_t a_btArenaPayType() const { return m_btArenaPayType; }
    float a_fArenaMatchWatingTime() const { return m_fArenaMatchWatingTime; }
    void a_fArenaMatchWatingTime(float fValue) { m_fArenaMatchWatingTime = fValue; }
    // ---- end of arena matching ----

    const Ref<JQ_CharacterCtrl>& a_vMainChar() const { return m_vMainChar; }
    const engine::OrderedMap<std::int64_t, Ref<JQ_CharacterCtrl>>& a_vDicCHARs() const { return m_dicCHARs; }
    const Ref<JQ_FieldPlayerListItemCtrl>& a_vTargetCharCtrl() const { return m_vTargetCharCtrl; }
    void a_vTargetCharCtrl(Ref<JQ_FieldPlayerListItemCtrl> vCtrl) { m_vTargetCharCtrl = std::move(vCtrl); }
    JQ_RealTimeRaidRewardType a_eRealTimeRaidRewardType() const { return m_eRealTimeRaidRewardType; }
    void a_eRealTimeRaidRewardType(JQ_RealTimeRaidRewardType eType) { m_eRealTimeRaidRewardType = eType; }
    JQ_RealTimeRaidStep a_eCurrRealTimeRaidStep() const { return m_eCurrRealTimeRaidStep; }
    void a_eCurrRealTimeRaidStep(JQ_RealTimeRaidStep eStep) { m_eCurrRealTimeRaidStep = eStep; }
    const Shared<JQ_Netstick>& a_vNetstick() const { return m_vNetstick; }
    Ref<JQ_JoystickCtrl> a_vJoystickCtrl() const;
    std::vector<Ref<JQ_CharacterCtrl>>& a_vCharacterBOTs() { return m_vCharacterBOTs; }

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // The end-of-frame send of the frame's batches.
    engine::Routine SendFrameBatches();
    // The arena wait countdown, after the unit passes.
    void UpdateArenaMatchWait();

    // The snapshot's gear, skills, costumes and ancient forces of the record.
    void FillEntryRecord(CC_ENTER& vMSG, const Shared<JQ_CharacterDB>& vDB);
    // A peer's character from its snapshot and fresh record; none when no unit was made.
    Ref<JQ_CharacterCtrl> BuildPeerChar(const CC_ENTER& vMSG, const Shared<JQ_CharacterDB>& vDB);
    void ShowPeerGauge(const CC_ENTER& vMSG, const Ref<JQ_CharacterCtrl>& vCHAR);
    Shared<JQ_CharacterDB> MainCharDB() const;

    bool m_bArenaWaitRetry = false;
    std::uint8_t m_btArenaPayType = 0;
    float m_fArenaMatchWatingTime = -1.0f;
    Ref<JQ_StageCtrl> m_vArenaStageCtrl;
    Ref<JQ_FieldPlayerListItemCtrl> m_vTargetCharCtrl;
    std::vector<Shared<Callback>> m_vOnStartGame;
    Shared<JQ_Netstick> m_vNetstick;
    Ref<JQ_CharacterCtrl> m_vMainChar;
    std::vector<Ref<JQ_CharacterCtrl>> m_vCharacterBOTs;
    engine::OrderedMap<std::int64_t, Ref<JQ_CharacterCtrl>> m_dicCHARs;
    JQ_RealTimeRaidRewardType m_eRealTimeRaidRewardType{};
    JQ_RealTimeRaidStep m_eCurrRealTimeRaidStep = JQ_RealTimeRaidStep::step1;
};
