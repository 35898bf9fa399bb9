#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_Difficulty.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Label;
class Panel;
class ScrollView;
class Sprite;
class TweenAlpha;
} // namespace engine

class JQ_GuildTerritoryMapData;
class JQ_GuildTerritoryOccupyDATA;
class JQ_HottimeCtrl;
class JQ_StageCtrl;
class JQ_StageData;

// The labels of the subjugation window, by index.
enum class JQ_SubjugatePrepareLabel : std::int32_t {
    Magnification = 0,
    GainRange = 1,
    MyRating = 2,
    RecommendRating = 3,
    OwnedRewardMin = 4,
    OwnedRewardMax = 5,
    Count = 6,
};

// One field of the subjugation window: the subjugate stages that share a name key, one
// per difficulty, with the field's title, lock, guild holder and boss marks.
class JQ_SubjugateMapItemCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_SubjugateMapItemCtrl, JQ_Component)
public:
    // The field's first stage; nothing when either is missing.
    void ResetDATA(Shared<JQ_StageData> vStageDATA, Shared<Callback> vSelectDelegate);
    // One more difficulty of the same field.
    void EntryDATA(Shared<JQ_StageData> vStageDATA);
    // The name key of the first stage's required stage while it is not cleared; else empty.
    std::string IsRequiredStageClear();
    void ResetTITLE(const std::string& strTitleKEY, const std::string& strRequiredTitleKey);
    // The title with the guild that holds the field, or that none does.
    void ResetTitleOccupy(const std::string& strTitleKEY, Shared<JQ_GuildTerritoryOccupyDATA> vOccupyDATA);
    void ResetBossMonsterAppearMark();
    // The row's touch: hands the row's object to the select callback.
    void OnClickStage();
    // The field's first stage of that difficulty; none without one.
    Shared<JQ_StageData> GetDifficultyByStageData(JQ_Difficulty eTYPE);
    bool GetSubjugateName(const std::string& strName);

    // The select mark's state; false without a mark.
    bool a_bSelect() const;
    void a_bSelect(bool bSelect);
    const std::vector<Shared<JQ_StageData>>& a_vStageDATA() const { return m_vStageDATA; }
    const std::string& a_strMapNameKey() const { return m_strMapNameKey; }

private:
    std::vector<Shared<JQ_StageData>> m_vStageDATA;
    Shared<Callback> m_vSelectDelegate;
    std::string m_strMapNameKey;
    Ref<engine::Object> m_vSelectMARK;
    Ref<engine::Object> m_vLockMark;
    Ref<engine::Label> m_vItemTITLE;
    // The guild mark and its frame.
    std::vector<Ref<engine::Sprite>> m_vSymbol;
    Ref<engine::Object> m_vOccupyOpen;
    Ref<engine::Object> m_vAppearMark;
};

// The subjugation window of the hub: the fields, a difficulty, the reward rate, the
// recommended and the player's rating, the stage's rewards, the guild that holds the
// field and the field boss marks; its start button enters the chosen stage.
class JQ_SubjugatePrepareCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SubjugatePrepareCtrl, JQ_SimpleComp)
public:
    enum class JQ_RewardType : std::int32_t { Gold = 0, EXP = 1, Count = 2 };

    static constexpr const char* m_strInfoKEY = "text_key_url_suppression_explanation_global";

    // Opens the window; vCloseDelegate runs when it closes.
    void ResetSubjugatePrepare(Shared<Callback> vCloseDelegate);
    // The territory answer; the rows themselves are read from the guild tables.
    void TerritoryOccupyGuildReponse(std::vector<Shared<JQ_GuildTerritoryMapData>> vDATAs);
    void OnItemSelect(Ref<engine::Object> vSelectITEM);
    void OnDifficultySelect(Ref<engine::Object> vSelectDifficulty);
    // Starts the chosen field and difficulty; also the tutorial's start.
    void OnStartSubjugate();
    void OnAPIComplete();
    // Closes the open required-stage box first, else the window.
    void CloseSuppressionPrepare();
    void ResetBossMonsterAppear();
    void NextNpcTalk();
    void OnClick_SubjugateInfo();

    void ResetITEMs();
    void InitScrollView();
    void ResetNpcTalk();
    void ResetNpcTalkLabel();
    void ResetEvent();
    void ResetDifficultyButton(JQ_Difficulty eFIND);
    void ResetDifficultySelect();
    void ResetContents();
    void ResetRecommended(Shared<JQ_StageData> vDATA);
    void RatingWarningTweenSTOP();
    void RatingWarningTweenPLAY();
    void ResetTerritoryOwnedRewardLabel(const std::vector<Shared<JQ_GuildTerritoryMapData>>& vMAPDATA);
    // True when the stage may be entered; else shows the required-stage box.
    bool IsRequiredStageClear(Shared<JQ_StageData> vSelectStageDATA);
    // None when the array is missing or too short.
    Ref<engine::Label> GetLabel(JQ_SubjugatePrepareLabel eLABEL);

    const engine::OrderedMap<std::string, Ref<JQ_SubjugateMapItemCtrl>>& a_dicITEMs() const
    {
        return m_dicITEMs;
    }
    const Ref<JQ_SubjugateMapItemCtrl>& a_vCurrentSelectITEM() const { return m_vCurrentSelectITEM; }
    JQ_Difficulty a_eCurrentDifficulty() const { return m_eCurrentDifficulty; }
    const Ref<engine::Object>& a_vRequestMsgUI() const { return m_vRequestMsgUI; }

protected:
    void OnCreate() override;

private:
    Ref<engine::Object> m_vRequestMsgUI;
    engine::OrderedMap<std::string, Ref<JQ_SubjugateMapItemCtrl>> m_dicITEMs;
    Shared<Callback> m_vCloseDelegate;
    int m_iCurrentNpcTalkIndex = 0;
    Ref<engine::Object> m_vSelectDifficulty;
    JQ_Difficulty m_eCurrentDifficulty = JQ_Difficulty::easy;
    Ref<JQ_SubjugateMapItemCtrl> m_vCurrentSelectITEM;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::Grid> m_vGrid;
    Ref<engine::ScrollView> m_vView;
    Ref<engine::Label> m_vNpcTalkLabel;
    std::vector<std::string> m_vNpcTalks;
    Ref<engine::Object> m_vNpcTalkCursor;
    std::vector<Ref<engine::Object>> m_vDifficultyOpens;
    std::vector<Ref<engine::Object>> m_vDifficultyLocks;
    std::vector<Ref<engine::Label>> m_vLabels;
    Ref<JQ_StageCtrl> m_vStageCtrl;
    Ref<engine::TweenAlpha> m_vRatingWarningTween;
    std::vector<Ref<engine::Label>> m_vRewardLabel;
    Ref<JQ_HottimeCtrl> m_vHottimeCtrl;
    std::vector<Ref<engine::Object>> m_vTerritoryOccupyState;
    // [0] the selected difficulty button, [1] the others.
    std::vector<glm::vec4> m_vColor;
    std::vector<Ref<engine::Object>> m_vAppearMarks;
};
