#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "tests/support/WorldTest.h"

namespace solvane::testing {

// Opens the packaged "ui" bundle, so a test copies the templates the game ships.
class PackagedTemplateTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        auto vBundle = engine::Bundle::Open(engine::Resources::PackageFolder() / "Assets" / "ui");
        ASSERT_TRUE(vBundle) << vBundle.Error();
        m_vBundle = vBundle.Value();
    }

    void TearDown() override
    {
        if (m_vBundle) {
            m_vBundle->Close(false);
        }
        WorldTest::TearDown();
    }

    // A live copy of the named template; none, and a failure, when the bundle lacks it.
    engine::Ref<engine::Object> Make(const std::string& strName)
    {
        auto vTemplate = m_vBundle->LoadTemplate(strName);
        EXPECT_TRUE(vTemplate) << strName;
        return vTemplate ? engine::Object::Instantiate(vTemplate) : nullptr;
    }

    engine::Shared<engine::Bundle> m_vBundle;
};

} // namespace solvane::testing
