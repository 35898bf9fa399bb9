// The settings file: what the full save writes, what a load gives back, damaged files
// and the per-key savers.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/device/DeviceServices.h"
#include "engine/device/Display.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_ExplanatinTYPE.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_ReinforceCostType.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "tests/unit/foundation/ResMGRTestSetup.h"

namespace {

using solvane::testing::ResMGRTest;

// Sets values on the manager and the account, saves them, damages or replaces the files on disk,
// and checks what a new run reads back. Restart ends the world and starts another on the same data
// folder, so only what was written to disk should carry over. Three files matter: the settings
// file, its last good copy beside it (".bak"), and the ".damaged" file in which a save keeps what
// it could not read. SaveLocalConfig writes the whole set of keys, while the other savers each
// update a single setting in a file that can already be read, directly or through the copy.
class ConfigTest : public ResMGRTest {
protected:
    void SetUp() override
    {
        ResMGRTest::SetUp();
        WriteBuiltIn();
        // The paths of the data folder are known once the manager is up.
        ASSERT_TRUE(ResMGR());
    }

    // Reached through the chart manager and null when there is none. Ask again after Restart
    // instead of keeping the old reference, since the world it was found in has been shut down.
    static Ref<JQ_AccountCtrl> Account()
    {
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    }

    static std::string ConfigPath() { return JQ_ResMGR::a_strConfigPath(); }

    // A failed read is recorded as a test failure but still returns a default tree, so callers
    // never take the value of a failed result.
    static engine::Json ReadBack()
    {
        auto vRead = JQ_JSONCtrl::LoadFromFile(ConfigPath());
        EXPECT_TRUE(vRead) << vRead.Error();
        return vRead ? vRead.Value() : engine::Json();
    }

    // Gives the decoded value. The marker keeps an absent key apart from one stored as empty text.
    static std::string Stored(const engine::Json& vData, const char* strKey)
    {
        return JQ_JSONCtrl::GetData(vData, strKey).value_or("<missing>");
    }

    // Replaces the whole file with just these keys, so every key left out is missing for the next
    // load. The values go through SetData and are therefore in the stored, encoded form.
    static void WriteConfig(const std::vector<std::pair<std::string, std::string>>& vValues)
    {
        engine::Json vData = engine::Json::Object();
        for (const auto& [strKey, strValue] : vValues) {
            JQ_JSONCtrl::SetData(vData, strKey, strValue);
        }
        ASSERT_TRUE(JQ_JSONCtrl::SaveToFile(ConfigPath(), vData));
    }

    // A new run of the client on the same data folder.
    static engine::Ref<JQ_ResMGR> Restart()
    {
        // The old world must end before the new one starts; otherwise a_inst could hand back the
        // manager that still holds the values in memory.
        engine::World::Shutdown();
        engine::World::Start("test");
        // Set before Initialize, so a language seen afterwards that is not English was chosen by
        // the load and is not left from the run before.
        engine::Localization::SetLanguage("English");
        auto vResMGR = JQ_ResMGR::a_inst();
        vResMGR->Initialize();
        return vResMGR;
    }

    static std::string LastGoodPath() { return ConfigPath() + ".bak"; }

