/*
 * Shows the guild's skill levels and carries the owner's upgrades and resets through a chain of
 * steps. A tap on a control runs the checks and opens a yes/no box; yes starts the member save,
 * and its reply sends a guild notice. No step here writes a level: the panel reads the account's
 * guild record whenever ResetCTRL runs. Nothing is stored in the controller between steps, so
 * level and name travel as bound callback arguments.
 */
#include "game/guild/JQ_GuildSkillMgrCtrl.h"

#include <optional>
#include <utility>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildCSAction.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/guild/JQ_GuildSkillData.h"
#include "game/guild/JQ_GuildSkillKind.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildSkillMgrCtrl,
    FIELD(m_vEtcBuffColliders), FIELD(m_vLabels), FIELD(m_vOnOffUIs),
    METHOD(ResetCTRL), METHOD(OnUpgradeSubWeaponBuff), METHOD(OnUpgradeArmorBuff), METHOD(OnUpgradeAccessoryBuff),
    METHOD(OnResetETCbuff), METHOD(DoUpgradeSubWeaponBuff), METHOD(DoUpgradeArmorBuff),
    METHOD(DoUpgradeAccessoryBuff), METHOD(DoSkillReset), METHOD(OnUpgradeSubWeaponResponse),
    METHOD(OnUpgradeArmorResponse), METHOD(OnUpgradeAccessoryResponse), METHOD(OnSkillResetResponse))
// clang-format on

namespace {

using Label = JQ_GuildSkillMgrCtrl::JQ_GuildSkillCtrlLabel;
using Position = JQ_GuildMemberPositionType;

constexpr const char* kValueFormat = "text_key_ui_format_val";
// The three skills the owner raises and resets, by list entry.
constexpr std::size_t kFirstRaisedEntry = 1;
// Inclusive bounds: entries 1 to 3 are sub weapon, armor and accessory. Entry 0, the weapon buff,
// is left out of the reset's level sum.
constexpr std::size_t kLastRaisedEntry = 3;

struct EntryLabels {
    Label eLevel;
    Label ePercent;
};
// Indexed by the skill's position in the guild's list, not by its kind, so the rows must keep the
// list's order.
constexpr EntryLabels kEntryLabels[JQ_GuildSkillMgrCtrl::kSkillCount] = {
    {Label::WeaponBuffLevel, Label::WeaponBuffPercentApplied},
    {Label::SubWeaponBuffLevel, Label::SubWeaponBuffPercentApplied},
    {Label::ArmorBuffLevel, Label::ArmorBuffPercentApplied},
    {Label::AccessoryBuffLevel, Label::AccessoryBuffPercentApplied},
};

Shared<JQ_GuildSkillData> SkillRow(JQ_GuildSkillKind eKind)
{
    const auto& dicSkills = JQ_GuildChartDataMgr::m_dicGuildSkillDATA;
    const auto it = dicSkills.find(eKind);
    return it != dicSkills.end() ? it->second : nullptr;
}

// The list entry of a skill kind: kind 1 is entry 0.
std::size_t EntryOf(JQ_GuildSkillKind eKind)
{
    // Kind 0 would wrap to the largest size_t, so callers must pass a real kind; the upgrades pass
    // 2 to 4 and get entries 1 to 3.
    return static_cast<std::size_t>(eKind) - 1;
}

int BasicValue(JQ_GuildBasicType eType)
{
    const auto it = JQ_GuildChartDataMgr::m_dicBasicDATA.find(eType);
    return it != JQ_GuildChartDataMgr::m_dicBasicDATA.end() ? it->second : 0;
}

Position MyPosition()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The conditional yields a temporary, and binding it to the reference keeps it alive until the
    // function ends.
    const auto& vInfo = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    return vInfo ? vInfo->a_ePosition() : Position::member;
}

bool IsOwner()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount && vAccount->a_vGuildPersonalInfo() && MyPosition() == Position::owner;
}

} // namespace

