#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Panel;
} // namespace engine

// One announcement line. Wider than its panel, it scrolls left, then starts again
// after a pause.
class JQ_BMInfoMessageItemCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_BMInfoMessageItemCtrl, JQ_Component)
public:
    static constexpr int m_iScrollSpeed = 35;

    void ResetMessage(const std::string& strText);
    // The text does not fit its panel.
    bool GetLabelLength();
    // Bound on the line's template: the player dismisses the announcement.
    void RemoveAtList();

    const std::string& a_strText() const { return m_strText; }

protected:
    void OnFrame() override;

private:
    std::string m_strText;
    bool m_bStop = false;
    float m_fTime = 0.0f;
    Ref<engine::Label> m_vMsgLabel;
    Ref<engine::Panel> m_vPanel;
    float m_fMaxStopTime = 0.0f;
};
