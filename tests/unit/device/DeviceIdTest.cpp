// The desktop device id: kept across runs, checked on reading, and recovered rather
// than replaced when its file is damaged.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/device/DeviceId.h"
#include "engine/io/Files.h"

using namespace engine;

namespace {

// SOLVANE_HOME has to be set before these tests run, since a path cannot be built from the null
// that getenv returns for an unset variable.
std::filesystem::path Home()
{
    return std::getenv("SOLVANE_HOME");
}

// An unreadable file gives "<missing>" and an empty one gives "", so the cases below can tell a
// file that was never made from one kept with no content.
std::string Text(const std::filesystem::path& path)
{
    auto bytes = ReadFile(path);
    return bytes ? std::string(bytes.Value().begin(), bytes.Value().end()) : "<missing>";
}

class DeviceIdTest : public ::testing::Test {
protected:
    // The recovery is shared by the whole process. Clearing it here keeps one test's guest id from
    // being handed to the next test.
    void TearDown() override { DeviceId::SetRecovery(nullptr); }
};

TEST_F(DeviceIdTest, StaysTheSameForADataFolderAndDiffersBetweenFolders)
{
    const auto first = Home() / "one";
    const auto id = DesktopDeviceId(first).Get();
    EXPECT_EQ(id.size(), 32u);
    // A new object has nothing in memory from the first, so an equal id must have come from the
    // folder.
    EXPECT_EQ(DesktopDeviceId(first).Get(), id);
    EXPECT_NE(DesktopDeviceId(Home() / "two").Get(), id);
    EXPECT_EQ(Text(first / "DeviceId"), id);
    EXPECT_FALSE(FileExists(first / "DeviceId.damaged"));
}

// Each case damages the files of a device that already has an id, then starts a new run.
struct Damage {
    const char* name;
    // Gets the folder and the id stored there, and changes the files on disk.
    std::function<void(const std::filesystem::path&, const std::string&)> apply;
    // The guest id the settings still name, when they do.
    bool bRecovery;
    // False only where neither file nor the recovery can give the old id, so a new one has to be
    // made.
    bool bSameId;
    // What the damaged main file held, when it is kept.
    std::function<std::string(const std::string&)> kept;
};

// ASSERT_TRUE returns from this helper alone. The calling test is marked as failed but goes on.
void Write(const std::filesystem::path& path, std::string_view text)
{
    ASSERT_TRUE(WriteFileAtomic(path, text));
}

// Changes one character and keeps the length and the alphabet, so the result still looks like an
// id: "0123456789..." becomes "0123406789...", and a '0' in that place becomes '1'. Only a check
// of the content can tell it from the real one.
std::string Altered(std::string id)
{
    id[5] = id[5] == '0' ? '1' : '0';
    return id;
}

TEST_F(DeviceIdTest, ADamagedIdComesBackFromItsCopyOrTheLastGuestAndIsNeverDroppedUnkept)
{
    // Expected where no damaged main file is set aside: it was gone, was not a regular file, or
    // was intact.
    const auto none = [](const std::string&) { return std::string("<missing>"); };
    const Damage cases[] = {
        {"emptied", [](auto& f, auto&) { Write(f / "DeviceId", ""); }, false, true,
         [](auto&) { return std::string(); }},
        {"shortened", [](auto& f, auto& id) { Write(f / "DeviceId", id.substr(0, 31)); }, false, true,
         [](auto& id) { return id.substr(0, 31); }},
        {"altered", [](auto& f, auto& id) { Write(f / "DeviceId", Altered(id)); }, false, true,
         [](auto& id) { return Altered(id); }},
        {"garbage", [](auto& f, auto&) { Write(f / "DeviceId", "bad id\n\"; rm"); }, false, true,
         [](auto&) { return std::string("bad id\n\"; rm"); }},
        {"removed", [](auto& f, auto&) { std::filesystem::remove(f / "DeviceId"); }, false, true, none},
        // Neither may be read: a pipe would wait for ever, the device never ends.
        {"a pipe",
         [](auto& f, auto&) {
             std::filesystem::remove(f / "DeviceId");
             ASSERT_EQ(::mkfifo((f / "DeviceId").c_str(), 0600), 0);
         },
         false, true, none},
        {"a link to an endless device",
         [](auto& f, auto&) {
             std::filesystem::remove(f / "DeviceId");
             std::filesystem::create_symlink("/dev/zero", f / "DeviceId");
         },
         false, true, none},
        {"copy damaged", [](auto& f, auto& id) { Write(f / "DeviceId.bak", Altered(id) + "\nffff\n"); },
         false, true, none},
        {"both damaged, the settings name the guest",
         [](auto& f, auto& id) {
             // Dropping the first character leaves 31 of 32, so the main file fails on its length,
             // while the copy carries the right id over a changed second line.
             Write(f / "DeviceId", id.substr(1));
             Write(f / "DeviceId.bak", id + "\n0000000000000000\n");
         },
         true, true, [](auto& id) { return id.substr(1); }},
        {"both removed, the settings name the guest",
         [](auto& f, auto&) {
             std::filesystem::remove(f / "DeviceId");
             std::filesystem::remove(f / "DeviceId.bak");
         },
         true, true, none},
        {"both damaged, nothing names the guest",
         [](auto& f, auto& id) {
             Write(f / "DeviceId", id.substr(2));
             std::filesystem::remove(f / "DeviceId.bak");
         },
         false, false, [](auto& id) { return id.substr(2); }},
    };
    // Gives each case a folder of its own, damage0, damage1 and so on, so that no files are
    // carried over from the case before.
    int iCase = 0;
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.name);
        const auto folder = Home() / ("damage" + std::to_string(iCase++));
        const auto id = DesktopDeviceId(folder).Get();
        damage.apply(folder, id);
        // The lambda holds its own copy of the id, so the recovery does not depend on this loop's
        // variables.
        DeviceId::SetRecovery(damage.bRecovery ? DeviceId::Recovery([id] { return id; }) : nullptr);

