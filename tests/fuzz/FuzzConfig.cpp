// The settings file as a launch finds it: the rest of the input, saved in the
// data-file form when it is JSON text and written raw otherwise, stands as the file
// (first byte even) or as its last good copy (odd). A load, a full save and a second
// load must agree.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/device/Settings.h"
#include "engine/scene/World.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

engine::Ref<JQ_ResMGR> Manager()
{
    static const engine::Ref<JQ_ResMGR> vResMGR = [] {
        // Read once: the folder is emptied at every input.
        const auto vDeployment = fuzz::FreshDataFolder() / "deployment.json";
        (void)engine::WriteFileAtomic(
            vDeployment,
            std::string_view(
                R"({"apiUrl": "http://127.0.0.1:1/", "dataFileSalt": "000102030405060708090a0b0c0d0e"})"));
        (void)engine::Settings::LoadFrom(vDeployment);
        engine::World::Start("fuzz");
        return JQ_ResMGR::a_inst();
    }();
    return vResMGR;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    auto vResMGR = Manager();
    (void)fuzz::FreshDataFolder();
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    const std::string strPath = JQ_ResMGR::a_strConfigPath() + (data[0] % 2 == 0 ? "" : ".bak");
    if (const auto vTree = fuzz::AsTree(rest)) {
        (void)JQ_JSONCtrl::SaveToFile(strPath, *vTree);
    } else {
        fuzz::PutFile(strPath, rest);
    }
    vResMGR->Initialize();
    const int iVolume = vResMGR->a_iGameSoundVolume();
    const int iQuality = vResMGR->a_GraphicQuality();
    const int iBundleVersion = JQ_ResMGR::a_iBundleVersion();
    vResMGR->SaveLocalConfig(iBundleVersion);
    vResMGR->Initialize();
    if (vResMGR->a_iGameSoundVolume() != iVolume || vResMGR->a_GraphicQuality() != iQuality ||
        JQ_ResMGR::a_iBundleVersion() != iBundleVersion) {
        __builtin_trap();
    }
    return 0;
}
