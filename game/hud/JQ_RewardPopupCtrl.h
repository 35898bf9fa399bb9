#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Material;
class Sprite;
} // namespace engine

class JQ_ShopData;

enum class JQ_BuffType : std::uint8_t;
enum class JQ_MissionRewardType : std::uint8_t;
enum class JQ_ResourceType : std::int32_t;

// The small popup that explains one reward or buff. A buff's remaining time counts
// down each frame and closes the popup when it runs out.
class JQ_RewardPopupCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_RewardPopupCtrl, JQ_Component)
public:
    enum class JQ_RewardIconType : std::int32_t {
        shop_type = 0,
        interface_type = 1,
        element = 2,
        count = 3,
    };

    void ResetMissionReward(const std::string& strIcon, const std::string& strName,
                            const std::string& strSubKey, int iCount, JQ_MissionRewardType eType);
    // Shows exactly the icon of that type.
    void ResetIcon(JQ_RewardIconType eType);
    void ResetLetterReward(const std::string& strIcon, const std::string& strName, int iCount,
                           JQ_ResourceType eType);
    // Fills the popup for a buff; a remaining time above 0 counts down and closes it.
    void ResetBuffIconReward(JQ_BuffType eBuffType, Shared<JQ_ShopData> vDATA, float fTimeLeft);

    float a_fBuffTimeLeft() const { return m_fBuffTimeLeft; }

    // The icon slot of a mission reward type.
    static JQ_RewardIconType GetIconType(JQ_MissionRewardType eType);
    // The mission reward type that shows a mail's resource.
    static JQ_MissionRewardType GetMissionRewardType(JQ_ResourceType eType);

protected:
    void OnFrame() override;

private:
    void ResetAncientForce();
    void ResetTimeLabel();
    void Close();

    float m_fBuffTimeLeft = 0.0f;
    std::vector<Ref<engine::Sprite>> m_vRewardIcon;
    std::vector<Ref<engine::Label>> m_vLabels;
    std::vector<Ref<engine::Sprite>> m_vBuffIcon;
    std::vector<Ref<engine::Object>> m_vScaleGroup;
    std::vector<Shared<engine::Material>> m_vGrayMaterials;
};