        const auto next = DesktopDeviceId(folder).Get();
        // Compares two truth values, so the last case also fails if the old id comes back when
        // nothing should know it.
        EXPECT_EQ(next == id, damage.bSameId) << id << " / " << next;
        EXPECT_EQ(next.size(), 32u);
        EXPECT_EQ(Text(folder / "DeviceId"), next) << "the id is stored again";
        // For "shortened" this is the 31 characters that were written, for "emptied" an empty
        // text, and for "removed" the "<missing>" of Text.
        EXPECT_EQ(Text(folder / "DeviceId.damaged"), damage.kept(id));
        // Both files are whole again: the run after needs neither the copy nor the recovery.
        DeviceId::SetRecovery(nullptr);
        // With the main file gone and no recovery set, the same id can come only from the copy,
        // which shows that the copy was rewritten too.
        std::filesystem::remove(folder / "DeviceId");
        EXPECT_EQ(DesktopDeviceId(folder).Get(), next);
    }
}

TEST_F(DeviceIdTest, WhatIsLeftOfLostIdsIsKeptAndNoEarlierKeptFileIsReplaced)
{
    const auto folder = Home() / "kept";
    const auto first = DesktopDeviceId(folder).Get();
    Write(folder / "DeviceId", "first damage");
    // Cutting three characters leaves 29 of 32, so the copy cannot give the id back either, and no
    // recovery is set in this test.
    Write(folder / "DeviceId.bak", first.substr(3) + "\n0\n");
    const auto second = DesktopDeviceId(folder).Get();
    EXPECT_NE(second, first);
    EXPECT_EQ(Text(folder / "DeviceId.damaged"), "first damage");
    // The copy is set aside under its own name, as it may hold the better part of the lost id.
    EXPECT_EQ(Text(folder / "DeviceId.bak.damaged"), first.substr(3) + "\n0\n");

    // The second loss finds DeviceId.damaged already taken. The earlier file must keep its text,
    // and the new one goes to the name ending in -2.
    Write(folder / "DeviceId", "second damage");
    std::filesystem::remove(folder / "DeviceId.bak");
    DesktopDeviceId(folder).Get();
    EXPECT_EQ(Text(folder / "DeviceId.damaged"), "first damage");
    EXPECT_EQ(Text(folder / "DeviceId.damaged-2"), "second damage");
}

TEST_F(DeviceIdTest, AnIdThatCouldNotBeStoredIsStoredByALaterCall)
{
    const auto folder = Home() / "full";
    // A folder where the copy goes makes its write fail, as a full disk would.
    std::filesystem::create_directories(folder / "DeviceId.bak" / "in the way");
    // The same object is used for all three calls below, because it has to remember both the id
    // and that storing it is still due.
    DesktopDeviceId device(folder);
    const auto id = device.Get();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(device.Get(), id);
    std::filesystem::remove_all(folder / "DeviceId.bak");
    // The path of the copy is free now, so this call can finish the storing. The id must not
    // change on the way.
    EXPECT_EQ(device.Get(), id);
    std::filesystem::remove(folder / "DeviceId");
    EXPECT_EQ(DesktopDeviceId(folder).Get(), id) << "the copy was written once the way was free";
}

TEST_F(DeviceIdTest, ARecoveredIdMustHaveTheFormThisDeviceMakes)
{
    const auto folder = Home() / "recovery";
    // None of these has the form of an id: no text, a foreign form, 32 characters with a capital F
    // at the end, and only 16 characters.
    for (const char* recovered : {"", "g-1234", "0123456789abcdef0123456789abcdeF", "0123456789abcdef"}) {
        DeviceId::SetRecovery([recovered] { return std::string(recovered); });
        // Removes the main file and the copy left by the round before. Otherwise the id would be
        // read from them and the recovery would not be put to the test.
        std::filesystem::remove_all(folder);
        const auto id = DesktopDeviceId(folder).Get();
        EXPECT_NE(id, recovered);
        EXPECT_EQ(id.size(), 32u);
    }
}

} // namespace