int JQ_GuildSkillMgrCtrl::WholePerLevel(const Shared<JQ_GuildSkillData>& vRow)
{
    // The cast drops the fraction: 2.5 per level counts as 2, so level 3 shows 6 and not 7.5. A
    // missing row gives 0.
    return vRow ? static_cast<int>(vRow->a_fPerLevel()) : 0;
}

Shared<JQ_GuildSkill> JQ_GuildSkillMgrCtrl::GetSkill(std::size_t iEntry)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!vGuild || !vGuild->a_vSKILLs()) {
        return nullptr;
    }
    return At(*vGuild->a_vSKILLs(), iEntry);
}

void JQ_GuildSkillMgrCtrl::ResetLabel(Label eLabel, const std::string& strKEY,
                                      const std::vector<engine::FormatArg>& args)
{
    ResetFormatKEY(At(m_vLabels, eLabel), strKEY, args);
}

void JQ_GuildSkillMgrCtrl::ResetCTRL()
{
    ResetLabel();
    ResetUI();
}

// Without a guild the labels keep their last text. The grade is worked out from the guild's honor
// on each call, while the points are shown as stored.
void JQ_GuildSkillMgrCtrl::ResetLabel()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!vGuild) {
        return;
    }
    ResetLabel(Label::GuildGrade, kValueFormat, {JQ_GuildChartDataMgr::GetGrade(vGuild->a_iHonor())});
    ResetLabel(Label::SkillPoint, kValueFormat, {vGuild->a_btSkillPoint()});

    const auto& vSkills = vGuild->a_vSKILLs();
    // Entry i is paired with label row i, so a list of another length is not shown at all; grade,
    // points and price are still updated.
    if (vSkills && !JQ_GuildChartDataMgr::m_dicGuildSkillDATA.empty() && vSkills->size() == kSkillCount) {
        for (std::size_t i = 0; i < kSkillCount; ++i) {
            const auto& vSkill = (*vSkills)[i];
            if (!vSkill) {
                continue;
            }
            // The table row follows the skill's own kind, while the labels follow its position.
            // Level 4 at 3 per level shows 12.
            const int iPerLevel = WholePerLevel(SkillRow(vSkill->a_eSkillKind()));
            ResetLabel(kEntryLabels[i].eLevel, "text_key_ui_format_level", {vSkill->a_btLevel()});
            ResetLabel(kEntryLabels[i].ePercent, "text_key_ui_guild_buffskill_percent_applied",
                       {vSkill->a_btLevel() * iPerLevel});
        }
        // The weapon buff's note explains the weapon buff's own step.
        if (const auto& vWeapon = (*vSkills)[0]) {
            ResetLabel(Label::WeaponBuffNotice, "text_key_ui_guild_skill_weapon_buff_explanation",
                       {WholePerLevel(SkillRow(vWeapon->a_eSkillKind()))});
        }
    }
    ResetLabel(Label::ResetForZiroPrice, "text_key_ui_format_wealth",
               {BasicValue(JQ_GuildBasicType::GuildSkillResetPrice)});
}

void JQ_GuildSkillMgrCtrl::ResetUI()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // Until the personal info is there, the controls stay as they were.
    if (!vAccount || !vAccount->a_vGuildPersonalInfo()) {
        return;
    }
    bool bShow = false;
    switch (MyPosition()) {
    case Position::owner:
        bShow = true;
        break;
    case Position::member:
    case Position::elder:
    case Position::subowner:
        bShow = false;
        break;
    default:
        // A position outside the four known ones leaves the controls untouched rather than hiding
        // them.
        return;
    }
    for (const auto& vOBJ : m_vOnOffUIs) {
        SetActive(vOBJ, bShow);
    }
    for (const auto& vCollider : m_vEtcBuffColliders) {
        if (auto vLocked = vCollider.TryLock()) {
            vLocked->SetEnabled(bShow);
        }
    }
}

