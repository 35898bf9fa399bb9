#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Settings.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/Files.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Routine.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/foundation/FoundationTestSetup.h"

namespace solvane::testing {

// The localization table of these tests.
inline constexpr const char* kTestLocalization = "KEY,한국어,English\n"
                                                 "text_key_local_noti_24h,하루,A day has passed\n"
                                                 "text_key_local_noti_6h,여섯 시간,Six hours have passed\n"
                                                 "text_key_error_connect,연결 실패,No connection\n";

// A world with the resource manager, a package folder of its own (the built-in bundle
// and the first-run copies) and the test salt. The process opens the built-in bundle
// once, so a test writes it once, before the first lookup.
class ResMGRTest : public WorldTest {
protected:
    using Named = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override
    {
        m_package = engine::Settings::DataFolder() / "package";
        (void)engine::RemoveAll(m_package);
        (void)engine::CreateDirectories(m_package);
        ::setenv("SOLVANE_PACKAGE", m_package.c_str(), 1);
        engine::ResetDeviceServices();
        engine::SystemLanguage::Install(
            std::make_unique<engine::DesktopSystemLanguage>(engine::Language::English));
        WorldTest::SetUp();
        LoadTestDeployment();
    }

    // The built-in bundle: the localization table, and scenes and templates written as
    // JSON template data ({"roots": [...]} for a scene), by name and by resource path.
    void WriteBuiltIn(const Named& vScenes = {}, const Named& vTemplates = {})
    {
        engine::BundleWriter vWriter;
        const std::string strTable = kTestLocalization;
        vWriter.AddAsset("JQ_LOCALIZATION", engine::AssetKind::Text,
                         engine::ByteVector(strTable.begin(), strTable.end()));
        for (const auto& [strName, strData] : vScenes) {
            vWriter.AddScene(strName, Parse(strData));
        }
        for (const auto& [strPath, strData] : vTemplates) {
            vWriter.AddTemplate(strPath, Parse(strData));
        }
        const auto vWritten = vWriter.Write(engine::Resources::BuiltInBundlePath());
        ASSERT_TRUE(vWritten.Ok()) << vWritten.Error();
    }

    static engine::Json Parse(const std::string& strData)
    {
        auto vParsed = engine::Json::Parse(strData);
        EXPECT_TRUE(vParsed.Ok()) << vParsed.error << ": " << strData;
        return vParsed.tree;
    }

    // Runs frames until the condition holds, letting worker threads read meanwhile.
    bool RunUntil(const std::function<bool()>& fDone, int iMaxFrames = 600)
    {
        for (int i = 0; i < iMaxFrames; ++i) {
            if (fDone()) {
                return true;
            }
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return fDone();
    }

    bool RunUntilDone(const engine::RoutineHandle& vRoutine, int iMaxFrames = 600)
    {
        return RunUntil([&] { return vRoutine.IsDone(); }, iMaxFrames);
    }

    static engine::Ref<JQ_ResMGR> ResMGR() { return JQ_ResMGR::a_inst(); }

    struct MapEntry {
        std::string strBundle;
        std::vector<std::string> vScenes;
        std::vector<std::string> vAssets;
    };

    // A bundle map at that path: per bundle its scenes and lower-case asset paths.
    static void WriteBundleMap(const std::string& strPath, const std::vector<MapEntry>& vEntries)
    {
        engine::Json vRoot = engine::Json::Object();
        for (const auto& vEntry : vEntries) {
            auto& vBundle = vRoot.Member(vEntry.strBundle);
            for (const auto& [strList, vNames] :
                 {std::pair{"Scenes", &vEntry.vScenes}, {"Assets", &vEntry.vAssets}}) {
                auto& vList = vBundle.Member(strList);
                vList = engine::Json::Array();
                for (const auto& strName : *vNames) {
                    vList.Add(engine::Json(engine::Base64Encode(strName)));
                }
            }
        }
        ASSERT_TRUE(JQ_JSONCtrl::SaveToDataFile(strPath, vRoot));
    }

    void ReadBundleMap()
    {
        auto vResMGR = ResMGR();
        ASSERT_TRUE(RunUntilDone(vResMGR->StartRoutine(vResMGR->InitializeAssetBundle())));
    }

    std::filesystem::path m_package;
};

} // namespace solvane::testing
