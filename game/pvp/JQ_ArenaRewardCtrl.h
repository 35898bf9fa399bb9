#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/charts/JQ_ArenaLeagueType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

// The weekly reward popup of the arena: the ten grade rewards of one league, a picker
// for the seven leagues, and the time left until the payout.
class JQ_ArenaRewardCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ArenaRewardCtrl, JQ_SimpleComp)
public:
    enum class JQ_RewardLabels : std::uint8_t {
        BasicTitleName = 0,
        RemainTime = 1,
        BasicRewardName01 = 2,
        BasicRewardValue01 = 12,
        Count = 22,
    };

    JQ_ArenaRewardCtrl();

    void ResetWeeklyRewardCtrl(JQ_ArenaLeagueType eLeagueType);
    void OnTierChange();
    void OnClickBronze();
    void OnClickSilver();
    void OnClickGold();
    void OnClickDiamond();
    void OnClickPlatinum();
    void OnClickLegend();
    void OnClickMaster();
    void OnClickClose();
    Ref<engine::Label> GetLabel(int iLabel) const;

    // Days, hours and minutes of a remaining time, each part only when not zero.
    static std::string RemainTimeText(float fSeconds);
    // The tier name key of a league; empty outside the seven leagues.
    static std::string TierNameKEY(const std::vector<std::string>& vKEYs, JQ_ArenaLeagueType eLeague);

    void a_fRewardRemainTime(float fTime) { m_fRewardRemainTime = fTime; }
    JQ_ArenaLeagueType a_eCurrentSelectedLeague() const { return m_eCurrentSelectedLeague; }

private:
    JQ_ArenaLeagueType m_eCurrentSelectedLeague = JQ_ArenaLeagueType::None;
    float m_fRewardRemainTime = 0.0f;
    std::vector<Ref<engine::Label>> m_vWeeklyRewardCtrlLabels;
    std::vector<Ref<engine::Object>> m_vBasicRewardGoldICONs;
    std::vector<Ref<engine::Object>> m_vBasicRewardZiroICONs;
    Ref<engine::Object> m_vPopupTierList;
    std::vector<Ref<engine::Object>> m_vPopupTierSelectedMarks;
    std::vector<std::string> m_strTierNameKEYs;
    std::vector<std::string> m_strRewardTypeNameKEYs;
};
