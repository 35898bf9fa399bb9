#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"

class JQ_AncientForce;
class JQ_CharacterCtrl;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;
enum class JQ_ClassType : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;

// The arena window of the hub.
class JQ_ArenaPrepareCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ArenaPrepareCtrl, JQ_SimpleComp)
public:
    // Resets and shows the popup for the main character; vClose runs when it closes.
    void InitRequestArenaDATA(Ref<JQ_CharacterCtrl> vMainChar, Shared<Callback> vClose);
    // Closes a pending request box, else the popup.
    void OnClose();
    // Pays the arena entry once a match was found.
    engine::Routine ArenaPayment();
    // Shows a ranked player's character from its power information.
    void ShowDetailInfo(std::vector<Shared<JQ_GearItem>> vGEARs,
                        std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                        std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                        std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                        JQ_GearSetType eGearSet, JQ_ClassType eClassType, std::string strGuildName,
                        int iGuildSymbol);
    // The next arena entry is the tutorial one.
    void IsTutorial(bool bTutorial) { m_bTutorial = bTutorial; }
    // Runs once when the tutorial arena starts.
    void a_vTutorialEnd(Shared<Callback> vCallback) { m_vTutorialEnd = std::move(vCallback); }

private:
    bool m_bTutorial = false;
    Shared<Callback> m_vTutorialEnd;
};
