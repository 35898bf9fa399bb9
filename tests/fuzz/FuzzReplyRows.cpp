// The typed readers of server replies: a reply body (JSON text) whose every value
// reads, as the handlers check before they read, handed to the row readers of other
// players' characters, the arena and guild rankings, guild lists, members and notices,
// the hall of honor and the champion statue's header and figure.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/api/calls/JQ_CharacterRows.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildListDATA.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildNotice.h"
#include "game/guild/JQ_GuildRankingDATA.h"
#include "game/social/JQ_ChampionSculptureCtrl.h"
#include "game/social/JQ_HallOfHonorCategoryType.h"
#include "game/social/JQ_HallOfHonorData.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

// The readers look charts up through the managers of a running world.
engine::Ref<JQ_ChampionSculptureCtrl> Statue()
{
    static const engine::Ref<JQ_ChampionSculptureCtrl> vStatue = [] {
        (void)fuzz::FreshDataFolder();
        engine::World::Start("fuzz");
        return engine::Object::Create("statue")->AddComponent<JQ_ChampionSculptureCtrl>();
    }();
    return vStatue;
}

template <class T> void ReadEach(const engine::Json& vTable)
{
    for (const auto& vRow : vTable.Items()) {
        auto vRecord = engine::Shared<T>::Make();
        vRecord->FromJSON(vRow);
    }
}

void ReadCharacter(const engine::Json& vReply, std::uint8_t btForm)
{
    const JQ_CharacterRowForm vForm{(btForm & 1) != 0, (btForm & 2) != 0, (btForm & 4) != 0,
                                    (btForm & 8) != 0};
    JQ_CharacterRows vRows;
    vRows.ReadHead(vReply["table0"][0]);
    vRows.ReadGear(vReply["table1"], vForm);
    vRows.ReadSkills(vReply["table2"], vForm);
    vRows.ReadCostumes(vReply["table3"]);
    vRows.ReadAncients(vReply["table4"]);
    (void)vRows.GearValue();
    (void)vRows.SkillValue((btForm & 16) != 0);
    (void)vRows.CostumeValue();
    (void)vRows.AncientValue();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    auto vStatue = Statue();
    const auto vReply = fuzz::AsTree(std::span(data + 1, size - 1));
    if (!vReply || !JQ_JSONCtrl::IsAllData(*vReply)) {
        return 0;
    }
    const std::uint8_t btPick = data[0];
    const auto& vRows = (*vReply)["table0"];
    ReadCharacter(*vReply, btPick);
    (void)JQ_AccountCtrl::ReadRankParser(vRows);
    ReadEach<JQ_GuildRankingDATA>(vRows);
    ReadEach<JQ_Guild>(vRows);
    ReadEach<JQ_GuildListDATA>(vRows);
    ReadEach<JQ_GuildMember>(vRows);
    ReadEach<JQ_GuildNotice>(vRows);
    const auto eCategory = static_cast<JQ_HallOfHonorCategoryType>(btPick >> 5);
    for (const auto& vRow : vRows.Items()) {
        auto vHonor = engine::Shared<JQ_HallOfHonorData>::Make();
        vHonor->FromJSON(vRow, eCategory);
        vHonor->JsonToMyData(vRow, eCategory);
    }
    vStatue->ParseHeader(vRows[0]);
    (void)vStatue->ParseRemain(*vReply);
    return 0;
}