// The callbacks follow the order of the buttons: yes runs vYes, no has an empty one. Without a
// current UI no box opens and the action is dropped.
void JQ_GuildSkillMgrCtrl::SkillMgrMessage(const std::string& strMSG, Shared<Callback> vYes)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::TwoButton, strMSG, {"text_key_ui_yes", "text_key_ui_no"},
                        {{std::move(vYes)}, {}}, true);
    }
}

void JQ_GuildSkillMgrCtrl::NotEnoughSkillPoint()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_guild_skill_error_001"),
                        {"text_key_ui_ok"}, {{}}, true);
    }
}

void JQ_GuildSkillMgrCtrl::MaximumSkillLevel()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_guild_skill_error_002"),
                        {"text_key_ui_ok"}, {{}}, true);
    }
}

// The checks run in order: owner and guild, points, skill and table row, level cap. Only missing
// points and a reached cap tell the player; the others end silently. The result may be level 0, so
// callers test the optional and not the number.
std::optional<int> JQ_GuildSkillMgrCtrl::PrepareUpgrade(JQ_GuildSkillKind eKind)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!IsOwner() || !vGuild) {
        return std::nullopt;
    }
    // The server weighs the points against the skill's cost; the client only stops at none.
    if (vGuild->a_btSkillPoint() == 0) {
        NotEnoughSkillPoint();
        return std::nullopt;
    }
    // A guild load without skill rows, or with too few, has nothing to raise.
    const auto vSkill = GetSkill(EntryOf(eKind));
    const auto vRow = SkillRow(eKind);
    if (!vSkill || !vRow) {
        return std::nullopt;
    }
    const int iLevel = vSkill->a_btLevel();
    // With a cap of 10, level 9 passes and level 10 stops here. A row whose cap was read as 0
    // stops every upgrade.
    if (iLevel >= vRow->a_iMaxlevel()) {
        MaximumSkillLevel();
        return std::nullopt;
    }
    return iLevel;
}

std::string JQ_GuildSkillMgrCtrl::UpgradeText(JQ_GuildSkillKind eKind, int iLevel)
{
    const auto vRow = SkillRow(eKind);
    if (!vRow) {
        return {};
    }
    const int iPerLevel = WholePerLevel(vRow);
    // Passes cost, name, present effect and next effect, in that order: level 2 at 5 per level
    // gives 10 and 15.
    return engine::Format(engine::Localization::Get("text_key_ui_guild_msg_001"), vRow->a_iNeedSkillPoint(),
                          vRow->a_strNoun(), iLevel * iPerLevel, iPerLevel * (iLevel + 1));
}

void JQ_GuildSkillMgrCtrl::OnUpgradeSubWeaponBuff()
{
    constexpr auto eKind = JQ_GuildSkillKind::SubWeaponBuff;
    if (const auto iLevel = PrepareUpgrade(eKind)) {
        // Both levels are fixed when the box opens, so the notice after the save names the level
        // the box offered. The level came from a byte, so the cast loses nothing: level 4 binds 4
        // and 5.
        SkillMgrMessage(UpgradeText(eKind, *iLevel),
                        ENGINE_CALLBACK(SelfAs<JQ_GuildSkillMgrCtrl>(), JQ_GuildSkillMgrCtrl,
                                        DoUpgradeSubWeaponBuff, static_cast<std::uint8_t>(*iLevel),
                                        *iLevel + 1));
    }
}

void JQ_GuildSkillMgrCtrl::OnUpgradeArmorBuff()
{
    constexpr auto eKind = JQ_GuildSkillKind::ArmorBuff;
    if (const auto iLevel = PrepareUpgrade(eKind)) {
        SkillMgrMessage(UpgradeText(eKind, *iLevel),
                        ENGINE_CALLBACK(SelfAs<JQ_GuildSkillMgrCtrl>(), JQ_GuildSkillMgrCtrl,
                                        DoUpgradeArmorBuff, static_cast<std::uint8_t>(*iLevel), *iLevel + 1));
    }
}