    // The raw bytes, for comparing files without decoding them; a file that cannot be read gives
    // an empty vector.
    static engine::ByteVector FileBytes() { return engine::ReadFile(ConfigPath()).ValueOr({}); }
};

TEST_F(ConfigTest, AFullSaveWritesEveryKeyInOrderAndTheNextRunReadsThemBack)
{
    auto vResMGR = ResMGR();
    vResMGR->Initialize();
    vResMGR->a_iSubjugateAutoUsePotionState(3);
    vResMGR->a_SubjugateAutoUsePotion(12.5);
    vResMGR->a_eArenaPremiumType(JQ_ShopPriceType::ziro);
    vResMGR->a_btReinforce_Back(1);
    const auto dtLater = engine::DateTime::FromParts(2026, 5, 4, 3, 2, 1).value();
    vResMGR->a_dtFeedbackAfterWardsSec(dtLater);
    vResMGR->a_iFeedbackStageClear3_7(1);
    vResMGR->a_iGameSoundVolume(40);
    vResMGR->a_iSuppressionAutoSellCode(3);
    vResMGR->a_iTutorialFLAGs()[27] = 1;
    vResMGR->a_iClassLevel()[2] = 17;
    vResMGR->a_CheckGuildExplanation(true);
    vResMGR->a_BattleFieldInviteOption(false);
    vResMGR->a_GraphicQuality(1);
    vResMGR->a_bUseCache(true);
    auto vAccount = Account();
    ASSERT_TRUE(vAccount);
    vAccount->a_eAccountType(JQ_AccountType::google);
    vAccount->a_strNickName("Ardent");
    vAccount->a_strAccountID("g-1234");
    // Larger than 32 bits can hold (at most 4,294,967,295), so a serial number narrowed on its way
    // to the file or back would show.
    vAccount->a_lSerialNO(9'000'000'001);
    vAccount->a_eInventoryIconType(JQ_InventoryIconType::small);
    // The save takes the language that is current at that moment, so it has to be set before
    // SaveLocalConfig.
    engine::Localization::SetLanguage("한국어");
    vResMGR->SaveLocalConfig(81);

    const auto vData = ReadBack();
    EXPECT_EQ(Stored(vData, "Bundle Version"), "81");
    EXPECT_EQ(Stored(vData, "Language"), "한국어");
    EXPECT_EQ(Stored(vData, "SuprressionAutoUsePotionState"), "3") << "the key keeps its spelling";
    EXPECT_EQ(Stored(vData, "SuppressionAutoPotion"), "12.5");
    EXPECT_EQ(Stored(vData, "PremiumType"), "1");
    EXPECT_EQ(Stored(vData, "FBAWS"), dtLater.ToString());
    EXPECT_EQ(Stored(vData, "FBSC3_7"), "1");
    EXPECT_EQ(Stored(vData, "Game_Intro"), "1");
    EXPECT_EQ(Stored(vData, "JoinStage"), "0");
    EXPECT_EQ(Stored(vData, "ClassLevel2"), "17");
    EXPECT_EQ(Stored(vData, "GuildExplanation"), "1");
    EXPECT_EQ(Stored(vData, "BattlefieldInviteOption"), "0");
    EXPECT_EQ(Stored(vData, "UseCache"), "1");
    std::vector<std::string> vKeys;
    // Members are walked in the order in which the file holds them, which is what the order check
    // below relies on.
    for (const auto& [strKey, vValue] : vData.Members()) {
        vKeys.push_back(strKey);
    }
    // The keys come in the table's order, unknown ones aside.
    const std::vector<std::string> vOrder = {"Bundle Version", "Language",    "Account Type",
                                             "Serial No",      "IconMode",    "AutoExpeditionVibration",
                                             "FBSC3_7",        "JoinStage",   "Game_Intro",
                                             "WorldServerID",  "ClassLevel0", "UseCache"};
    // Each search starts where the last key was found, so keys not listed here may lie in between
    // but a listed key may not come earlier. After a miss the iterator stays at the end, and every
    // later key is reported too.
    auto vAt = vKeys.begin();
    for (const auto& strKey : vOrder) {
        vAt = std::find(vAt, vKeys.end(), strKey);
        EXPECT_NE(vAt, vKeys.end()) << strKey << " is missing or out of order";
    }
    EXPECT_EQ(vKeys.back(), "AutoSellCode");

    auto vNext = Restart();
    // The new run must have a different manager object, or the checks below would only read back
    // the memory of the first one.
    ASSERT_NE(vNext.TryLock().get(), vResMGR.TryLock().get());
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), 81);
    EXPECT_EQ(engine::Localization::Language(), "한국어");
    EXPECT_EQ(vNext->a_iSubjugateAutoUsePotionState(), 3);
    EXPECT_DOUBLE_EQ(vNext->a_SubjugateAutoUsePotion(), 12.5);
    EXPECT_EQ(vNext->a_eArenaPremiumType(), JQ_ShopPriceType::ziro);
    EXPECT_EQ(vNext->a_btReinforce_Back(), 1);
    EXPECT_EQ(vNext->a_btReinforce_Normal(), 0) << "a fresh install asks the reinforce question";
    EXPECT_EQ(vNext->a_dtFeedbackAfterWardsSec(), dtLater);
    EXPECT_EQ(vNext->a_iGameSoundVolume(), 40);
    EXPECT_EQ(vNext->a_iSuppressionAutoSellCode(), 3);
    EXPECT_EQ(vNext->a_iTutorialFLAGs()[27], 1);
    EXPECT_EQ(vNext->a_iClassLevel()[2], 17);
    EXPECT_TRUE(vNext->a_CheckGuildExplanation());
    EXPECT_FALSE(vNext->a_BattleFieldInviteOption());
    EXPECT_EQ(vNext->a_GraphicQuality(), 1);
    // The loaded quality must also reach the display; keeping it in the manager's field is not
    // enough.
    EXPECT_EQ(engine::Display::Instance().QualityLevel(), 1);
    EXPECT_TRUE(vNext->a_bUseCache());
    auto vNextAccount = Account();
    ASSERT_TRUE(vNextAccount);
    EXPECT_EQ(vNextAccount->a_eAccountType(), JQ_AccountType::google);
    EXPECT_EQ(vNextAccount->a_strNickName(), "Ardent");
    EXPECT_EQ(vNextAccount->a_strAccountID(), "g-1234");
    EXPECT_EQ(vNextAccount->a_lSerialNO(), 9'000'000'001);
    EXPECT_EQ(vNextAccount->a_eInventoryIconType(), JQ_InventoryIconType::small);
}

// Three sources of a value are kept apart here: what the file says, the default used when a file
// exists but lacks the key, and the initial value of a client without a file. GraphicQuality, for
// example, is 0 by the second and 2 by the third.
TEST_F(ConfigTest, KeysMissingFromAnExistingFileTakeTheLoadDefaultsNotTheInitialValues)
{
    // Installed before Initialize, because the empty language in the file is resolved from the
    // device during the load.
    engine::SystemLanguage::Install(
        std::make_unique<engine::DesktopSystemLanguage>(engine::Language::Korean));
    // "not a number" is stored in the proper encoding and fails only when it is parsed, whereas
    // the keys not listed are absent altogether. Both end at the load default.
    WriteConfig({{"Bundle Version", "5"}, {"Language", ""}, {"BgmVolume", "not a number"}});
    auto vResMGR = ResMGR();
    vResMGR->Initialize();
    EXPECT_EQ(engine::Localization::Language(), "한국어") << "an empty language follows the device";
    EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), 5);
    EXPECT_EQ(vResMGR->a_GraphicQuality(), 0) << "a fresh install would get 2";
    EXPECT_EQ(vResMGR->a_eArenaPremiumType(), JQ_ShopPriceType::gold) << "initially arenakey";
    EXPECT_EQ(vResMGR->a_BackGroundMusicVolume(), 0) << "unreadable values take the load default too";
    EXPECT_FALSE(vResMGR->a_bSelectUpgradeOneLevel());
    EXPECT_FALSE(vResMGR->a_BattleFieldInviteOption());
    EXPECT_EQ(vResMGR->a_btReinforce_Normal(), 0);
    EXPECT_EQ(vResMGR->a_iGameSoundVolume(), 100);
    EXPECT_EQ(vResMGR->a_iSuppressionAutoSellCode(), 255);
    EXPECT_EQ(vResMGR->a_dtFeedbackAfterWardsSec(), engine::DateTime::MinValue());
}

