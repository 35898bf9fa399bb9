/*
 * One row of a ranking list: it keeps the member's data it was last given in m_vDATA and the
 * widgets that show it. ResetCTRL takes new data, and the separate ranking, class icon and label
 * resets refresh one part of the row each. Each of the two taps has a callback of its own, which
 * receives the member's experience, class and equipment lists.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;
class JQ_GuildTerriRankMemberData;
// Both enums are declared with their underlying type, which lets the callbacks below take them by
// value without the full definitions. The definitions must name the same type, or the compiler
// rejects the pair.
enum class JQ_ClassType : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;

// One member of a guild's territory and plunder ranking; its taps open the member's
// character, on the guild screen or in the hub.
class JQ_PersonalRankItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_PersonalRankItemCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(Shared<JQ_GuildTerriRankMemberData> vDATA);
    // Bound in the row's layout.
    void TryLastWeekPersonalRankDetailInfo();
    void TryGuildDetailInfo();
    // Named-method callbacks of the member-information call.
    void OnLastWeekPersonalRankUserDetailInfoResponse(std::int64_t lExp, JQ_ClassType eClass,
                                                      std::vector<Shared<JQ_GearItem>> vGEARs,
                                                      std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                                      std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                                      std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                                      JQ_GearSetType eGearSet);
    // Takes the same arguments in the same order as the callback above, so a change to the reply
    // has to be made in both.
    void OnUserDetailInfoResponse(std::int64_t lExp, JQ_ClassType eClass,
                                  std::vector<Shared<JQ_GearItem>> vGEARs,
                                  std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                  std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                  std::vector<Shared<JQ_AncientForce>> vANCIENTs, JQ_GearSetType eGearSet);

    void ResetRanking();
    void ResetClassIcon();
    void ResetInfoLabel();

private:
    // Null until ResetCTRL hands over a record.
    Shared<JQ_GuildTerriRankMemberData> m_vDATA;
    Ref<engine::Sprite> m_vRankTop3Icon;
    Ref<engine::Label> m_vRankLessThan3Label;
    Ref<engine::Sprite> m_vClassICON;
    Ref<engine::Label> m_vLevel;
    Ref<engine::Localize> m_vPosition;
    Ref<engine::Label> m_vNickName;
    Ref<engine::Label> m_vBattlePoint;
    Ref<engine::Label> m_vTerritoryCount;
    Ref<engine::Label> m_vPlunderCount;
};