void JQ_GuildSkillMgrCtrl::OnUpgradeAccessoryBuff()
{
    constexpr auto eKind = JQ_GuildSkillKind::AccessoryBuff;
    if (const auto iLevel = PrepareUpgrade(eKind)) {
        SkillMgrMessage(UpgradeText(eKind, *iLevel),
                        ENGINE_CALLBACK(SelfAs<JQ_GuildSkillMgrCtrl>(), JQ_GuildSkillMgrCtrl,
                                        DoUpgradeAccessoryBuff, static_cast<std::uint8_t>(*iLevel),
                                        *iLevel + 1));
    }
}

// Looks the account, personal info and row up again, since they may have changed while the box was
// open. If the info or the row is missing, the save is not started and vResponse does not run.
void JQ_GuildSkillMgrCtrl::SaveSkillUp(JQ_GuildSkillKind eKind, Shared<Callback> vResponse)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vInfo = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    const auto vRow = SkillRow(eKind);
    if (!vInfo || !vRow) {
        return;
    }
    // The request names the skill by its row id and is not given the next level; that number
    // exists only in the bound reply, as the client's own count.
    StartRoutine(vAccount->DoAPI_GUILD_SAVE_MEMBER(kActionSkillUp, vInfo->a_iGuildNo(),
                                                   vAccount->a_lSerialNO(), 0, vRow->a_iID(),
                                                   std::move(vResponse)));
}

// An empty name can stand for a missing row; SaveSkillUp then starts no save, so no notice follows
// with it.
std::string JQ_GuildSkillMgrCtrl::Noun(JQ_GuildSkillKind eKind)
{
    const auto vRow = SkillRow(eKind);
    return vRow ? vRow->a_strNoun() : std::string();
}

void JQ_GuildSkillMgrCtrl::DoUpgradeSubWeaponBuff(std::uint8_t btLevel, int iNextLevel)
{
    constexpr auto eKind = JQ_GuildSkillKind::SubWeaponBuff;
    // The callback binds the reply handler's four arguments in its order: action, kind, next
    // level, name. The action here is the notice's JQ_GuildCSAction, a different set of values
    // from the kActionSkillUp that goes to the save.
    SaveSkillUp(eKind, ENGINE_CALLBACK(SelfAs<JQ_GuildSkillMgrCtrl>(), JQ_GuildSkillMgrCtrl,
                                       OnUpgradeSubWeaponResponse,
                                       static_cast<std::uint8_t>(JQ_GuildCSAction::skillup),
                                       static_cast<std::int64_t>(eKind), iNextLevel, Noun(eKind)));
}

void JQ_GuildSkillMgrCtrl::DoUpgradeArmorBuff(std::uint8_t btLevel, int iNextLevel)
{
    constexpr auto eKind = JQ_GuildSkillKind::ArmorBuff;
    // The kind becomes the notice's target: armor is 3, so a raise from level 1 to 2 reports
    // target 3 and value 2.
    SaveSkillUp(eKind,
                ENGINE_CALLBACK(SelfAs<JQ_GuildSkillMgrCtrl>(), JQ_GuildSkillMgrCtrl, OnUpgradeArmorResponse,
                                static_cast<std::uint8_t>(JQ_GuildCSAction::skillup),
                                static_cast<std::int64_t>(eKind), iNextLevel, Noun(eKind)));
}

void JQ_GuildSkillMgrCtrl::DoUpgradeAccessoryBuff(std::uint8_t btLevel, int iNextLevel)
{
    constexpr auto eKind = JQ_GuildSkillKind::AccessoryBuff;
    SaveSkillUp(eKind, ENGINE_CALLBACK(SelfAs<JQ_GuildSkillMgrCtrl>(), JQ_GuildSkillMgrCtrl,
                                       OnUpgradeAccessoryResponse,
                                       static_cast<std::uint8_t>(JQ_GuildCSAction::skillup),
                                       static_cast<std::int64_t>(eKind), iNextLevel, Noun(eKind)));
}