TEST_F(ConfigTest, AnUnreadableFileWithoutAGoodCopyCountsAsMissingAndIsKeptBeforeASaveReplacesIt)
{
    // An empty tree is enough to get a valid file, whose first half then serves as the truncated
    // case.
    ASSERT_TRUE(JQ_JSONCtrl::SaveToFile(ConfigPath(), engine::Json::Object()));
    const auto vValid = FileBytes();
    const std::vector<std::pair<const char*, engine::ByteVector>> vCases = {
        {"empty", {}},
        {"random", {0x13, 0x37, 0xC0, 0xFF, 0xEE, 0x42, 0x00, 0x99}},
        {"truncated", engine::ByteVector(vValid.begin(), vValid.begin() + vValid.size() / 2)},
    };
    for (const auto& [strCase, vBytes] : vCases) {
        SCOPED_TRACE(strCase);
        ASSERT_TRUE(engine::WriteFileAtomic(ConfigPath(), vBytes));
        // The copy the last case's save left would read; here neither file does.
        ASSERT_TRUE(engine::WriteFileAtomic(LastGoodPath(), vBytes));
        auto vResMGR = Restart();
        // 2 is the initial value; 0 would mean that the file had counted as present with its keys
        // missing.
        EXPECT_EQ(vResMGR->a_GraphicQuality(), 2);
        EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), 0) << "the first patch takes every bundle for missing";
        EXPECT_EQ(engine::Localization::Language(), "English");

        vResMGR->a_bUseCache(true);
        // The setting changes in memory only: with neither file readable, the saver has no
        // settings to put the key into and must not write.
        vResMGR->SaveUseCache();
        EXPECT_EQ(FileBytes(), vBytes) << "a key saver leaves a damaged file alone";

        // The full save does not need a readable file. It writes from memory, which is why
        // UseCache appears as "1" although its own saver wrote nothing.
        vResMGR->SaveLocalConfig(3);
        const auto vData = ReadBack();
        EXPECT_EQ(Stored(vData, "Bundle Version"), "3");
        EXPECT_EQ(Stored(vData, "UseCache"), "1");
        EXPECT_EQ(engine::ReadFile(ConfigPath() + ".damaged").ValueOr({}), vBytes)
            << "the damaged file is kept beside the new one";
    }
    // A value in the file that is not in the stored form reads as missing.
    WriteConfig({{"GraphicQuality", "1"}});
    auto vData = ReadBack();
    // Set puts the text in as it is, past the encoding that SetData applies, so this value cannot
    // be decoded.
    vData.Set("BgmVolume", engine::Json("%%%"));
    ASSERT_TRUE(JQ_JSONCtrl::SaveToFile(ConfigPath(), vData));
    auto vResMGR = Restart();
    // One value that cannot be decoded does not cost the rest of the file: the quality beside it
    // is still read, and only the volume falls back.
    EXPECT_EQ(vResMGR->a_GraphicQuality(), 1);
    EXPECT_EQ(vResMGR->a_BackGroundMusicVolume(), 0);
}

