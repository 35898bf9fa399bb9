#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/guild/JQ_GuildPopupTabView.h"

namespace engine {
class Label;
class TextInput;
} // namespace engine

class JQ_GuildSettingMgrCtrl;
enum class JQ_GuildRecruitCondition : std::uint8_t;

// The setting tab of the guild setting popup: the description and recruit conditions,
// editable with the Setting authority, and leaving (or, alone, dissolving) the guild.
class JQ_GuildSettingFrame : public JQ_GuildPopupTabView {
    ENGINE_CLASS(JQ_GuildSettingFrame, JQ_GuildPopupTabView)
public:
    enum class JQ_GuildSettinglabel : std::uint8_t {
        DescriptionLimit = 0,
        RecruitType = 1,
        RecruitLevel = 2,
        RecruitRegion = 3,
        SecedeOrDestroy = 4,
        Count = 5,
    };

    void ResetTabView(Ref<engine::Object> vParent) override;

    // The six picker arrows.
    void OnRecruitRegionNext();
    void OnRecruitRegionPrev();
    void OnRecruitTypeNext();
    void OnRecruitTypePrev();
    void OnRecruitLevelNext();
    void OnRecruitLevelPrev();
    // The description field's changes, the apply and leave buttons.
    void UpdateDescriptionLength(Ref<engine::TextInput> vInput);
    void OnSettingApply(Ref<engine::TextInput> vInput);
    void DoSetteingChange(std::string strDescription);
    void OnSecedeOrDestroy();
    void SendAPI();
    // Runs once the server took the leave; tells the other members.
    void OnSecedeOrDestroyResult(std::uint8_t btAction, std::int64_t lTargetNo, int iValue,
                                 std::string strName);

    const std::array<int, 3>& a_iRecruitIndex() const { return m_iRecruitIndex; }

private:
    // Saves, then redraws the management frame's card from the guild record the save wrote.
    engine::Routine SaveInformation(int iRegion, std::uint8_t btType, std::uint8_t btLevel,
                                    std::string strDescription);
    Ref<JQ_GuildSettingMgrCtrl> Popup() const;
    void ResetRecruit(JQ_GuildRecruitCondition eCondition);
    void DoCalcIndex(JQ_GuildRecruitCondition eCondition, int iStep);
    void ResetDescriptionLength(const std::string& strText);
    Ref<engine::Label> GetLabel(JQ_GuildSettinglabel eLabel) const;

    // Indexed by JQ_GuildRecruitCondition.
    std::array<int, 3> m_iRecruitIndex{};
    Ref<engine::TextInput> m_vDescriptionInput;
    // Each pair: [0] the editable control, [1] its read-only look.
    std::vector<Ref<engine::Object>> m_vRecruitType;
    std::vector<Ref<engine::Object>> m_vRecruitLevel;
    std::vector<Ref<engine::Object>> m_vRecruitRegion;
    std::vector<Ref<engine::Object>> m_vApplyButton;
    // Indexed by JQ_GuildSettinglabel.
    std::vector<Ref<engine::Label>> m_vLabels;
};
