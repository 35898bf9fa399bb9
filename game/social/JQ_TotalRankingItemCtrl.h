/*
 * Declares the row component together with the enums that give its widget lists their meaning. A
 * window calls one reset method per entry, and the tap handlers then work from the values that
 * call stored in the private fields. The template fills the widget lists, so enum values and list
 * order have to be changed together.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/foundation/JQ_Components.h"
#include "game/social/tagRANKINGINFO.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_GearItem;
class JQ_GuildListDATA;
class JQ_GuildRankingDATA;
class JQ_ItemCtrl;

// The first three values are positions in m_vRankingType. Count is the starting value of a row
// that hasn't been filled.
enum class JQ_RankStateType : std::int32_t { Char = 0, Item = 1, Guild = 2, Count = 3 };
// Positions in m_vRankShowType: the badge for ranks 1 to 3, and the numbered display for the
// others.
enum class JQ_RankShowType : std::int32_t { Top3_over = 0, Top3_under = 1 };

// Each value is a position in m_vGuildRankObj, so inserting or reordering one shifts the parts
// unless the template list changes too.
enum class JQ_GuildRankObjType : std::int32_t {
    enter_btn = 0,
    enter_label = 1,
    gauge_bar = 2,
    percentage_label = 3,
    mark_title = 4,
    guild_grade_value = 5,
    mark = 6,
    frame = 7,
    guild_point_label = 8,
    guild_name_label = 9,
    join = 10,
    not_join = 11,
    rank_set = 12,
    my_honor = 13,
    member_count_label = 14,
    count = 15,
};

// One row of the total ranking window: a character, a ranked item or a guild. The
// window keeps one more as the player's own row.
class JQ_TotalRankingItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TotalRankingItemCtrl, JQ_SimpleComp)
public:
    // The nickname of the character row last tapped, for the character view it opens.
    static const std::string& a_strNickName() { return m_strPickName; }
    static void a_strNickName(std::string strValue) { m_strPickName = std::move(strValue); }

    void ResetCharacterRankInfo(const tagRANKINGINFO& vINFO);
    void ResetEquipmentRankInfo(const tagRANKINGINFO& vINFO);
    void ResetGuildRankInfo(Shared<JQ_GuildRankingDATA> vDATA, bool bMyGuild, int iMyHonor);

    // Bound in the row template.
    void OnClickCharacterInfo();
    void OnClickSearchGuildInfo();
    void OnClickSendEnterGuild();
    // Named-method callbacks of the guild calls.
    void OnGuildDetailInfoResponse(Shared<JQ_GuildListDATA> vGUILDSEARCH);
    void OnSignupRequestResponse(int iStatus);
    void OnResetGuildInfo();

    // The icon index of a class: blade 2, saber 1, any other 0.
    static int GetClass(std::uint8_t eClassID);

    JQ_RankStateType a_eRankType() const { return m_eRankType; }
    const std::string& a_strRowNickName() const { return m_strNickName; }
    std::int64_t a_lCharNo() const { return m_lCharNo; }
    std::uint8_t a_btGameDB() const { return m_btGameDB; }
    std::uint8_t a_btItemGameDB() const { return m_btItemGameDB; }
    const Shared<JQ_GearItem>& a_vGearItem() const { return m_vGearItem; }

private:
    void OnSelectRankType(int iType);
    void ResetClassICON(std::uint8_t btClassID);
    void ActiveHideGuildObj(bool bActive);
    void ResetBasicLabel(int iRank, int iLevel, const std::string& strNickname);
    void ResetItemEquipSTATE(bool bEQUIPED);
    void ResetItemInfo(const Shared<JQ_GearItem>& vITEM);
    bool CheckMyChar();
    Ref<engine::Object> GuildPart(JQ_GuildRankObjType eType) const;
    Ref<engine::Label> GuildLabel(JQ_GuildRankObjType eType) const;

    // Shared by all rows, unlike m_strNickName, which belongs to one row.
    static inline std::string m_strPickName;
    std::string m_strNickName;
    std::int64_t m_lCharNo = 0;
    std::uint8_t m_btGameDB = 0;
    std::uint8_t m_btItemGameDB = 0;
    // Null until the row has been filled as a guild; the guild taps test it before use.
    Shared<JQ_GuildRankingDATA> m_vGuildRankingDATA;
    Shared<JQ_GearItem> m_vGearItem;
    JQ_RankStateType m_eRankType = JQ_RankStateType::Count;
    // Order: rank, level, nickname.
    std::vector<Ref<engine::Label>> m_vBasicLabels;
    // Indexed by the result of GetClass.
    std::vector<Ref<engine::Object>> m_vClassICONs;
    std::vector<Ref<engine::Object>> m_vRankingType;
    Ref<engine::Label> m_vExpNumberLabel;
    Ref<engine::Sprite> m_vExpGauge;
    Ref<engine::Label> m_vExpPercentageLabel;
    Ref<JQ_ItemCtrl> m_vItemCTRL;
    // Entry 0 means equipped, entry 1 not equipped.
    std::vector<Ref<engine::Object>> m_vItemEquipState;
    Ref<engine::Label> m_vItemName;
    // Names and values are parallel lists: the same index is the same stat.
    std::vector<Ref<engine::Label>> m_vItemStatNames;
    std::vector<Ref<engine::Label>> m_vItemStatValues;
    std::vector<Ref<engine::Object>> m_vRankShowType;
    std::vector<Ref<engine::Object>> m_vGuildHideObj;
    std::vector<Ref<engine::Object>> m_vGuildRankObj;
};