TEST_F(ConfigTest, ADamagedFileIsReadFromTheLastGoodCopyAndTheNextSaveMendsIt)
{
    auto vResMGR = ResMGR();
    vResMGR->Initialize();
    // Values that differ from the defaults (the volume's load default is 100), so reading them
    // later proves that the copy was used.
    vResMGR->a_iGameSoundVolume(37);
    vResMGR->a_iTutorialFLAGs()[3] = 1;
    vResMGR->SaveLocalConfig(12);
    const auto vGood = FileBytes();
    const std::vector<std::pair<const char*, engine::ByteVector>> vCases = {
        {"empty", {}},
        {"random", {0x13, 0x37, 0xC0, 0xFF, 0xEE, 0x42, 0x00, 0x99}},
        {"truncated", engine::ByteVector(vGood.begin(), vGood.begin() + vGood.size() / 2)},
        {"one byte changed",
         [&] {
             auto vBytes = vGood;
             // Flips a single bit in the middle. The length stays right, so the damage can be
             // noticed only from the content.
             vBytes[vBytes.size() / 2] ^= 0x40;
             return vBytes;
         }()},
    };
    for (const auto& [strCase, vBytes] : vCases) {
        SCOPED_TRACE(strCase);
        // Only the settings file is replaced; the last good copy stays as the saves left it.
        ASSERT_TRUE(engine::WriteFileAtomic(ConfigPath(), vBytes));
        vResMGR = Restart();
        EXPECT_EQ(vResMGR->a_iGameSoundVolume(), 37);
        EXPECT_EQ(vResMGR->a_iTutorialFLAGs()[3], 1);
        // A client that took the file for missing would report version 0 here, as in the test
        // without a good copy.
        EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), 12) << "no new patch from the start";

        vResMGR->a_bUseCache(true);
        vResMGR->SaveUseCache();
        // Here the single-key saver may write, unlike in the test without a good copy: it takes
        // the copy's settings, adds its key and puts the result in place of the damaged file,
        // whose bytes move to ".damaged".
        const auto vData = ReadBack();
        EXPECT_EQ(Stored(vData, "UseCache"), "1") << "a key saver writes the copy's settings back";
        EXPECT_EQ(Stored(vData, "GameSoundVolume"), "37");
        EXPECT_EQ(engine::ReadFile(ConfigPath() + ".damaged").ValueOr({}), vBytes);
        // Puts the setting back, so the "1" the next case looks for has to come from that case's
        // own save.
        vResMGR->a_bUseCache(false);
        vResMGR->SaveUseCache();
    }
}

