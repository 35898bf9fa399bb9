#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_AncientForce;
class JQ_ArenaRankITEMINFO;
class JQ_ArenaRankListItemCtrl;
class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;
class JQ_StageCtrl;
enum class JQ_ClassType : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;

// The arena window of the hub: the character's standing, the weekly reward it is on
// course for, one fight's rewards, the fee mode, the two rank lists, and the road from
// a start button through the match search and the payment to the arena stage.
class JQ_ArenaPrepareCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ArenaPrepareCtrl, JQ_Component)
public:
    enum class JQ_RankTabKind : std::uint8_t { League = 0, All = 1, Count = 2 };
    enum class JQ_ArenaPrepareLabels : std::uint8_t {
        TierName = 0,
        TotalBattlePointValue = 1,
        RecordValue = 2,
        ConsecutiveValue = 3,
        RewardRemainTime = 4,
        NpcTalk = 5,
        BattleRate = 6,
        Rank = 7,
        RewardValue = 8,
        FixedRewardArenaPoint = 9,
        FixedRewardFamePoint = 10,
        FixedRewardPotion = 11,
        PremiumZiroCost = 12,
        Cost = 13,
        Fame = 14,
        Count = 15,
    };
    enum class JQ_ArenaRewardIcon : std::uint8_t { BattlePoint = 0, FamePoint = 1, Potion = 2, Count = 3 };

    static constexpr const char* m_strInfoKEY = "text_key_url_arena_explanation_global";
    static constexpr const char* m_strRankItemUI = "Prefabs/UI/Common/ui_item_arena_rank";
    static constexpr const char* m_strRewardPopupUI = "Prefabs/UI/Common/popup_arena_reward";

    JQ_ArenaPrepareCtrl();

    // ---- The screen ----
    // Resets and shows the popup for the main character; vDelegate runs when it closes.
    void InitRequestArenaDATA(Ref<JQ_CharacterCtrl> vMainChar, Shared<Callback> vDelegate);
    // Closes a pending box or popup first, else the screen.
    void OnClose();
    // Redraws the whole information panel.
    void ResetArenaPrepare();
    Ref<engine::Label> GetLabel(JQ_ArenaPrepareLabels eLabel) const;
    // The entry is paid with odin: no key left, or the premium battle chosen.
    bool UseZiro() const;
    void ResetPriceCheck();
    void ResetFixedRewardData();
    void ResetWeeklyReward();
    void OnClickPremiumBattle();
    void AcceptPremiumBattle(bool bAccept);
    void NextNpcTalk();
    void OnClick_ArenaInfo();
    void OnWeeklyRewarLook();
    void OnStartMelee(Ref<JQ_StageCtrl> vStageCTRL, int iStageID);
    void Refresh() {}
    void EntryLeagueRanking() {}
    void EntryAllRankingList() {}

    // ---- The rank lists ----
    engine::Routine SetRankList(std::vector<Shared<JQ_ArenaRankITEMINFO>> vLeagueRank,
                                std::vector<Shared<JQ_ArenaRankITEMINFO>> vAllRank, float fRankRefreshTime);
    void SetINFO(std::int64_t lAccNo, std::int64_t lCharNo, std::int64_t lExp, JQ_ClassType eClassType);
    // Shows a ranked player's character from its power information.
    void ShowDetailInfo(std::vector<Shared<JQ_GearItem>> vGEARs,
                        std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                        std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                        std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                        JQ_GearSetType eGearSet, JQ_ClassType eClassType, std::string strGuildName,
                        int iGuildSymbolID);
    void OnLeagueRankTab();
    void OnAllRankTab();
    void SelectRankTab(JQ_RankTabKind eKind);
    void EntryItem();
    void UpdateEntryItem(const Shared<JQ_ArenaRankITEMINFO>& vInfo);
    void ClearItem();
    void UpdateRankingRefreshTime();

    // ---- Matchmaking and entry ----
    void OnStartUseKEY();
    void OnStartUseZiro();
    void CancelArenaMatch();
    // The fee check was accepted: the search shows.
    void RequestArenaMatch();
    // Back to idle: the start button of the fee mode shows again.
    void ResetArenaMatchingUI();
    void Arena_1vs1_waiting_result(std::int64_t lTargetNo, int iArenaSerialNo);
    void Arena_1vs1_bot_result(std::int64_t lTargetNo, int iArenaSerialNo, std::string strNickName,
                               std::int64_t lExp, JQ_GearSetType eGearSet, JQ_ClassType eClassType,
                               std::string strGuildName, int iGuildSymbolID,
                               std::vector<Shared<JQ_GearItem>> vITEMs,
                               std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                               std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                               std::vector<Shared<JQ_AncientForce>> vANCIENT);
    // Pays the entry once a match is made; run it on the account controller, as the
    // hub does, so that it also runs while the screen is hidden.
    engine::Routine ArenaPayment();
    void StartArenaPayment();
    // The payment was accepted: the arena stage loads.
    void ArenaStart();
    void UpdateWaitingQueue();
    // A search runs: a countdown, a live-player request or a bot call is out.
    bool IsSearching() const;

    // ---- Tutorial hooks ----
    void IsTutorial(bool bTutorial) { m_isTutorial = bTutorial; }
    bool IsTutorial() const { return m_isTutorial; }
    void a_vTutorialEnd(Shared<Callback> vCallback) { m_vTutorialEnd = std::move(vCallback); }
    void a_fRankingRefreshTime(float fTime) { m_fRankingRefreshTime = fTime; }

    // ---- Read by tests and journeys ----
    float a_fMatchWatingTime() const { return m_fMatchWatingTime; }
    float a_fRankingRefreshTime() const { return m_fRankingRefreshTime; }
    std::uint8_t a_btFeeType() const { return m_btFeeType; }
    JQ_RankTabKind a_eRankTabKind() const { return m_eRankTabKind; }
    const std::vector<Ref<JQ_ArenaRankListItemCtrl>>& a_vRankingITEMs() const { return m_vRankingITEMs; }
    const std::vector<Shared<JQ_ArenaRankITEMINFO>>& a_vRanks(JQ_RankTabKind eKind) const;
    const Ref<engine::Object>& a_vRequestMsgUI() const { return m_vRequestMsgUI; }
    int a_iCurrentNpcTalkIndex() const { return m_iCurrentNpcTalkIndex; }

