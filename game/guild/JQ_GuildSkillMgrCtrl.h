#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class TouchCollider;
} // namespace engine

class JQ_GuildSkill;
class JQ_GuildSkillData;
enum class JQ_GuildSkillKind : std::uint8_t;

// The guild skill panel: grade, points, the four buffs and the owner's upgrade and
// reset controls. Levels change when the guild notice of a change comes back.
class JQ_GuildSkillMgrCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildSkillMgrCtrl, JQ_SimpleComp)
public:
    enum class JQ_GuildSkillCtrlLabel : std::uint8_t {
        GuildGrade = 0,
        SkillPoint = 1,
        WeaponBuffLevel = 2,
        WeaponBuffPercentApplied = 3,
        WeaponBuffNotice = 4,
        SubWeaponBuffLevel = 5,
        SubWeaponBuffPercentApplied = 6,
        ArmorBuffLevel = 7,
        ArmorBuffPercentApplied = 8,
        AccessoryBuffLevel = 9,
        AccessoryBuffPercentApplied = 10,
        ResetForZiroPrice = 11,
        Count = 12,
    };
    static constexpr std::size_t kSkillCount = 4;
    static constexpr std::uint8_t kActionSkillReset = 4;
    static constexpr std::uint8_t kActionSkillUp = 2;

    // The per-level effect as a whole number (truncated toward zero).
    static int WholePerLevel(const Shared<JQ_GuildSkillData>& vRow);
    // The guild's skill entry at that list position; none for a missing or short list.
    static Shared<JQ_GuildSkill> GetSkill(std::size_t iEntry);

    // Shows the guild's record again; the guild notices call it.
    void ResetCTRL();
    void ResetLabel();
    void ResetUI();
    // Bound to the owner's controls.
    void OnUpgradeSubWeaponBuff();
    void OnUpgradeArmorBuff();
    void OnUpgradeAccessoryBuff();
    void OnResetETCbuff();
    // The confirmation boxes' yes.
    void DoUpgradeSubWeaponBuff(std::uint8_t btLevel, int iNextLevel);
    void DoUpgradeArmorBuff(std::uint8_t btLevel, int iNextLevel);
    void DoUpgradeAccessoryBuff(std::uint8_t btLevel, int iNextLevel);
    void DoSkillReset();
    // Replies of the member save.
    void OnUpgradeSubWeaponResponse(std::uint8_t btAction, std::int64_t lKind, int iLevel,
                                    std::string strNoun);
    void OnUpgradeArmorResponse(std::uint8_t btAction, std::int64_t lKind, int iLevel, std::string strNoun);
    void OnUpgradeAccessoryResponse(std::uint8_t btAction, std::int64_t lKind, int iLevel,
                                    std::string strNoun);
    void OnSkillResetResponse(std::uint8_t btAction, std::int64_t lTarget, int iValue, std::string strName);

    void SkillMgrMessage(const std::string& strMSG, Shared<Callback> vYes);
    void NotEnoughSkillPoint();
    void MaximumSkillLevel();

private:
    // The skill's level when the owner may raise it; the error boxes otherwise.
    std::optional<int> PrepareUpgrade(JQ_GuildSkillKind eKind);
    static std::string UpgradeText(JQ_GuildSkillKind eKind, int iLevel);
    static std::string Noun(JQ_GuildSkillKind eKind);
    void SaveSkillUp(JQ_GuildSkillKind eKind, Shared<Callback> vResponse);
    void SendSkillNotice(std::uint8_t btAction, std::int64_t lTarget, int iValue, const std::string& strName);
    void ResetLabel(JQ_GuildSkillCtrlLabel eLabel, const std::string& strKEY,
                    const std::vector<engine::FormatArg>& args);

    std::vector<Ref<engine::TouchCollider>> m_vEtcBuffColliders;
    // Indexed by JQ_GuildSkillCtrlLabel.
    std::vector<Ref<engine::Label>> m_vLabels;
    std::vector<Ref<engine::Object>> m_vOnOffUIs;
};
