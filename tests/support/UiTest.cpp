/*
 * Gives UI tests an empty package folder and a bundle of their own templates, then makes objects
 * from those and lists their children. The folder is set up before the world starts, and the
 * templates are written before the first one is loaded.
 */
#include "tests/support/UiTest.h"

#include <cstdlib>

#include "engine/core/Json.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

namespace solvane::testing {

void UseFreshPackageFolder()
{
    const auto folder = engine::Settings::DataFolder() / "package";
    (void)engine::RemoveAll(folder);
    (void)engine::CreateDirectories(folder);
    ::setenv("SOLVANE_PACKAGE", folder.c_str(), 1);
}

// The assertions return from this helper only, so the calling test runs on after a failure.
void WriteBuiltInTemplates(const TemplateList& vTemplates)
{
    engine::BundleWriter vWriter;
    for (const auto& [strPath, strData] : vTemplates) {
        auto vData = engine::Json::Parse(strData);
        ASSERT_TRUE(vData.Ok()) << strPath << ": " << vData.error;
        vWriter.AddTemplate(strPath, vData.tree);
    }
    const auto vWritten = vWriter.Write(engine::Resources::BuiltInBundlePath());
    ASSERT_TRUE(vWritten.Ok()) << vWritten.Error();
}

// An unknown path fails the test but still returns null, so callers must cope with that.
engine::Ref<engine::Object> SpawnTemplate(const std::string& strPath)
{
    auto vTemplate = engine::Resources::LoadTemplate(strPath);
    EXPECT_TRUE(vTemplate) << strPath;
    return vTemplate ? engine::Object::Instantiate(vTemplate) : nullptr;
}

std::vector<std::string> ChildNamesOf(const engine::Ref<engine::Object>& vParent)
{
    std::vector<std::string> vNames;
    if (!vParent) {
        return vNames;
    }
    for (const auto& vChild : vParent->Children()) {
        // Skips children that are marked destroyed but still listed by the parent.
        if (vChild && !vChild->IsDestroyed()) {
            vNames.push_back(vChild->Name());
        }
    }
    return vNames;
}

void UiTest::SetUp()
{
    UseFreshPackageFolder();
    WorldTest::SetUp();
}

} // namespace solvane::testing