TEST_F(ConfigTest, AMissingFileOrWhatCannotBeReadInItsPlaceIsReadFromTheCopyAndSavesKeepIt)
{
    // Each entry turns the path into something that cannot be read as settings. The functions
    // capture nothing and so convert to plain function pointers.
    const std::vector<std::pair<const char*, void (*)(const std::string&)>> vCases = {
        {"deleted", [](const std::string& strPath) { std::filesystem::remove(strPath); }},
        {"a folder",
         [](const std::string& strPath) {
             std::filesystem::remove(strPath);
             // The folder is given content because removing a folder that is not empty fails, so a
             // save cannot clear the way by deleting the path as if it were a file.
             std::filesystem::create_directories(strPath + "/inside");
         }},
        // Read whole, these would wait for ever, never end or fill the memory.
        {"a pipe",
         [](const std::string& strPath) {
             std::filesystem::remove(strPath);
             ASSERT_EQ(::mkfifo(strPath.c_str(), 0600), 0);
         }},
        {"a link to an endless device",
         [](const std::string& strPath) {
             std::filesystem::remove(strPath);
             std::filesystem::create_symlink("/dev/zero", strPath);
         }},
        {"a file far too large",
         [](const std::string& strPath) { ASSERT_EQ(::truncate(strPath.c_str(), 200LL * 1024 * 1024), 0); }},
    };
    for (const auto& [strCase, fDamage] : vCases) {
        SCOPED_TRACE(strCase);
        // Each case starts from the state the previous one saved, then writes a full file, so the
        // copy is good before the damage is done.
        auto vResMGR = Restart();
        vResMGR->a_iGameSoundVolume(97);
        vResMGR->SaveLocalConfig(12);
        fDamage(ConfigPath());

        vResMGR = Restart();
        EXPECT_EQ(vResMGR->a_iGameSoundVolume(), 97);
        EXPECT_EQ(JQ_ResMGR::a_iBundleVersion(), 12);
        // Saving now must replace whatever stands at the path and must not spoil the copy with it,
        // so both files are read again and have to hold 97.
        vResMGR->SaveLocalConfig(12);
        for (const auto& strPath : {ConfigPath(), LastGoodPath()}) {
            auto vRead = JQ_JSONCtrl::LoadFromFile(strPath);
            ASSERT_TRUE(vRead) << strPath << ": " << vRead.Error();
            EXPECT_EQ(Stored(vRead.Value(), "GameSoundVolume"), "97") << strPath;
        }
    }
    // Looked at after the last case, so the saves of the cases that follow the folder must have
    // left it in place as well.
    EXPECT_TRUE(engine::DirectoryExists(ConfigPath() + ".damaged/inside")) << "the folder is kept aside";
}

TEST_F(ConfigTest, TheGuestOfTheCopyKeepsTheDeviceIdWhenTheFileAndTheIdFilesAreGone)
{
    // 32 characters, the length the next test expects of every device id, so it can stand in for a
    // real one.
    const std::string strGuest = "0123456789abcdef0123456789abcdef";
    WriteConfig({{"Account Type", "0"}, {"Account ID", strGuest}});
    // Saves the same tree as the copy, so the guest is still named there once the settings file is
    // removed below.
    ASSERT_TRUE(JQ_JSONCtrl::SaveToFile(LastGoodPath(), ReadBack()));
    const auto vFolder = engine::Settings::DataFolder();
    for (const char* strName : {"DeviceId", "DeviceId.bak", "Config.vorp"}) {
        std::filesystem::remove(vFolder / strName);
    }
    // Comes after the removals and before Restart, so the device services start again without the
    // id files.
    engine::ResetDeviceServices();
    auto vResMGR = Restart();
    EXPECT_EQ(engine::DeviceId::Instance().Get(), strGuest);
    // The save must carry the recovered guest into both files; a copy that lost the id could not
    // restore it a second time.
    vResMGR->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    auto vCopy = JQ_JSONCtrl::LoadFromFile(LastGoodPath());
    ASSERT_TRUE(vCopy) << vCopy.Error();
    EXPECT_EQ(Stored(vCopy.Value(), "Account ID"), strGuest) << "the copy still names the guest";
}

