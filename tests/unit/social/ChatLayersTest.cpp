// The packaged chat window's layers: the whisper target popup and the channel wheels
// stand over the window's lists and input choices, and every layer stays under the
// message boxes the window opens.

#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Panel.h"
#include "game/foundation/JQ_OBJBase.h"
#include "tests/support/PackagedTemplateTest.h"

namespace solvane::testing {
namespace {

class ChatLayersTest : public PackagedTemplateTest {
protected:
    static int DepthOf(const Ref<engine::Object>& vRoot, const std::string& strPath)
    {
        auto vObject = strPath.empty() ? vRoot : vRoot->Find(strPath);
        auto vPanel = vObject ? vObject->GetComponent<engine::Panel>() : nullptr;
        EXPECT_TRUE(vPanel) << strPath;
        return vPanel ? vPanel->Depth() : -1;
    }
};

TEST_F(ChatLayersTest, PopupsOfTheWindowStandOverItsLayersAndUnderItsBoxes)
{
    // The message boxes come with the base bundle.
    auto vBase = engine::Bundle::Open(engine::Resources::PackageFolder() / "Assets" / "base");
    ASSERT_TRUE(vBase) << vBase.Error();
    auto vBoxTemplate = vBase.Value()->LoadTemplate("popup_msgbox");
    ASSERT_TRUE(vBoxTemplate);
    const int iBox = DepthOf(engine::Object::Instantiate(vBoxTemplate), "");
    vBase.Value()->Close(false);
    auto vChat = Make("popup_chat");
    ASSERT_TRUE(vChat);
    for (const char* strPopup : {"Invite", "Wheels"}) {
        for (const char* strLayer : {"", "Window/List", "Window/Rooms/List", "Window/Choices"}) {
            EXPECT_GT(DepthOf(vChat, strPopup), DepthOf(vChat, strLayer)) << strPopup << " over " << strLayer;
        }
    }
    for (auto vPanel : vChat->GetComponentsInChildren<engine::Panel>(true)) {
        EXPECT_LT(vPanel->Depth(), iBox) << vPanel->GetObject()->Name() << " under the message box";
    }
}

} // namespace
} // namespace solvane::testing
