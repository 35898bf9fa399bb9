#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/net/JQ_UIBaseMMO.h"
#include "game/pvp/JQ_RealTimeRaidPrepareSlot.h"
#include "game/pvp/JQ_RealTimeRoomType.h"

class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;
class JQ_RealTimeRaidStartCounterCtrl;
enum class JQ_ClassType : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;

// The waiting room of a real-time raid: up to three members on pedestals (the player on
// the first), the host's early start, the invitation popup, another member's details,
// and the countdown into the raid stage once the server confirms the start.
class JQ_RealTimeRaidUI : public JQ_UIBaseMMO {
    ENGINE_CLASS(JQ_RealTimeRaidUI, JQ_UIBaseMMO)
public:
    static constexpr int BASE_POPUP_DEPTH = 50;
    static constexpr std::size_t kSlotCount = 3;
    // Detail-view layers below this position belong to the room, the rest to the view.
    static constexpr std::size_t kRoomLayerCount = 4;
    static constexpr int kUserInfoSpawnAnimation = 110;
    static constexpr const char* kInvitePopup = "Prefabs/UI/Common/popup_invite_rt_raid";

    // The room kind a current stage id names: 2 invites, anything else is matched.
    static JQ_RealTimeRoomType RoomTypeOf(int iStageID);
    // The start question for that many members; empty when none is asked.
    static std::string StartAskKEY(std::size_t nMembers);
    // The place a newcomer takes: the first one not held; -1 when every one is.
    static int ChooseSlot(const std::vector<bool>& vHeld);
    // Whether a pedestal holds a member: a living character still registered under its id.
    static bool IsSlotHeld(const JQ_RealTimeRaidPrepareSlot& vSlot,
                           const engine::OrderedMap<std::int64_t, Ref<JQ_CharacterCtrl>>& dicCHARs);

    // ---- The room (JQ_RealTimeRaidUI.cpp) ----
    bool a_bUseNET() override;
    bool OnSessionLogin(Shared<JQ_Session> vHOST) override;
    void OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG) override;
    void OnTouchBackButton() override;
    void RealTimeRaidStartREQ() override;
    void RealTimeRaidStartACK() override;
    void RealTimeRaidHostACK(Shared<CS_RAIDHOST_ACK> vMSG) override;
    void SetUserIDinSquare(std::vector<std::int64_t> vUserIDs) override;
    using JQ_UIBaseMMO::InitMainChar;
    // The player's own character on the first pedestal.
    virtual void InitMainChar();
    void OnInvite();
    void ClosePopup(Ref<engine::Object> vPopup);
    void RequestStartRaid();
    void OnRaidStartCounter();
    void DoStartRaid(Ref<JQ_StageCtrl> vStageCtrl);
    void OnPress(int iSlot);
    // The pressed pedestal turns by minus the horizontal drag, in degrees.
    virtual void OnDrag(float fDeltaX, float fDeltaY);
    Shared<JQ_CharacterDB> a_vCharacterDB() const;

    // ---- Member snapshots (JQ_RealTimeRaidUI_Enter.cpp) ----
    void OnCC_ENTER(Shared<CC_ENTER> vMSG) override;
    void SendCC_ENTER(std::int64_t lTargetID) override;
    // A member's record from its snapshot; none for a class without a row.
    static Shared<JQ_CharacterDB> RecordFromSnapshot(const CC_ENTER& vMSG);

    // ---- Another member's details (JQ_RealTimeRaidUI_UserInfo.cpp) ----
    void RequestDetailInfo(std::int64_t lUserNo, std::uint8_t btGameDB, std::string strNickName) override;
    void DoUserInfomationBEGIN(std::vector<Shared<JQ_GearItem>> vGEARs,
                               std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                               std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                               std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                               JQ_ClassType eClass, std::string strGuildName, int iGuildSymbolID,
                               JQ_GearSetType eGearSet, std::string strNickName);
    void DoUserInfomationEnd();
    // True shows the detail view's layers and hides the room's, and its popups.
    void UserInfoLayer(bool bActive);

    JQ_RealTimeRoomType a_eRealTimeRoomType() const { return m_eRealTimeRoomType; }
    const std::vector<JQ_RealTimeRaidPrepareSlot>& a_vCharSLOTs() const { return m_vCharSLOTs; }
    const std::vector<UIObject>& a_vPopupUIStack() const { return m_vPopupUIStack; }
    std::uint8_t a_btVirtualIndex() const { return m_btVirtualIndex; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Stands a member on a pedestal and shows it on the slot.
    void PlaceOnSlot(std::size_t iSlot, const Ref<JQ_CharacterCtrl>& vCHAR);
    // The first place without a living member; none when all are held.
    int FreeSlot() const;
    void CheckFullRoom();

    std::uint8_t m_btVirtualIndex = 0;
    std::array<Ref<engine::Object>, kSlotCount> m_vDefaultTransforms;
    std::vector<UIObject> m_vPopupUIStack;
    JQ_RealTimeRoomType m_eRealTimeRoomType = JQ_RealTimeRoomType::auto_;
    std::vector<UIObject> m_vUserInfoLayer;
    std::vector<UIObject> m_vHostAuthority;
    std::vector<JQ_RealTimeRaidPrepareSlot> m_vCharSLOTs;
    Ref<JQ_RealTimeRaidStartCounterCtrl> m_vStartCounterCtrl;
};
