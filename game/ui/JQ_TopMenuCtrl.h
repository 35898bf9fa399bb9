#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/foundation/JQ_Components.h"
#include "game/ui/JQ_CurrnetSceneMark.h"
#include "game/ui/JQ_DetailInfoUserActionType.h"
#include "game/ui/JQ_MenuStyle.h"

namespace engine {
class Label;
class Localize;
class TouchCollider;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_GaugeCtrl;
class JQ_Session;
class JQ_StageCtrl;
class JQ_UnitBaseDB;

enum class JQ_ResourceType : std::int32_t;
enum class JQ_KeyType : std::uint8_t;

// The bar across the top of the lobby screens: currencies, entry keys with their
// recharge, the selected character, a title, a back button, four shortcuts, new marks,
// the channel and a buff strip. The owning screen picks which parts show with a style.
class JQ_TopMenuCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_TopMenuCtrl, JQ_Component)
public:
    // The parts of the bar, indexes into the menu objects and the new marks.
    enum class JQ_MenuObjects : std::int32_t {
        Title = 0,
        Achieve = 1,
        Smith = 2,
        Skill = 3,
        Friend = 4,
        Life = 5,
        Ziro = 6,
        Gold = 7,
        Shop = 8,
        Inventory = 9,
        StageTitle = 10,
        Suppression = 11,
        Back = 12,
        Option = 13,
        StagePrepareClose = 14,
        UserInformationClose = 15,
        FriendClose = 16,
        FriendInfoClose = 17,
        CharInfo = 18,
        DaliyKey = 19,
        ArenaKey = 20,
        RaidKey = 21,
        KayaKey = 22,
        CharInfoTitle = 23,
        Mail = 24,
        FamePoint = 25,
        Channel = 26,
        ExpBar = 27,
        TerritoryKey = 28,
        PlunderKey = 29,
        TitleBG = 30,
        BuffUI = 31,
        RealTimeRaidKey = 32,
        CostumeStone = 33,
        TitleOnly = 34,
        btt_ancient_ticket = 35,
        Count = 36,
    };

    // Amounts from here on are shown in thousands through the unit format.
    static constexpr std::int64_t m_lUnitFormMIN = 1'000'000;

    JQ_MenuStyle a_eMenuType() const { return m_eMenuType; }
    // Takes effect at the next ResetMenuStyle.
    void a_eMenuType(JQ_MenuStyle eMenuType) { m_eMenuType = eMenuType; }
    void ResetMenuStyle();

    virtual void ResetTopValue();
    // While held, the amounts keep what they show, so that a draw's show is first to
    // reveal its prize; letting go shows them afresh.
    void HoldTopValue(bool bHold);
    virtual Ref<engine::Object> GetActiveOBJ(JQ_MenuObjects eObject);
    virtual Ref<engine::Object> GetNewObject(JQ_MenuObjects eObject);
    void SetNewObject(JQ_MenuObjects eObject, bool bActive);
    void SetNewSkillMARK(bool bHasNEW, bool bNewAtOnce);
    void SwitchCurrSceneMark(JQ_CurrnetSceneMark eMark);
    // The current screen's own shortcut cannot be pressed.
    void SwitchShortCutButton(JQ_CurrnetSceneMark eMark);
    void ResetSceneType();
    void ResetTitleText();
    void ResetTitleText(const std::string& strTitleKey);
    void ResetCharInfo();
    void ResetChannelID(Shared<JQ_Session> vHOST);
    void ShowCostumeStone();
    void ShowFamePoint(bool bShow);
    void OnOpenShopFame();
    static std::int64_t TransformValue(std::int64_t lValue);
    void UpdateChargeTime(JQ_ResourceType eType, Ref<engine::Label> vAmountLabel,
                          Ref<engine::Label> vChargeLabel, Ref<engine::Object> vMenuObject);
    void UpdateKeysHoldings();
    void UpdateKeyHolding(JQ_KeyType eKey, Ref<engine::Object> vMenuObject);
    void OnOpenShopLife();
    void OnOpenShopZiro();
    void OnOpenShopUpgradeStone();
    void OnOpenMissionPopup();
    // The mail button: the current screen loads the mailbox and opens it.
    void OnOpenMail();
    void OnChangeChannel();
    Ref<engine::Object> GetMailTransform();
    Ref<engine::Object> a_vBuffUI() { return GetActiveOBJ(JQ_MenuObjects::BuffUI); }
    bool a_bPenaltyCheck() const { return m_bPenaltyCheck; }
    void a_bPenaltyCheck(bool bPenaltyCheck) { m_bPenaltyCheck = bPenaltyCheck; }

    // An amount: with thousands separators below m_lUnitFormMIN, in thousands through
    // "text_key_format_damge_unit" from there on.
    void ResetAmount(Ref<engine::Label> vLabel, std::int64_t lValue);
    // The amount and countdown of a regenerating resource. A charge time of the largest
    // date means none is stored: the countdown is left empty.
    void ResetChargeLabels(Ref<engine::Label> vAmountLabel, Ref<engine::Label> vChargeLabel,
                           std::int64_t lCurrent, int iCountMAX, int iChargeMinutes,
                           engine::DateTime dtCharge, engine::DateTime dtNow);

    // Another player's information and the real-time duel invitation.
    void a_vUserCtrl(Ref<JQ_CharacterCtrl> vUserCtrl) { m_vUserCtrl = std::move(vUserCtrl); }
    void SetCharacterDetialInfoClose(std::vector<Shared<Callback>> vDelegates);
    void CloseUserInfo();
    void SetUserAction(bool bActive);
    void UserInfoActionButtonEnable(bool bActive, JQ_DetailInfoUserActionType eType);
    void OnTryDuelRequest_PVE(Ref<JQ_StageCtrl> vStage);
    void OnTryDuelRequest_PVP(Ref<JQ_StageCtrl> vStage);
    void SendCS_RTDuel_Invite(std::int64_t lTargetID);
    void InsertRTDuel();
    void CancelRTDuelMessage();
    bool GetRTDuelMessage();
    const Ref<engine::Object>& a_vRTDuelMessageBox() const { return m_vRTDuelMessageBox; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    // The experience gauge and its percentage for one character's record.
    void ResetExpBar(const JQ_UnitBaseDB& vCharacter);
    // One frame of the wait for a duel answer.
    void UpdateRTDuelWaiting();

    Ref<JQ_CharacterCtrl> m_vUserCtrl;
    float m_fRTDuelWaitingTime = 0.0f;
    Ref<engine::Object> m_vRTDuelMessageBox;
    bool m_bPenaltyCheck = true;
    bool m_bHoldTopValue = false;
    std::vector<Ref<engine::Object>> m_vShortCutPositions;
    Ref<engine::Label> m_vSuppressionText;
    Ref<engine::Label> m_vFriendText;
    Ref<engine::Label> m_vGoldText;
    Ref<engine::Label> m_vFamePointText;
    Ref<engine::Label> m_vZiroText;
    Ref<engine::Label> m_vAPText;
    Ref<engine::Label> m_vCostumeStoneTEXT;
    Ref<engine::Label> m_vAncientTicketText;
    Ref<engine::Label> m_vAPChargeText;
    std::vector<Ref<engine::Label>> m_vKeyTexts;
    std::vector<Ref<engine::Label>> m_vKeyChargeTexts;
    Ref<engine::Localize> m_vTitle;
    Ref<engine::Localize> m_vOnlyTitle;
    Ref<engine::Object> m_vCharInfo;
    std::vector<Ref<engine::Object>> m_vCharIMG;
    Ref<engine::Label> m_vName;
    Ref<engine::Label> m_vLevel;
    Ref<engine::Label> m_vEXP;
    Ref<JQ_GaugeCtrl> m_vProgressBar;
    std::vector<Ref<engine::Object>> m_vMenuObjects;
    JQ_MenuStyle m_eMenuType = JQ_MenuStyle::None;
    std::vector<Ref<engine::Object>> m_vNewObjects;
    std::vector<Ref<engine::Object>> m_vCurrentSceneMark;
    std::vector<Ref<engine::TouchCollider>> m_vShortCutCollider;
    Ref<engine::Label> m_vUserLevelLabel;
    Ref<engine::Label> m_vUserNameLabel;
    std::vector<Ref<engine::Object>> m_vUserAction;
};
