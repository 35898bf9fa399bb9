#pragma once

// What the inventory tests' fixtures share: screens whose message boxes are noted rather
// than opened, and a chart world with the test's account playing one character.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace solvane::testing {

// A message box a screen asked for.
struct NotedBox {
    JQ_MBType eType;
    std::string strMSG;
    std::vector<CallbackList> vDelegates;
};

// A screen that notes its message boxes instead of opening them. A test's screen class
// derives from it and registers with Screen as its base.
template <class Screen> class BoxNotingScreen : public Screen {
public:
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back({eType, strMSG, std::move(vDelegates)});
        return nullptr;
    }

    std::vector<NotedBox> m_vBoxes;
};

// The test's account and the chart manager on one global object, as the game keeps them.
template <class Account> engine::Ref<Account> AddGlobals()
{
    auto vGlobal = engine::Object::Create("Global");
    auto vAccount = vGlobal->AddComponent<Account>();
    vGlobal->AddComponent<JQ_GlobalChartMGR>();
    return vAccount;
}

// A chart world for a screen's test, with the test's noting account. SetUp calls
// StartWorld first, then writes and loads its charts, then calls PlayOneCharacter;
// each under ASSERT_NO_FATAL_FAILURE.
template <class Account> class InventoryChartTest : public ChartTest {
protected:
    // A fresh package folder holding the test's templates, its texts loaded, and the
    // account beside the chart manager.
    void StartWorld(const char* strTexts, const TemplateList& vTemplates)
    {
        UseFreshPackageFolder();
        WorldTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(strTexts).Ok());
        WriteBuiltInTemplates(vTemplates);
        m_vAccount = AddGlobals<Account>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);
    }

    void PlayOneCharacter()
    {
        ASSERT_TRUE(LoadOneCharacter(m_vAccount));
        m_vCHAR = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vCHAR);
    }

    engine::Ref<Account> m_vAccount;
    engine::Shared<JQ_CharacterDB> m_vCHAR;
};

} // namespace solvane::testing
