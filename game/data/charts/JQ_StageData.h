/*
 * Declares the record that describes a stage and the getters through which the rest of the game
 * reads it. A stage is built in steps: Load copies the row's columns, ArrangeData turns four of
 * the ids into links, and the Entry methods attach bots and battlefield rules. Until those steps
 * have run, the getters return the defaults set at the members. The text and list getters return
 * references into the stage, so they stay valid only while the stage lives.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_Difficulty.h"
#include "game/data/charts/JQ_StageCamType.h"
#include "game/data/charts/JQ_StageType.h"

// Naming the underlying type lets CalcResult return the enum by value without including its
// definition here; the type must match the one in the full definition.
enum class JQ_StageResult : std::uint8_t;

// Declared only by name, since the class holds these through Shared and Ref; code that uses their
// members must include their headers.
class JQ_BattleFieldData;
class JQ_ItemGroupData;
class JQ_StageBotData;

// One playable stage of any mode: its scene and table file, start, costs and rewards,
// camera, potions and revivals, neighbours and the time limits that grade a clear.
class JQ_StageData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;
    // Links the drop group and the required, previous and next stages; a missing row
    // leaves its link none.
    virtual void ArrangeData();
    // The grade of a clear in lTime whole seconds: the first limit the time is strictly
    // below, NotBad when it is below none.
    virtual JQ_StageResult CalcResult(std::int64_t lTime) const;

    // Appends a bot placed in the stage; none is ignored.
    void EntryBotData(const Shared<JQ_StageBotData>& vData);
    // Sets the stage's battlefield rules; none is ignored, a later row replaces.
    void EntryBattleFieldData(const Shared<JQ_BattleFieldData>& vData);

    const std::string& a_strScenePath() const { return m_strScenePath; }
    const std::string& a_strChartPath() const { return m_strChartPath; }
    const std::string& a_strNameKey() const { return m_strNameKey; }
    const std::string& a_strStageImageNameKey() const { return m_strStageImageNameKey; }
    // Upper bounds in seconds, indexed by the grade they earn; see CalcResult for how they are
    // compared.
    const std::array<float, 3>& a_vTimeLimit() const { return m_vTimeLimit; }
    bool a_bUseNET() const { return m_bUseNET; }
    std::int64_t a_lGoldinfo() const { return m_lGoldinfo; }
    std::int64_t a_lEXPinfo() const { return m_lEXPinfo; }
    std::int64_t a_lGold() const { return m_lGold; }
    std::int64_t a_lEXP() const { return m_lEXP; }
    std::int64_t a_lUseAdventurePoint() const { return m_lUseAdventurePoint; }
    float a_fRevivalRemainSec() const { return m_fRevivalRemainSec; }
    int a_iRevivalCost() const { return m_iRevivalCost; }
    int a_iSpawnAnimID() const { return m_iSpawnAnimID; }
    int a_iSpawnBlend() const { return m_iSpawnBlend; }
    int a_iCamCenterUNIT() const { return m_iCamCenterUNIT; }
    // The raw id from the row, readable right after Load; a_vDropGroup gives the row itself, but
    // only after ArrangeData.
    int a_iDropGroupID() const { return m_iDropGroupID; }
    int a_iDropMAX() const { return m_iDropMAX; }
    int a_iDropGradeMIN() const { return m_iDropGradeMIN; }
    int a_iDropGradeMAX() const { return m_iDropGradeMAX; }
    int a_iGambleGroup() const { return m_iGambleGroup; }
    int a_iAddRewardID() const { return m_iAddRewardID; }
    // These three ids are kept even when no such stage exists, so a nonzero id does not prove that
    // the matching link is set.
    int a_iRequiredID() const { return m_iRequiredID; }
    int a_iPrevID() const { return m_iPrevID; }
    int a_iNextID() const { return m_iNextID; }
    int a_iLevelREV() const { return m_iLevelREV; }
    int a_iChapter() const { return m_iChapter; }
    int a_iMission() const { return m_iMission; }
    int a_iCoreLevel() const { return m_iCoreLevel; }
    float a_fRewardRate() const { return m_fRewardRate; }
    float a_fCenterDIR() const { return m_fCenterDIR; }
    float a_fCamPitch() const { return m_fCamPitch; }
    float a_fCamDIR() const { return m_fCamDIR; }
    std::uint8_t a_btServiceablePotion() const { return m_btServiceablePotion; }
    float a_fRechargePotionTime() const { return m_fRechargePotionTime; }
    std::uint8_t a_btRevivalLimitCount() const { return m_btRevivalLimitCount; }
    int a_iNpcCount() const { return m_iNpcCount; }
    const std::string& a_strNPCTalkKey() const { return m_strNPCTalkKey; }
    const std::string& a_strNPCSprite() const { return m_strNPCSprite; }
    const std::string& a_strTabIcon() const { return m_strTabIcon; }
    int a_iMsgNPCSprite() const { return m_iMsgNPCSprite; }
    const std::string& a_strMsgText() const { return m_strMsgText; }
    const std::string& a_strGainMaxGrade() const { return m_strGainMaxGrade; }
    // Always four spawn row ids, 0 where the sheet has none.
    const std::vector<int>& a_vBossID() const { return m_vBossID; }
    JQ_Difficulty a_eDifficulty() const { return m_eDifficulty; }
    JQ_StageType a_eType() const { return m_eType; }
    JQ_StageCamType a_eCamType() const { return m_eCamType; }
    // Each of these four locks its link when called and may return none, so check the result and
    // hold it while using the row.
    Shared<JQ_ItemGroupData> a_vDropGroup() const;
    Shared<JQ_StageData> a_vRequired() const;
    Shared<JQ_StageData> a_vPrev() const;
    Shared<JQ_StageData> a_vNext() const;
    glm::vec3 a_vStartPOS() const { return m_vStartPOS; }
    glm::vec3 a_vStartROT() const { return m_vStartROT; }
    // Empty when no bot is placed in the stage.
    const std::vector<Shared<JQ_StageBotData>>& a_vStageBotData() const { return m_vStageBotData; }
    // None until EntryBattleFieldData is given a row.
    const Shared<JQ_BattleFieldData>& a_vStageBattleFieldData() const { return m_vStageBattleFieldData; }

private:
    std::string m_strScenePath;
    std::string m_strChartPath;
    std::string m_strNameKey;
    std::string m_strStageImageNameKey;
    // Zero-filled at the start, so a stage whose limits were never read grades any time of zero or
    // more as NotBad.
    std::array<float, 3> m_vTimeLimit{};
    bool m_bUseNET = false;
    std::int64_t m_lGoldinfo = 0;
    std::int64_t m_lEXPinfo = 0;
    std::int64_t m_lGold = 0;
    std::int64_t m_lEXP = 0;
    std::int64_t m_lUseAdventurePoint = 0;
    float m_fRevivalRemainSec = 0.0f;
    int m_iRevivalCost = 0;
    // This default survives a row without the iSpawnAnim column, because Load passes it back as
    // the fallback.
    int m_iSpawnAnimID = 100;
    int m_iSpawnBlend = 0;
    int m_iCamCenterUNIT = 0;
    int m_iDropGroupID = 0;
    int m_iDropMAX = 0;
    int m_iDropGradeMIN = 0;
    int m_iDropGradeMAX = 0;
    int m_iGambleGroup = 0;
    int m_iAddRewardID = 0;
    int m_iRequiredID = 0;
    int m_iPrevID = 0;
    int m_iNextID = 0;
    int m_iLevelREV = 0;
    int m_iChapter = 0;
    int m_iMission = 0;
    // Starts at 1, not 0, and a row without the column keeps it; the same holds for the reward
    // rate below.
    int m_iCoreLevel = 1;
    float m_fRewardRate = 1.0f;
    float m_fCenterDIR = 0.0f;
    float m_fCamPitch = 0.0f;
    float m_fCamDIR = 0.0f;
    std::uint8_t m_btServiceablePotion = 0;
    float m_fRechargePotionTime = 0.0f;
    std::uint8_t m_btRevivalLimitCount = 0;
    int m_iNpcCount = 0;
    std::string m_strNPCTalkKey;
    std::string m_strNPCSprite;
    std::string m_strTabIcon;
    // The value before Load only: Load falls back to 0 here, not to this default, so a loaded row
    // without the column reads 0.
    int m_iMsgNPCSprite = 255;
    std::string m_strMsgText;
    std::string m_strGainMaxGrade;
    // Empty until Load has run, so indexing it is valid only on a loaded stage.
    std::vector<int> m_vBossID;
    JQ_Difficulty m_eDifficulty = JQ_Difficulty::easy;
    JQ_StageType m_eType = JQ_StageType::mission;
    JQ_StageCamType m_eCamType = JQ_StageCamType::Default;
    // Filled by ArrangeData. Two neighbouring stages name each other as previous and next, so
    // these are Ref links that must be locked, not Shared ones that would make the pair own each
    // other in a cycle.
    Ref<JQ_ItemGroupData> m_vDropGroup;
    Ref<JQ_StageData> m_vRequired;
    Ref<JQ_StageData> m_vPrev;
    Ref<JQ_StageData> m_vNext;
    glm::vec3 m_vStartPOS{0.0f};
    glm::vec3 m_vStartROT{0.0f};
    // Kept in the order the bots were entered. Load does not clear it, so entries stay across a
    // second Load and further ones are added behind them.
    std::vector<Shared<JQ_StageBotData>> m_vStageBotData;
    // Shared with whoever handed it in, so the stage keeps the row alive.
    Shared<JQ_BattleFieldData> m_vStageBattleFieldData;
};
