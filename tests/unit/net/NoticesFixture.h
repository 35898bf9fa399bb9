#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/WorldTest.h"

class JQ_AccountCtrl;
class JQ_ChatInfo;
class JQ_NetworkCtrl;
class JQ_Session;

// A screen that records the hooks the notice handlers call on it.
class JQ_NoticesTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_NoticesTestScreen, JQ_UIBase)
public:
    void UpdateEVENT() override { ++m_iUpdateEvents; }
    void UpdateGuildUI() override { ++m_iUpdateGuildUIs; }
    void SetUserIDinSquare(std::vector<std::int64_t> vUserIDs) override { m_vUserIDs = std::move(vUserIDs); }

    int m_iUpdateEvents = 0;
    int m_iUpdateGuildUIs = 0;
    std::vector<std::int64_t> m_vUserIDs;
};

namespace solvane::testing {

// The world with the network controller, an account with a number and a nickname,
// a current screen and the texts the handlers format.
class NoticesTest : public WorldTest {
protected:
    static constexpr std::int64_t kMe = 5005;

    void SetUp() override;

    Shared<JQ_Session> Host(GROUP_TYPE eType);
    std::vector<Shared<JQ_ChatInfo>>& Log();
    std::vector<std::string> LogTexts();

    // A chart row read from key and text pairs, as the charts store them.
    template <class T> static Shared<T> Row(const std::vector<std::pair<std::string, std::string>>& vPairs)
    {
        auto vNode = engine::Json::Object();
        for (const auto& [strKey, strValue] : vPairs) {
            JQ_JSONCtrl::SetData(vNode, strKey, strValue);
        }
        auto vRow = Shared<T>::Make();
        vRow->Load(vNode);
        return vRow;
    }

    Ref<JQ_NetworkCtrl> m_vNet;
    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_NoticesTestScreen> m_vScreen;
};

} // namespace solvane::testing