void JQ_GuildSkillMgrCtrl::SendSkillNotice(std::uint8_t btAction, std::int64_t lTarget, int iValue,
                                           const std::string& strName)
{
    // The levels change when this notice comes back from the guild chat.
    if (JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>()) {
        JQ_GuildUI::SendCS_GUILD_REQ(static_cast<JQ_GuildCSAction>(btAction), lTarget, iValue, strName);
    }
}

// The arguments were bound when the save was started; they are not read from the server's reply.
void JQ_GuildSkillMgrCtrl::OnUpgradeSubWeaponResponse(std::uint8_t btAction, std::int64_t lKind, int iLevel,
                                                      std::string strNoun)
{
    SendSkillNotice(btAction, lKind, iLevel, strNoun);
}

void JQ_GuildSkillMgrCtrl::OnUpgradeArmorResponse(std::uint8_t btAction, std::int64_t lKind, int iLevel,
                                                  std::string strNoun)
{
    SendSkillNotice(btAction, lKind, iLevel, strNoun);
}

void JQ_GuildSkillMgrCtrl::OnUpgradeAccessoryResponse(std::uint8_t btAction, std::int64_t lKind, int iLevel,
                                                      std::string strNoun)
{
    SendSkillNotice(btAction, lKind, iLevel, strNoun);
}

// Offers a reset when the raised skills hold at least one level and the account can pay. Levels 0,
// 2 and 1 sum to 3 and pass; three zeros stop without a box. A balance equal to the price is
// enough.
void JQ_GuildSkillMgrCtrl::OnResetETCbuff()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!IsOwner() || !vAccount) {
        return;
    }
    int iLevels = 0;
    for (std::size_t i = kFirstRaisedEntry; i <= kLastRaisedEntry; ++i) {
        const auto vSkill = GetSkill(i);
        // Without the raised skills' rows there is nothing to reset.
        if (!vSkill) {
            return;
        }
        iLevels += vSkill->a_btLevel();
    }
    const int iPrice = BasicValue(JQ_GuildBasicType::GuildSkillResetPrice);
    if (iLevels == 0 || vAccount->a_lZiro() < iPrice) {
        return;
    }
    // The price only goes into the text; DoSkillReset passes none to the save.
    SkillMgrMessage(engine::Format(engine::Localization::Get("text_key_ui_guild_msg_002"), iPrice),
                    ENGINE_CALLBACK(SelfAs<JQ_GuildSkillMgrCtrl>(), JQ_GuildSkillMgrCtrl, DoSkillReset));
}

void JQ_GuildSkillMgrCtrl::DoSkillReset()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vInfo = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    if (!vInfo) {
        return;
    }
    // Where an upgrade passes its row id, a reset passes 0, as it names no single skill. The
    // notice likewise carries no target, level or name, so the handler's last three arguments are
    // bound as 0, 0 and an empty string.
    StartRoutine(vAccount->DoAPI_GUILD_SAVE_MEMBER(
        kActionSkillReset, vInfo->a_iGuildNo(), vAccount->a_lSerialNO(), 0, 0,
        ENGINE_CALLBACK(SelfAs<JQ_GuildSkillMgrCtrl>(), JQ_GuildSkillMgrCtrl, OnSkillResetResponse,
                        static_cast<std::uint8_t>(JQ_GuildCSAction::skillreset), std::int64_t{0}, 0,
                        std::string())));
}

void JQ_GuildSkillMgrCtrl::OnSkillResetResponse(std::uint8_t btAction, std::int64_t lTarget, int iValue,
                                                std::string strName)
{
    SendSkillNotice(btAction, lTarget, iValue, strName);
}
