#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Components.h"
#include "game/hud/JQ_SendResourceType.h"
#include "game/hud/eTimePerStar.h"

namespace engine {
class Label;
class Localize;
class Slider;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_BattleFieldTeamGaugeCtrl;
class JQ_BattlefieldPlayerListCtrl;
class JQ_CharacterCtrl;
class JQ_ChatPreViewCtrl;
class JQ_CoreLevelData;
class JQ_CutsceneCtrl;
class JQ_GaugeCtrl;
class JQ_IndexCtrl;
class JQ_ItemBase;
class JQ_KickVoteCtrl;
class JQ_PlayUI;
class JQ_PotionCtrl;
class JQ_RealTimeGaugeCtrl;
class JQ_Session;
class JQ_StageCtrl;
class JQ_StageData;
class JQ_SubjugatePlayerListCtrl;
class JQ_TimerCtrl;
class JQ_UnitBase;
class CS_KICKVOTESTART_ACK;

enum class JQ_AutoPlayType : std::uint8_t;
enum class JQ_NotifyType : std::uint8_t;

// The heads-up panel of every stage: the main character's gauges, the play clock with
// its star bands, the gains and their periodic save, the party, boss, raid, kick-vote
// and plunder displays, and the stage's controls. The play scene makes it once per stage
// and drives its clock.
class JQ_GamePanelCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_GamePanelCtrl, JQ_Component)
public:
    enum class JQ_PlunderLabel : std::uint8_t {
        guild_plunder_point = 0,
        guild_plunder_rank = 1,
        my_key_point = 2,
        plunder_guild_name = 3,
        plunder_buff = 4,
        guild_core_enable = 5,
        guild_core_disable = 6,
        guild_core_alive_point_time = 7,
        count = 8,
    };
    enum class JQ_PlunderSprite : std::uint8_t { plunder_point_board = 0, plunder_guild_core = 1, count = 2 };
    enum class JQ_GainType : std::uint8_t { Gold = 0, Item = 1 };
    enum class JQ_AutoUsePotion : std::uint8_t { Use = 0, NotUse = 1 };
    enum class JQ_PlayerlistType : std::uint8_t { Subjugate = 0, Battlefield = 1 };

    // ---- Clock (the play scene drives these) ----
    virtual void UpdateTimer();
    virtual void PauseTimer(bool bPause);
    // Mission stages show the star band's count-down, all others the elapsed time.
    virtual void ShowTimer(bool bShow);
    // The stage starts: the clock restarts from zero and runs.
    virtual void ResetTimer();
    // Every frame while the stage runs.
    virtual void UpdateUI();
    void ResetTimePerStar();

    // ---- Set-up, in the order the play scene calls it ----
    void InitStageResult(Shared<JQ_StageData> vStageData);
    void InitPlayerListButton(JQ_StageType eType);
    void InitStageInfo(Shared<JQ_StageData> vData);
    void InitAutoPlayButton(JQ_StageType eType, bool bShow);
    void InitFixLocationButton(JQ_StageType eStageType);
    void InitPauseButton(JQ_StageType eType);
    void InitAutoSetting(bool bShow);
    void InitChannelDisplay(JQ_StageType eStageType);
    void InitArenaSetting(Shared<JQ_CoreLevelData> vRating);

    // ---- Controls ----
    void OnSwitchAutoPlay(JQ_AutoPlayType eType);
    void SetStageAutoHuntCheck(bool bShow);
    void SetConsecutivelyCheck();
    void CancelConseutively();
    void OffConsecutively();
    void OnSwitchFixLocation(Ref<engine::Object> vSelf, Ref<engine::Object> vTarget);
    void CancelFixLocation();
    void OpenPopupPause();
    void PopupGamePause();
    void OnClickArenaBackButton();
    void OnExitArenaScene();
    void OnChangeChannel();
    // Loads the stage of that map through the panel's stage control (called by name).
    void DoChangeChannel(int iMapID);
    void ClickChatIcon();
    // The server reported a potion taken by the main unit.
    void UsingPotionResponse();

    // ---- Gains and their save ----
    // The panel's reaction to gold gained; bGet also plays the gain tween.
    virtual void AddGold(bool bGet);
    // A drop was added to the main unit's record.
    virtual void AddItem();
    void ShowGainResourceLabel(bool bActive);
    void ShowGainResourceLabel(int iIndex, bool bActive);
    void OnGainRewardTween(JQ_GainType eType);
    void UpdateHPValue(Ref<JQ_PlayUI> vUI);
    void UpdateExpValue(Ref<JQ_PlayUI> vUI);
    void SaveResourceTimer();
    // One save attempt: every pending request again, then a new one of that kind.
    void SendPacket_Reward(JQ_SendResourceType eType, std::uint8_t btEnd);
    void SendPacket_Resource(Shared<JQ_Session> vHost, std::int64_t lGold, std::int64_t lExp,
                             std::uint8_t btEnd, int iIndex, int nStageID);
    void SendPacket_Item(Shared<JQ_Session> vHost, Shared<JQ_ItemBase> vItemList);
    // The stage experience and gold the server holds as saved.
    void SetSavedResource(std::int64_t lExp, std::int64_t lGold);
    // Gains of the stage not yet confirmed by the server.
    std::int64_t GetNotSavedGold();
    std::int64_t GetNotSavedExp();

    // ---- Party and bots ----
    void ResetPartyMemberDATA(Ref<JQ_CharacterCtrl> vCHAR, bool isBot);
    void SetPartyMemberUnitID(std::int64_t lUnitID);
    void ReCalcHPGauge(Ref<JQ_CharacterCtrl> vCHAR);
    // Shows the character in bot slot iIndex.
    void ResetBotUI(Ref<JQ_CharacterCtrl> vBOT, int iIndex);
    void ResetCharIcon(int iIndex);
    void ResetBotIcon(int iSelect, int iIndex);
    void ResetBotName(int iSelect, const std::string& strName);
    void SetActiveBotInfo(int iIndex, bool bActive);
    void BotRivivalUI();
    void OnClickBotResurrection(Ref<JQ_IndexCtrl> vCtrl);
    bool NeedZiroCheck(int iSelect);
    // The bot-revival call succeeded.
    void RivivalBotHP();

    // ---- Bosses ----
    void ResetUnitGaugeHP(Ref<JQ_UnitBase> vUnit, const std::string& strNameKEY, int iIndex);
    void ResetUnitGauge(bool bActive);
    void ResetRealtimeGauge(Ref<JQ_CharacterCtrl> vChar);
    void ResetRealTimeRaidGauge(int iUnitID);
    void MoveToBoss(int iIndex);
    void OnMoveToBoss0();
    void OnMoveToBoss1();
    void OnMoveToBoss2();
    void OnMoveToBoss3();
    void OnMoveToBoss4();
    void SetTargetPosition();

    // ---- Damage board and points ----
    void UpdateDamageUI(std::int64_t lDamge, std::int64_t lSerialNo);
    // Each member's whole percent of the party's damage, adding up to 100 once anybody
    // has struck: the remainders go to the largest first, the earlier member on a tie.
    static std::array<int, 3> WholeShares(const std::array<std::int64_t, 3>& vDamage);
    void ShowDamageLabel(bool bActive);
    void ShowDamageSlider(bool bActive);
    void ShowPlayerPointLabel(bool bActive);
    void UpdateTerritoryPlayerPoint();

    // ---- Kick vote ----
    void StartKickVote(Shared<CS_KICKVOTESTART_ACK> vMSG);
    void KickFailMessage(std::int64_t lTarget);

    // ---- Plunder and guild ----
    void ResetPlunderScoreboard(int iGuildRank, int iGuildPoint);
    void ResetCoreTimer(int iSecond);
    // Refreshes the plunder shortcut after a territory state change.
    void UpdatePlunderShortCut();
    // Switches the mark that a guildmate asks for plunder help.
    void OnPlunderOutlune(bool bActive);
    void ResetReinforceChest(int iIndex, bool bActive);
    void OnClickReinforceChest();

    // ---- Player lists ----
    // A player joined, quit or changed (lUnitID is the user id).
    void Notify(JQ_NotifyType eTYPE, std::int64_t lUnitID);
    void OnOpenBattleFieldPlayerList();
    void OnOpenSubjugatePlayerList(Ref<engine::TouchCollider> vBackCollider);

    // ---- Properties ----
    const Ref<JQ_GaugeCtrl>& a_vCharEXP() const { return m_vCharEXP; }
    const Ref<JQ_GaugeCtrl>& a_vCharHP() const { return m_vCharHP; }
    const Ref<engine::Label>& a_vCharLevel() const { return m_vCharLevel; }
    const Ref<JQ_BattlefieldPlayerListCtrl>& a_vBattlefieldPlayerListCtrl() const
    {
        return m_vBattlefieldPlayerListCtrl;
    }
    const Ref<JQ_CutsceneCtrl>& a_vCutsceneCtrl() const { return m_vCutsceneCtrl; }
    const Ref<JQ_ChatPreViewCtrl>& a_vChatPreView() const { return m_vChatPreView; }
    const Ref<JQ_BattleFieldTeamGaugeCtrl>& a_vBattleFieldTeamGaugeCtrl() const
    {
        return m_vBattleFieldTeamGaugeCtrl;
    }
    // The kick-vote popup; none while it is not there.
    const Ref<JQ_KickVoteCtrl>& a_vKickVoteCtrl() const { return m_vKickVoteCtrl; }
    const Ref<engine::Object>& a_vKickFailMessage() const { return m_vKickFailMessage; }
    const Ref<engine::Object>& a_vBuffUI() const { return m_vBuffUI; }
    const Ref<JQ_PotionCtrl>& a_vPotionCtrl() const { return m_vPotionCtrl; }
    const std::vector<std::int64_t>& a_vPartyMemberNo() const { return m_vPartyMemberNo; }
    // The save requests the server has not answered yet, by request index.
    engine::OrderedMap<int, JQ_SendResourceType>& a_dicSavePacket() { return m_vDicSaveResource; }
    JQ_StageType a_vStageType() const { return m_eStageType; }
    const Shared<JQ_ItemBase>& a_vStageItem() const { return m_vStageItem; }
    void a_vStageItem(Shared<JQ_ItemBase> vItem) { m_vStageItem = std::move(vItem); }
    // Seconds played in the stage.
    float a_fTimer() const { return m_fTimer; }
    int a_iRaidBossHP() const { return m_iRaidBossHP; }
    void a_iRaidBossHP(int iHP) { m_iRaidBossHP = iHP; }
    const std::array<float, 3>& a_fRaidContribution() const { return m_fRaidContribution; }
    int a_iResourceREQIndex() const { return m_iResourceREQIndex; }
    void a_iResourceREQIndex(int iIndex) { m_iResourceREQIndex = iIndex; }
    int a_iRechargePotionCount() const { return m_iRechargePotionCount; }
    void a_iRechargePotionCount(int iCount) { m_iRechargePotionCount = iCount; }
    const std::string& a_strBossNameKey() const { return m_strBossNameKey; }
    std::int64_t a_lSavedExp() const { return m_lSavedExp; }
    std::int64_t a_lSavedGold() const { return m_lSavedGold; }
    bool a_IsFixedLocation() const;
    Ref<engine::Label> a_vPlunderBuff() const;
    Ref<engine::Object> GetTimePerStar(eTimePerStar eType) const;
    Ref<engine::Sprite> GetPlunderSprite(JQ_PlunderSprite eType) const;
    Ref<engine::Label> GetPlunderLabel(JQ_PlunderLabel eType) const;

