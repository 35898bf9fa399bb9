#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"
#include "game/ui/JQ_UserUpDownColorType.h"

namespace engine {
class Label;
class Localize;
class Panel;
class ScrollView;
class Sprite;
class Table;
} // namespace engine

class JQ_CharacterDB;
class JQ_GameObjCtrl;

// The scrolling stat list of another player's information: costume stats, chemistry and
// the character's stats, each with an arrow against the player's own character.
class JQ_UserStatInfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_UserStatInfoCtrl, JQ_SimpleComp)
public:
    void ResetStatInfoCtrl(Shared<JQ_CharacterDB> vDB);
    void Enable();
    void Close();
    void ResetCostumeInfo();
    void ResetChemiInfo();
    void ResetStatInfo();
    engine::Routine ResetScrollview();

    // None when the array is missing or too short.
    virtual Ref<engine::Localize> GetStatNames(int iIndex);
    virtual Ref<engine::Label> GetStatValues(int iIndex);
    virtual Ref<engine::Label> GetChemiNames(int iIndex);
    virtual Ref<engine::Label> GetChemiValues(int iIndex);
    virtual Ref<engine::Object> GetChemiIcon(int iIndex);
    // White when the array is missing or too short.
    virtual glm::vec4 GetColor(JQ_UserUpDownColorType eType);

    const Shared<JQ_CharacterDB>& a_vUserDB() const { return m_vUserDB; }

private:
    // The arrow under a value label for the shown value against the player's own.
    void ResetArrow(const Ref<engine::Label>& vValue, int iShown, int iOwn);

    Shared<JQ_CharacterDB> m_vUserDB;
    Ref<JQ_GameObjCtrl> m_vGameObjCtrl;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Table> m_vTable;
    std::vector<Ref<engine::Localize>> m_vStatNames;
    std::vector<Ref<engine::Label>> m_vStatValues;
    std::vector<Ref<engine::Label>> m_vChemistryNames;
    std::vector<Ref<engine::Label>> m_vChemistryValues;
    Ref<engine::Label> m_vAverageRating;
    Ref<engine::Sprite> m_vChemiCenterLine;
    Ref<engine::Sprite> m_vStatCenterLine;
    Ref<engine::Sprite> m_vStatBG;
    Ref<engine::Sprite> m_vStatBGDeco;
    std::vector<Ref<engine::Object>> m_vChemiAPObject;
    std::vector<Ref<engine::Object>> m_vChemiDPObject;
    std::vector<Ref<engine::Object>> m_vChemiSetObject;
    std::vector<Ref<engine::Object>> m_vChemiLabelTransform;
    std::vector<Ref<engine::Sprite>> m_vChemiLineSprite;
    std::vector<Ref<engine::Object>> m_vChemiIcon;
    Ref<engine::Object> m_vCostumeStatObject;
    Ref<engine::Object> m_vChemiStatObject;
    Ref<engine::Object> m_vBaseStatObject;
    std::vector<glm::vec4> m_vUpArrowColor;
    std::vector<Ref<engine::Localize>> m_vCostumeStatNames;
    std::vector<Ref<engine::Label>> m_vCostumeStatValues;
    std::vector<Ref<engine::Object>> m_vCostumeStatMaxGaugeBasics;
    std::vector<Ref<engine::Sprite>> m_vCostumeStatMaxGauges;
    std::vector<Ref<engine::Label>> m_vCostumeStatMaximum;
    std::vector<Ref<engine::Sprite>> m_vCostumeStatCompareArrows;
    Ref<engine::Sprite> m_vCostumeStatBG;
    Ref<engine::Sprite> m_vCostumeStatBGDeco;
};
