#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Localize;
class Object;
} // namespace engine

class JQ_GearItem;
class JQ_ItemAtlasUI;

using engine::Ref;
using engine::Shared;

// The window after a chemistry package purchase: category, group and set labels and the
// collection's preview roll like a slot machine, slowing down, then land on the set bought.
class JQ_ChemiPackageResultCtrl : public engine::Component {
    ENGINE_CLASS(JQ_ChemiPackageResultCtrl, engine::Component)
public:
    static constexpr int m_iMaxCategory = 5;
    static constexpr int m_iMaxSet = 2;

    JQ_ChemiPackageResultCtrl();

    // Remembers the screen and the gear bought, only when both are given.
    void Init(Ref<JQ_ItemAtlasUI> vUI, Shared<JQ_GearItem> vGearItem);
    void ResetChangeRollingState();
    // Shows the bought gear's set on the collection screen.
    void ResetFinal();

    void RollingLocalize();
    void RollingCharacter();
    static std::vector<int> ResetList(int iCount);
    void ResetChangeInfo();
    void ResetEnd();

    bool a_bRolling() const { return m_bRolling; }
    float a_fMaxDelay() const { return m_fMaxDelay; }

protected:
    void OnFrame() override;

private:
    void RollRow(const std::vector<Ref<engine::Localize>>& vLabels, const std::vector<std::string>& vKeys);

    bool m_bRolling = false;
    float m_fTime = 0.0f;
    Ref<JQ_ItemAtlasUI> m_vParentScene;
    Shared<JQ_GearItem> m_vResultGear;
    Ref<engine::Object> m_vBack;
    std::vector<Ref<engine::Localize>> m_vCategoryLabel;
    std::vector<Ref<engine::Localize>> m_vGroupLabel;
    std::vector<Ref<engine::Localize>> m_vSetLabel;
    float m_fMaxDelay = 0.05f;
    float m_fMaxTime = 0.5f;
    std::vector<std::string> m_vCategoryKey;
    std::vector<std::string> m_strGroupKey;
    std::vector<std::string> m_strSetKey;
};
