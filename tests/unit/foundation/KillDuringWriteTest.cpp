// A client killed outright (SIGKILL) while it saves the settings, records a store
// purchase or unpacks a patch: the next launch reads the file whole, with the state
// from before the write or after it, and a recorded purchase is never lost.

#include <csignal>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/io/Compression.h"
#include "engine/io/Files.h"
#include "game/foundation/Encryptor.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_ReceiptFile.h"
#include "tests/unit/foundation/ResMGRTestSetup.h"

namespace {

using solvane::testing::ResMGRTest;

// Rounds per file; each kills a writer at a different moment of its loop.
constexpr int kRounds = 12;

class KillDuringWriteTest : public ResMGRTest {
protected:
    void SetUp() override
    {
        ResMGRTest::SetUp();
        WriteBuiltIn();
        ASSERT_TRUE(ResMGR());
    }

    // Runs `write(i)` for i = 0, 1, 2, ... in a child process, kills it with SIGKILL
    // after a delay that grows each round, and calls `check` in this process after
    // each kill, as the next launch would read the file.
    static void KillWhileWriting(const std::function<void(int)>& write, const std::function<void()>& check)
    {
        for (int round = 0; round < kRounds; ++round) {
            int ready[2];
            ASSERT_EQ(::pipe(ready), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(ready[0]);
                for (int i = 0;; ++i) {
                    write(i);
                    if (i == 0) {
                        // The first write is whole: from here on the file exists.
                        (void)!::write(ready[1], "x", 1);
                    }
                }
            }
            ::close(ready[1]);
            char byte = 0;
            ASSERT_EQ(::read(ready[0], &byte, 1), 1);
            ::close(ready[0]);
            ::usleep(static_cast<useconds_t>(round * 1700));
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            check();
        }
    }
};

TEST_F(KillDuringWriteTest, TheSettingsReadBackWithTheOldOrTheNewVolume)
{
    auto vResMGR = ResMGR();
    vResMGR->Initialize();
    KillWhileWriting(
        [&](int i) {
            vResMGR->a_iGameSoundVolume(i % 2 == 0 ? 10 : 90);
            vResMGR->SaveLocalConfig(i);
        },
        [] {
            const auto vRead = JQ_JSONCtrl::LoadFromFile(JQ_ResMGR::a_strConfigPath());
            ASSERT_TRUE(vRead) << vRead.Error();
            const auto strVolume = JQ_JSONCtrl::GetData(vRead.Value(), "GameSoundVolume").value_or("");
            EXPECT_TRUE(strVolume == "10" || strVolume == "90") << strVolume;
        });
    vResMGR->Initialize();
    EXPECT_TRUE(vResMGR->a_iGameSoundVolume() == 10 || vResMGR->a_iGameSoundVolume() == 90);
}

TEST_F(KillDuringWriteTest, APendingPurchaseSurvivesWhileAnotherIsRecordedAndGranted)
{
    const JQ_ReceiptFile vFile(JQ_ResMGR::a_strReceiptPath());
    const auto vEntry = [](const std::string& strID) {
        engine::Json vItem = engine::Json::Object();
        vItem.Set("orderId", strID);
        vItem.Set("receipt", std::string(600, 'r'));
        return vItem;
    };
    KillWhileWriting(
        [&](int i) {
            // The first purchase waits for the server; a second one is recorded, then
            // granted and dropped again.
            engine::Json vEntries = engine::Json::Array();
            vEntries.Add(vEntry("first"));
            if (i % 2 == 1) {
                vEntries.Add(vEntry("second"));
            }
            ASSERT_TRUE(vFile.Write(vEntries));
        },
        [&] {
            const auto vRead = vFile.Read();
            ASSERT_TRUE(vRead) << vRead.Error();
            const auto& vEntries = vRead.Value();
            ASSERT_TRUE(vEntries.Count() == 1 || vEntries.Count() == 2);
            EXPECT_EQ(vEntries[0]["orderId"].Text(), "first");
        });
}

TEST_F(KillDuringWriteTest, AnUnpackedPatchIsTheOldOrTheNewFileWhole)
{
    const std::string strOld(300'000, 'o');
    const std::string strNew(500'000, 'n');
    const auto vOld = engine::GzipCompress(
        engine::ByteSpan(reinterpret_cast<const std::uint8_t*>(strOld.data()), strOld.size()));
    const auto vNew = engine::GzipCompress(
        engine::ByteSpan(reinterpret_cast<const std::uint8_t*>(strNew.data()), strNew.size()));
    ASSERT_TRUE(vOld && vNew);
    const std::string strTarget = (engine::Settings::DataFolder() / "Assets" / "bundle").string();
    KillWhileWriting(
        [&](int i) {
            ASSERT_TRUE(Encryptor::Compress(i % 2 == 0 ? vOld.Value() : vNew.Value(), strTarget, false));
        },
        [&] {
            const auto vRead = engine::ReadFile(strTarget);
            ASSERT_TRUE(vRead) << vRead.Error();
            const std::string strRead(vRead.Value().begin(), vRead.Value().end());
            EXPECT_TRUE(strRead == strOld || strRead == strNew) << strRead.size();
        });
}

} // namespace