TEST_F(ConfigTest, ALostDeviceIdComesBackFromTheGuestTheSettingsName)
{
    const std::string strGuest = "0123456789abcdef0123456789abcdef";
    // Account type "0" is a guest, whose account id is the device id, so it is recovered. With "1"
    // the same text belongs to a signed-in account and must not be adopted.
    const std::vector<std::pair<const char*, bool>> vCases = {{"0", true}, {"1", false}};
    for (const auto& [strType, bRecovered] : vCases) {
        SCOPED_TRACE(strType);
        WriteConfig({{"Account Type", strType}, {"Account ID", strGuest}});
        const auto vFolder = engine::Settings::DataFolder();
        std::filesystem::remove(vFolder / "DeviceId");
        std::filesystem::remove(vFolder / "DeviceId.bak");
        engine::ResetDeviceServices();
        Restart();
        // The comparison gives a bool that is matched with the expected outcome, so the same line
        // checks recovery in one case and its absence in the other.
        EXPECT_EQ(engine::DeviceId::Instance().Get() == strGuest, bRecovered)
            << "a signed-in account's id is no device id";
        // Holds in both cases: when nothing is recovered, the device still gets an id of full
        // length.
        EXPECT_EQ(engine::DeviceId::Instance().Get().size(), 32u);
    }
}

TEST_F(ConfigTest, KeySaversWaitForTheFirstFullSaveAndKeepUnknownKeys)
{
    auto vResMGR = ResMGR();
    vResMGR->Initialize();
    // There is no settings file yet. This saver then leaves its field at 0, while the sell code
    // saver further down does change its field.
    vResMGR->SaveReinforceInfo(JQ_ReinforceCostType::normal, 1);
    vResMGR->a_CheckKayaExplanation(true);
    vResMGR->SaveCheckExplanation(JQ_ExplanatinTYPE::Kaya);
    vResMGR->SaveSuppresionAutoSellCode(4);
    EXPECT_FALSE(engine::FileExists(ConfigPath())) << "no saver creates the file";
    EXPECT_EQ(vResMGR->a_btReinforce_Normal(), 0) << "nor changes the reinforce field without it";
    EXPECT_EQ(vResMGR->a_iSuppressionAutoSellCode(), 4) << "the sell code is kept in memory all the same";

    vResMGR->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    auto vData = ReadBack();
    EXPECT_EQ(Stored(vData, "KayaExplanation"), "1");
    EXPECT_EQ(Stored(vData, "AutoSellCode"), "4");
    // A key the full save does not know, put in by hand to see whether later saves keep it.
    JQ_JSONCtrl::SetData(vData, "msg_guide_intro", "1");
    ASSERT_TRUE(JQ_JSONCtrl::SaveToFile(ConfigPath(), vData));

    vResMGR->SaveReinforceInfo(JQ_ReinforceCostType::premium, 1);
    EXPECT_EQ(vResMGR->a_btReinforce_Premium(), 1);
    // Writes 45 to the file but not to the manager's field, which still holds 33. The file
    // therefore shows 45 until the full save below writes the field over it.
    vResMGR->SaveBattleFieldAutoUsePotionValue(45);
    // The field is set to 7 first, so the saver finds the code unchanged and skips the write; the
    // file keeps "4" until the full save.
    vResMGR->a_iSuppressionAutoSellCode(7);
    vResMGR->SaveSuppresionAutoSellCode(7);
    vData = ReadBack();
    EXPECT_EQ(Stored(vData, "Reinforce_Premium"), "1");
    EXPECT_EQ(Stored(vData, "BattleAutoUsePotion"), "45");
    EXPECT_EQ(Stored(vData, "AutoSellCode"), "4") << "the code in memory already: nothing written";

    vResMGR->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    vData = ReadBack();
    EXPECT_EQ(Stored(vData, "BattleAutoUsePotion"), "33") << "the full save writes the field";
    EXPECT_EQ(Stored(vData, "AutoSellCode"), "7");
    EXPECT_EQ(Stored(vData, "msg_guide_intro"), "1") << "keys the full save does not know survive it";
}

} // namespace
