#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/hud/JQ_BuffType.h"

namespace engine {
class Material;
class Sprite;
} // namespace engine

class JQ_GoldDebuffCtrl;

// One buff icon: its type and time left, counted down each frame; the gold penalty's
// icon carries the gold-debuff popup.
class JQ_BuffItemCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_BuffItemCtrl, JQ_Component)
public:
    static constexpr const char* m_strGoldDebuffUI = "Prefabs/UI/Common/popup_gold_debuff_display";

    void ResetCTRL(JQ_BuffType eBuffType, float fRemainSec);
    void ResetIcon();
    // Lowers the time left while the game UIs are hidden; an icon that runs out then
    // hides its sprite and reloads the buffs at its next own update.
    void OnPauseTimeCorrection();
    // Destroys the gold-debuff popup and forgets it.
    void DoTryRemove();
    // The icon's tap: the details of the buff.
    void OnBuffDetailInfo();

    const Ref<JQ_GoldDebuffCtrl>& a_vGoldDebuffDisplayCTRL() const { return m_vGoldDebuffDisplayCTRL; }
    JQ_BuffType a_eBuffType() const { return m_eBuffType; }
    float a_fRemainTime() const { return m_fBuffRemainTime; }
    void a_fRemainTime(float fTime) { m_fBuffRemainTime = fTime; }

protected:
    void OnFrame() override;

private:
    void StartBuffLoad();

    Ref<engine::Object> m_vGoldDebuffDisplay;
    Ref<JQ_GoldDebuffCtrl> m_vGoldDebuffDisplayCTRL;
    JQ_BuffType m_eBuffType = JQ_BuffType::None;
    float m_fBuffRemainTime = 0.0f;
    bool m_bDoRecallBuffLoad = false;
    Ref<engine::Sprite> m_vBuffIcon;
    std::vector<Ref<engine::Sprite>> m_vIconAtlas;
    std::vector<Shared<engine::Material>> m_vGrayMaterials;
};