protected:
    // The adventure-point counter of subjugation fields.
    void OnFrame() override;

private:
    // Sends every item of stage list 0 that has not been numbered yet.
    void SendNewItems(const Shared<JQ_Session>& vHost);
    void ResendPending(const Shared<JQ_Session>& vHost, std::uint8_t btEnd);
    void UpdateAdventurePoint();
    // Shows or hides a party member's slot and its row of the damage board.
    void ShowPartyMember(std::int64_t lUnitID, bool bShow);

    Ref<JQ_GaugeCtrl> m_vCharEXP;
    Ref<JQ_GaugeCtrl> m_vCharHP;
    Ref<engine::Label> m_vCharHPValue;
    Ref<engine::Label> m_vCharEXPValue;
    Ref<JQ_RealTimeGaugeCtrl> m_vRealTimeGaugeCtrl;
    std::vector<Ref<engine::Object>> m_vBackButtonObj;
    Ref<engine::Label> m_vCharLevel;
    std::vector<Ref<JQ_GaugeCtrl>> m_vUnitGaugeHPs;
    std::vector<Ref<engine::Object>> m_vMoveToBossBTNs;
    Ref<engine::Label> m_vTimer;
    Ref<engine::Label> m_vSingleTimer;
    std::vector<Ref<engine::Object>> m_vCharacterIcons;
    std::vector<Ref<engine::Object>> m_vAutoPlay;
    std::vector<Ref<engine::Object>> m_vPlayerListButtons;
    Ref<JQ_BattlefieldPlayerListCtrl> m_vBattlefieldPlayerListCtrl;
    Ref<JQ_SubjugatePlayerListCtrl> m_vSubjugatePlayerListCtrl;
    Ref<JQ_CutsceneCtrl> m_vCutsceneCtrl;
    std::vector<Ref<engine::Object>> m_vTPS;
    std::vector<Ref<engine::Object>> m_vTightenEFFECTs;
    std::vector<glm::vec4> m_vTimeLeftColor;
    Ref<JQ_TimerCtrl> m_vTimeLeftTimeCtrl;
    Ref<engine::Object> m_vPauseButton;
    Ref<engine::Object> m_vArenaExitButton;
    std::vector<Ref<engine::Object>> m_vBotInfo;
    std::vector<Ref<JQ_GaugeCtrl>> m_vBotHP;
    std::vector<Ref<engine::Label>> m_vBotName;
    std::vector<Ref<engine::Sprite>> m_vBotIcon;
    std::vector<Ref<engine::Label>> m_vBotHPValue;
    Ref<engine::Object> m_vRaidHostObject;
    Ref<engine::Label> m_vPlayerPointLabel;
    std::vector<Ref<engine::Label>> m_vDamageBarCharName;
    std::vector<Ref<engine::Label>> m_vDamageCalcLabel;
    std::vector<Ref<engine::Label>> m_vDamageCalcPercentLabel;
    std::vector<Ref<engine::Label>> m_vDamageCalcTitleLabel;
    std::vector<Ref<engine::Slider>> m_vDamageSlider;
    std::vector<Ref<engine::Object>> m_vBotRivivalButton;
    std::vector<Ref<engine::Object>> m_vConsecutivelyState;
    std::vector<Ref<engine::Object>> m_vGainResource;
    std::vector<Ref<engine::Label>> m_vCurrentGainItemLabel;
    Ref<engine::Object> m_vBotGradeObject;
    Ref<engine::Label> m_vArenaBotGrade;
    Ref<engine::Localize> m_vArenaMatchingState;
    Ref<JQ_ChatPreViewCtrl> m_vChatPreView;
    std::vector<Ref<engine::Object>> m_vBuffIcon;
    Ref<JQ_BattleFieldTeamGaugeCtrl> m_vBattleFieldTeamGaugeCtrl;
    Ref<JQ_KickVoteCtrl> m_vKickVoteCtrl;
    Ref<engine::Object> m_vKickFailMessage;
    std::vector<Ref<engine::Object>> m_vFixLocations;
    Ref<engine::Label> m_vWorldLocalLabel;
    Ref<engine::Object> m_vWorldLocalDisplay;
    Ref<JQ_StageCtrl> m_vWorldLocal;
    Ref<engine::Object> m_vBuffUI;
    std::vector<Ref<engine::Sprite>> m_vPlunderSprite;
    std::vector<Ref<engine::Label>> m_vPlunderLabel;
    std::vector<Ref<engine::Object>> m_vReinforceChest;
    Ref<engine::Object> m_vRealTimeGauge;
    std::vector<Ref<engine::Object>> m_vRealTimeRaidGaugeIcons;
    std::vector<Ref<engine::Sprite>> m_vRealTimeRaidGauges;
    std::vector<glm::vec4> m_vRealTimeRaideIconColors;
    Ref<JQ_PotionCtrl> m_vPotionCtrl;
    Ref<engine::Object> m_vAdPointObj;
    Ref<engine::Label> m_vAdPointAmountLabel;
    Ref<engine::Label> m_vAdPointChargeTimeLabel;

    std::vector<std::int64_t> m_vPartyMemberNo;
    engine::OrderedMap<int, JQ_SendResourceType> m_vDicSaveResource;
    std::int64_t m_lSavedExp = 0;
    std::int64_t m_lSavedGold = 0;
    Shared<JQ_StageData> m_vStageData;
    JQ_StageResult m_eCurrentResult = JQ_StageResult::None;
    JQ_StageType m_eStageType = JQ_StageType::count;
    Ref<engine::Object> m_vPopupChatUI;
    Shared<JQ_ItemBase> m_vStageItem;
    std::int64_t m_lGainGold = -1;
    std::int64_t m_lCompareGold = 0;
    float m_fTimer = 0.0f;
    bool m_bPause = true;
    int m_iCurrentSelectBot = 0;
    static constexpr int m_iNeedRivivalZiro = 100;
    int m_iRaidBossHP = 0;
    std::array<float, 3> m_fRaidContribution{};
    // Each member's damage as last reported, by its place on the board.
    std::array<std::int64_t, 3> m_lRaidDamage{};
    int m_iResourceREQIndex = 0;
    float m_fSaveTime = 0.0f;
    static constexpr int m_iUseMoveToBossBTN = 100;
    static constexpr int m_iNoUnitGaugeHP = 254;
    float m_fRechargePotionTime = 0.0f;
    int m_iRechargePotionCount = -1;
    float m_fPotionCoolTime = 1.0f;
    std::string m_strBossNameKey;
    float m_fTimeLeft = 0.0f;
    static constexpr float m_fTightenTime = 15.0f;
};