protected:
    void OnFrame() override;
    // Hidden while a search runs unmatched: the search is given up.
    void OnDisable() override;

private:
    Shared<JQ_CharacterDB> MainCharDB() const;
    // The required stage of the arena is cleared; else shows the box (timed or kept).
    bool CheckRequiredStage(bool bTimedBox);
    void SendPvP(std::int64_t lTargetNo, int iArenaSerialNo);
    // Nobody to fight: the box whose button returns to idle (at once when hidden).
    void ShowMismatch();
    void StartFeeCheck(std::uint8_t btFeeType);
    void ResetRewardValue();
    // Runs the payment on the account controller; the countdown stops.
    void StartPaymentOnAccount();
    // The search is given up with the server when the screen goes away unmatched.
    void CancelHiddenSearch();

    float m_fMatchWatingTime = -1.0f;
    // Between an accepted fee check and idle or the stage load.
    bool m_bSearching = false;
    float m_fRankingRefreshTime = 0.0f;
    std::uint8_t m_btFeeType = 1;
    bool m_isTutorial = false;
    Shared<Callback> m_vTutorialEnd;
    Ref<JQ_CharacterCtrl> m_vMainchar;
    std::vector<Shared<Callback>> m_vCloseDelegates;
    int m_iCurrentNpcTalkIndex = 0;
    JQ_RankTabKind m_eRankTabKind = JQ_RankTabKind::Count;
    std::vector<Ref<JQ_ArenaRankListItemCtrl>> m_vRankingITEMs;
    std::array<std::vector<Shared<JQ_ArenaRankITEMINFO>>, 2> m_vRanks;
    Ref<engine::Object> m_vRequestMsgUI;
    int m_iMapID = 0;
    Ref<JQ_StageCtrl> m_vStageCtrl;
    std::vector<std::string> m_vNpcTalks;
    std::vector<Ref<engine::Label>> m_vLabels;
    Ref<engine::Object> m_vNpcTalkNextCursor;
    std::vector<Ref<engine::Object>> m_vTabs;
    std::vector<Ref<engine::Object>> m_vRewardTypeIcons;
    Ref<engine::Object> m_vArenaRankListParentTransform;
    Ref<engine::Panel> m_vArenaRankPanel;
    Ref<engine::ScrollView> m_vArenaRankView;
    Ref<engine::Grid> m_vArenaRankGrid;
    // Shown over the rank list while the chosen tab has nobody in it.
    Ref<engine::Object> m_vArenaRankEmptyNote;
    std::vector<Ref<engine::Sprite>> m_vFixedRewardIcons;
    Ref<engine::Sprite> m_vWeeklyRewardGauge;
    Ref<engine::Object> m_vWeeklyRewardEffect;
    Ref<engine::TouchCollider> m_vWeeklyRewardCollider;
    std::vector<Ref<engine::Object>> m_vTierIcons;
    std::vector<Ref<engine::Object>> m_vButtons;
    Ref<engine::Label> m_vStartZiroPrice;
    Ref<engine::Object> m_vMatchWait;
    Ref<engine::Label> m_vRankingRefreshTimeLabel;
    Ref<engine::Object> m_vPremiumBattleCheck;
    std::vector<std::string> m_vTierNameKEYs;
};
