// The stand-in's writes of several state files: all of a call's changes or none.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "devserver/StateJournal.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;
using devserver::StateJournal;

// Fixture with two state files of known text in a folder of their own, so that a test can block
// one file, write through the journal and compare what each file holds afterwards.
class StateJournalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = engine::Settings::DataFolder() / "journal-state";
        // A journal or a blocking folder left by an earlier run would change the outcome, so the
        // folder starts empty.
        ASSERT_TRUE(engine::RemoveAll(m_folder).Ok());
        ASSERT_TRUE(engine::CreateDirectories(m_folder).Ok());
        Put("accounts.json", "accounts before");
        Put("guilds.json", "guilds before");
    }

    void Put(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(engine::WriteFileAtomic(m_folder / name, std::string_view(text)).Ok());
    }

    std::string Read(const std::string& name) const
    {
        // A file that cannot be read gives an empty text, which matches none of the texts the
        // tests expect.
        const auto bytes = engine::ReadFile(m_folder / name).ValueOr({});
        return {bytes.begin(), bytes.end()};
    }

    fs::path m_folder;
};

TEST_F(StateJournalTest, AWriteCutBetweenTheFilesIsFinishedAtTheNextStart)
{
    const StateJournal journal(m_folder);
    // The second file cannot be replaced, as if the server died after the first one.
    ASSERT_TRUE(engine::RemoveAll(m_folder / "guilds.json").Ok());
    // A folder that is not empty cannot be replaced by a file, so the write gets past
    // accounts.json and fails at guilds.json.
    ASSERT_TRUE(engine::CreateDirectories(m_folder / "guilds.json" / "in-the-way").Ok());
    EXPECT_FALSE(journal.Write({{"accounts.json", "accounts after"}, {"guilds.json", "guilds after"}}).Ok());
    EXPECT_EQ(Read("accounts.json"), "accounts after");
    EXPECT_TRUE(engine::FileExists(m_folder / StateJournal::kFileName))
        << "the journal stays for the restart";

    // With the obstacle gone, Recover has to take the text of guilds.json from the journal, as the
    // test does not pass it again.
    ASSERT_TRUE(engine::RemoveAll(m_folder / "guilds.json").Ok());
    ASSERT_TRUE(journal.Recover().Ok());
    EXPECT_EQ(Read("accounts.json"), "accounts after");
    EXPECT_EQ(Read("guilds.json"), "guilds after");
    EXPECT_FALSE(engine::FileExists(m_folder / StateJournal::kFileName));
    EXPECT_TRUE(journal.Recover().Ok()) << "nothing left to finish";

    // The files come in the other order here, and the write shows that the journal still works
    // after a recovery.
    ASSERT_TRUE(journal.Write({{"guilds.json", "guilds again"}, {"accounts.json", "accounts again"}}).Ok());
    EXPECT_EQ(Read("accounts.json"), "accounts again");
    EXPECT_EQ(Read("guilds.json"), "guilds again");
    EXPECT_FALSE(engine::FileExists(m_folder / StateJournal::kFileName));
}

TEST_F(StateJournalTest, AJournalNamingAFileOutsideTheFolderOrDamagedIsRefused)
{
    const StateJournal journal(m_folder);
    for (const char* strJournal : {R"({"files": [{"name": "../accounts.json", "text": "x"}]})",
                                   R"({"files": [{"name": "journal.json", "text": "x"}]})", R"({"files")"}) {
        SCOPED_TRACE(strJournal);
        // Each round replaces the journal of the round before, so no case depends on another.
        Put(StateJournal::kFileName, strJournal);
        EXPECT_FALSE(journal.Recover().Ok());
        EXPECT_EQ(Read("accounts.json"), "accounts before");
    }
}

} // namespace
