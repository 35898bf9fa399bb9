#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/widgets/TouchHandler.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_StageCtrl;
class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_CostumeItem;
class JQ_GearItem;
class JQ_UserItemEquipStateCtrl;
class JQ_UserItemInfoCtrl;
class JQ_UserShortInfoCtrl;
class JQ_UserStatInfoCtrl;

enum class JQ_ElementType : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;
enum class JQ_ItemGradeType : std::uint8_t;

// Another player's information: a turnable display copy of the character, its stats
// against the player's own, its gear, guild and chemistry. It never calls the server.
class JQ_UserInformationCtrl : public JQ_SimpleComp, public engine::TouchHandler {
    ENGINE_CLASS(JQ_UserInformationCtrl, JQ_SimpleComp)
public:
    static constexpr const char* kLayerName = "DefaultEX";

    JQ_UserInformationCtrl();

    // The hub's unit id of the shown player, 0 from other openers.
    std::int64_t a_lBackUpID() const { return m_lBackUpID; }
    const Ref<JQ_CharacterCtrl>& a_vUserCharacterCtrl() const { return m_vUserCharacterCtrl; }
    const Shared<JQ_CharacterDB>& a_vUserCharacterDB() const { return m_vUserCharacterDB; }

    // Prepares a fight against a bot copy of the shown character and loads the stage.
    void BattleRequest(Ref<JQ_StageCtrl> vStageCtrl);
    // Whether a bot copy of a character uses that skill: the basic attack always, active
    // and linked skills when equipped, passives when learned, ancient skills never.
    static bool BotUsesSkill(const Shared<JQ_CharSkillBase>& vSkill);
    // The display record of another player's character from a detail reply's rows: its
    // skills learned and worn, its costumes (worn where its gear set wears them), its
    // ancient forces copied. None when the class has no table row.
    static Shared<JQ_CharacterDB> BuildShownRecord(JQ_ClassType eClass, JQ_GearSetType eGearSet,
                                                   const std::vector<Shared<JQ_CharSkillBase>>& vSKILLs,
                                                   const std::vector<Shared<JQ_CostumeItem>>& vCOSTUMEs,
                                                   const std::vector<Shared<JQ_AncientForce>>& vANCIENTs);
    // Shows a display copy of a character; the view owns the unit until End.
    void Begin(std::vector<Shared<JQ_GearItem>> vGEARs, JQ_ClassType eClass, Shared<JQ_CharacterDB> vDB,
               Ref<JQ_CharacterCtrl> vUnit, std::int64_t lBackUpID, Shared<Callback> vClose);
    // Clears the view and forgets the copy and its unit.
    void End();
    // The opener's close routine when there is one, else End.
    void CheckClose();
    void InitCharacter();
    void ResetSymbol(const std::string& strGuildName, int iGuildSymbol);
    void UpdateChemiIcon();
    void ClearSLOTs();
    void OnUserItemInfo(Ref<engine::Object> vGO);
    void OnUserItemInfoClose();
    static void Changelayers(const Ref<engine::Object>& vGO, const std::string& strName);

    void OnDrag(glm::vec2 vDelta) override;

    static glm::vec4 GetRatingColor(JQ_ItemGradeType eType);
    static glm::vec4 GetElementColor(JQ_ElementType eType);

protected:
    void OnCreate() override;

private:
    static inline std::vector<glm::vec4> m_vRColor;
    static inline std::vector<glm::vec4> m_vEColor;

    std::int64_t m_lBackUpID = 0;
    JQ_ClassType m_eClassType = JQ_ClassType::none;
    std::vector<Shared<JQ_GearItem>> m_vEquipITEMs;
    Shared<JQ_CharacterDB> m_vUserCharacterDB;
    Ref<JQ_CharacterCtrl> m_vUserCharacterCtrl;
    Shared<Callback> m_vCloseDelegate;
    std::vector<glm::vec4> m_vRatingColor;
    std::vector<glm::vec4> m_vElementColor;
    Ref<JQ_UserStatInfoCtrl> m_vUserStatInfoCtrl;
    Ref<JQ_UserItemEquipStateCtrl> m_vUserItemEquipStateCtrl;
    Ref<JQ_UserItemInfoCtrl> m_vUserItemInfoCtrl;
    Ref<JQ_UserShortInfoCtrl> m_vUserShortInfoCtrl;
    std::vector<Ref<engine::Object>> m_vCharSLOTs;
    Ref<engine::Object> m_vSymbolMGR;
    std::vector<Ref<engine::Sprite>> m_vSymbol;
    Ref<engine::Label> m_vGuildName;
    Ref<engine::Object> m_vChemiTitle;
    std::vector<Ref<engine::Object>> m_vChemiIcon;
    std::vector<Ref<engine::Label>> m_vChemiValue;
    std::vector<Ref<engine::Object>> m_vChemiTransform;
};
