#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/ui/JQ_UIBaseEx.h"

class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;
class JQ_GuildBaseView;
enum class JQ_ClassType : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;
enum class JQ_GuildInnerFrameKind : std::uint8_t;

// The root UI of the guild scene.
class JQ_GuildUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_GuildUI, JQ_UIBaseEx)
public:
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    // Marks that a new chat line arrived.
    void OnNewChattingMsgNotify();
    // The game room moved to another group; the guild screen has nothing to redo.
    void OnChangeGroupAck();
    // The view on show.
    Ref<JQ_GuildBaseView> a_vCurrView() const;
    // Shows the view with that inner frame (called by name after a guild load).
    void InitView(JQ_GuildInnerFrameKind eInnerFrame);
    // Shows a guild member's character over the guild screen.
    void DoUserInfomationBEGIN(std::int64_t lTargetNo, std::int64_t lExp, JQ_GearSetType eGearSet,
                               JQ_ClassType eClass, std::vector<Shared<JQ_GearItem>> vGEARs,
                               std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                               std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                               std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::string strNickName,
                               std::string strGuildName, int iGuildSymbolID);
};
