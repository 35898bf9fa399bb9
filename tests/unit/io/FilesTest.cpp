/*
 * Exercises the file helpers against a real folder that each test creates through TestFolder and
 * that goes away with it. The write tests look at both the target and its neighbours in the
 * folder, since an atomic write goes through a temporary file that must not stay behind. The read
 * tests cover failures and the size bound, and the last two check how a relative name is joined to
 * a base folder without leaving it. Expected failures arrive as Result or Status values, whose
 * message should name the path concerned.
 */
#include "engine/io/Files.h"
#include "engine/io/AtomicFile.h"

#include "TestFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

std::string AsText(const ByteVector& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// The second write is much shorter than the first (5 bytes against 10000), so leftover 'x' bytes
// would reveal a target overwritten in place rather than replaced.
TEST(Files, AtomicWriteCreatesFoldersAndReplacesWhole)
{
    TestFolder folder;
    const auto path = folder / "a/b/Config.vorp";
    ASSERT_TRUE(WriteFileAtomic(path, std::string(10000, 'x')).Ok());
    ASSERT_TRUE(WriteFileAtomic(path, std::string_view("short")).Ok());

    Result<ByteVector> read = ReadFile(path);
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(AsText(read.Value()), "short");
    // No temporary file is left beside the target.
    EXPECT_EQ(folder.Entries(folder / "a/b"), std::vector<std::string>{"Config.vorp"});

    // The usual mode under the umask, not a temporary file's private one.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // With a umask of 022, for example, this expects 0666 & ~022 = 0644. The mask can only be read
    // by setting it, which is why it was changed and put back at once above.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(Files, AtomicWriteOntoFolderFailsAndLeavesNothing)
{
    TestFolder folder;
    // The inner folder makes the target a non-empty folder, which a rename cannot replace.
    ASSERT_TRUE(CreateDirectories(folder / "taken/inner").Ok());
    const ByteVector bytes{1, 2, 3};

    Status written = WriteFileAtomic(folder / "taken", bytes);
    EXPECT_FALSE(written.Ok());
    EXPECT_NE(written.Error().find("taken"), std::string::npos) << written.Error();
    EXPECT_TRUE(DirectoryExists(folder / "taken/inner"));
    EXPECT_EQ(folder.Entries(folder.Path()), std::vector<std::string>{"taken"});
}

TEST(Files, UncommittedAtomicFileLeavesTargetAlone)
{
    TestFolder folder;
    const auto path = folder / "Data.vorp";
    ASSERT_TRUE(WriteFileAtomic(path, std::string_view("old")).Ok());
    {
        // The block ends the file's life without a commit, so its destructor has to drop the
        // temporary file.
        AtomicFile file;
        ASSERT_TRUE(file.Open(path).Ok());
        ASSERT_TRUE(file.Write(ByteVector{'n', 'e', 'w'}).Ok());
    }
    EXPECT_EQ(AsText(ReadFile(path).Value()), "old");
    EXPECT_EQ(folder.Entries(folder.Path()), std::vector<std::string>{"Data.vorp"});
}

TEST(Files, AtomicWriteRemovesWhatAKilledWriterLeftButNotALiveWrite)
{
    TestFolder folder;
    // A child that exits at once yields a process id that belonged to a real process and is now
    // dead.
    const pid_t dead = ::fork();
    ASSERT_GE(dead, 0);
    // _exit skips the exit handlers and buffered output the child copied from the test process.
    if (dead == 0) {
        ::_exit(0);
    }
    // Until it is reaped, an exited child still holds its process id and would look alive to a
    // check by id.
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    // A temporary name is a dot, the target's name, the writer's process id, a number and ".tmp".
    // The three names differ in one respect each: a dead writer, this living process, and a dead
    // writer of another target.
    const std::string left = ".Data.vorp." + std::to_string(dead) + ".7.tmp";
    const std::string live = ".Data.vorp." + std::to_string(::getpid()) + ".8.tmp";
    const std::string other = ".Other.vorp." + std::to_string(dead) + ".9.tmp";
    for (const auto& name : {left, live, other}) {
        ASSERT_TRUE(WriteFileAtomic(folder / name, std::string_view("part")).Ok());
    }
    // Writing Data.vorp is what triggers the cleanup; only the leftover with its own name and a
    // dead writer may go.
    ASSERT_TRUE(WriteFileAtomic(folder / "Data.vorp", std::string_view("new")).Ok());
    auto expected = std::vector<std::string>{live, other, "Data.vorp"};
    // Entries returns sorted names, so the expected list is sorted the same way.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Entries(folder.Path()), expected);
}

TEST(Files, ReadFailuresNameThePath)
{
    TestFolder folder;
    Result<ByteVector> missing = ReadFile(folder / "absent.vorp");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("absent.vorp"), std::string::npos) << missing.Error();
    EXPECT_FALSE(ReadFile(folder.Path()).Ok());
    // Taking the value of a failed Result throws instead of returning an empty vector that could
    // pass for an empty file.
    EXPECT_THROW(static_cast<void>(missing.Value()), BadResultAccess);
}

TEST(Files, BoundedReadTakesOnlyARegularFileWithinItsBound)
{
    TestFolder folder;
    ASSERT_TRUE(WriteFileAtomic(folder / "small", std::string_view("twelve bytes")));
    // One byte past the bound of 12 used below, while "twelve bytes" fits it exactly.
    ASSERT_TRUE(WriteFileAtomic(folder / "large", std::string(13, 'x')));
    std::filesystem::create_symlink(folder / "small", folder / "link");
    // Opening a pipe for reading normally blocks until a writer appears, so a reader that does not
    // guard against that would hang here.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    // The link leads to a device that never reaches an end; links are followed, but what they lead
    // to must still be a regular file.
    std::filesystem::create_symlink("/dev/zero", folder / "zero");
    std::filesystem::create_directories(folder / "folder");
    // A sparse file: its size is large, its blocks are not.
    ASSERT_TRUE(WriteFileAtomic(folder / "sparse", std::string_view()));
    ASSERT_EQ(::truncate((folder / "sparse").c_str(), 200LL * 1024 * 1024), 0);

    const struct {
        const char* name;
        bool readable;
    } cases[] = {
        {"small", true}, {"link", true},    {"large", false},  {"pipe", false},
        {"zero", false}, {"folder", false}, {"sparse", false}, {"absent", false},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // The bound is inclusive: 12 bytes are read, 13 are refused.
        Result<ByteVector> read = ReadRegularFile(folder / item.name, 12);
        ASSERT_EQ(read.Ok(), item.readable) << (read.Ok() ? "" : read.Error());
        if (read.Ok()) {
            EXPECT_EQ(AsText(read.Value()), "twelve bytes");
        } else {
            EXPECT_NE(read.Error().find(item.name), std::string::npos) << read.Error();
        }
    }
}

TEST(Files, ExistenceAndRemoval)
{
    TestFolder folder;
    ASSERT_TRUE(WriteFileAtomic(folder / "d/f", std::string_view("1")).Ok());
    EXPECT_TRUE(FileExists(folder / "d/f"));
    EXPECT_FALSE(DirectoryExists(folder / "d/f"));
    EXPECT_TRUE(DirectoryExists(folder / "d"));
    EXPECT_FALSE(FileExists(folder / "d"));

    EXPECT_TRUE(RemoveAll(folder / "d").Ok());
    EXPECT_FALSE(DirectoryExists(folder / "d"));
    // Removal is repeated on purpose, so callers need not check for existence first.
    EXPECT_TRUE(RemoveAll(folder / "d").Ok()) << "a missing path is not an error";
    ASSERT_TRUE(CreateDirectories(folder / "x/y").Ok());
    EXPECT_TRUE(CreateDirectories(folder / "x/y").Ok()) << "an existing folder is fine";
    ASSERT_TRUE(WriteFileAtomic(folder / "file", std::string_view("")).Ok());
    // "file" is a regular file, so no folder can be created below it.
    EXPECT_FALSE(CreateDirectories(folder / "file/sub").Ok());
}

TEST(Files, JoinInsideAcceptsRelativeNames)
{
    const std::filesystem::path base = "/data";
    // Backslashes count as separators and "." parts are dropped. Dots are only special when they
    // make up a whole part, so "a..b", "..c" and "..." stay ordinary names.
    const std::pair<std::string, std::string> cases[] = {
        {"Config.vorp", "/data/Config.vorp"}, {"Charts/item.vorp", "/data/Charts/item.vorp"},
        {"Assets\\ui", "/data/Assets/ui"},    {"./Assets/./base", "/data/Assets/base"},
        {"a..b/..c", "/data/a..b/..c"},       {"...", "/data/..."},
    };
    for (const auto& [name, expected] : cases) {
        Result<std::filesystem::path> joined = JoinInside(base, name);
        ASSERT_TRUE(joined.Ok()) << name << ": " << joined.Error();
        EXPECT_EQ(joined.Value(), expected) << name;
    }
}

TEST(Files, JoinInsideRefusesNamesThatLeave)
{
    // A ".." part is refused even where the path would end up inside, as in "a/..". Empty parts,
    // and names that come down to the base itself, are refused too. The explicit length of 3 keeps
    // the NUL and the "b" after it, which a plain literal would cut off.
    const std::string refused[] = {
        "",     "/etc/passwd", "\\etc\\passwd", "..", "../x", "a/../../x", "a\\..\\..\\x",
        "a//b", "a/",          "//server/x",    ".",  "./",   "a/./..",    std::string("a\0b", 3),
        "a/..", "..\\",
    };
    for (const std::string& name : refused) {
        EXPECT_FALSE(JoinInside("/data", name).Ok()) << '"' << name << '"';
    }
}

} // namespace
} // namespace engine
