// The battlefield's side of the rules: its status on the server clock (or as a test
// holds it), the bosses left of each opening, kept in the accounts file, and the stage
// starts it refuses.

#include "devserver/Charts.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

// The difficulty of a battlefield stage row; none for another stage.
std::optional<int> BattlefieldDifficulty(const engine::Json& stage)
{
    if (stage.IsEmpty() || Charts::Int(stage, "btType") != kBattlefieldStageType) {
        return std::nullopt;
    }
    return Charts::Int(stage, "btDifficulty");
}

Battlefield::Kept KeptOf(const engine::Json& saved)
{
    Battlefield::Kept kept;
    if (saved.Contains("opening")) {
        kept.opening = engine::TryParseLong(saved["opening"].Text());
    }
    const auto& bosses = saved["bosses"].Items();
    for (std::size_t difficulty = 0; difficulty < kept.bosses.size() && difficulty < bosses.size();
         ++difficulty) {
        kept.bosses[difficulty] = engine::TryParseInt(bosses[difficulty].Text()).value_or(0);
    }
    return kept;
}

engine::Json SavedOf(const Battlefield::Kept& kept)
{
    auto saved = engine::Json::Object();
    if (kept.opening) {
        saved.Set("opening", engine::ToText(*kept.opening));
    }
    auto bosses = engine::Json::Array();
    for (const int count : kept.bosses) {
        bosses.Add(engine::Json(engine::ToText(count)));
    }
    saved.Set("bosses", std::move(bosses));
    return saved;
}

} // namespace

template <class Step> auto Rules::WithBattlefield(Step step)
{
    // The accounts file holds the counts; what the step changed goes back into it.
    auto& saved = m_accounts.Battlefield();
    const Battlefield::Kept before = KeptOf(saved);
    m_battlefield.Restore(before);
    auto result = step(m_battlefield, NowTicks());
    if (const Battlefield::Kept after = m_battlefield.Keep();
        !(after == before) || !saved.Contains("bosses")) {
        saved = SavedOf(after);
        SaveAccounts();
    }
    return result;
}

BattlefieldReport Rules::BattlefieldNow()
{
    const std::lock_guard lock(m_mutex);
    return WithBattlefield([](Battlefield& field, std::int64_t now) { return field.Report(now); });
}

void Rules::BattlefieldBossDown(int stageId)
{
    const std::lock_guard lock(m_mutex);
    const auto difficulty = BattlefieldDifficulty(m_charts.Row("JQ_STAGE_CHART", stageId));
    if (!difficulty) {
        return;
    }
    WithBattlefield([&](Battlefield& field, std::int64_t now) { return field.BossDown(*difficulty, now); });
}

void Rules::ForceBattlefield(std::optional<BattleStatus> status)
{
    const std::lock_guard lock(m_mutex);
    WithBattlefield([&](Battlefield& field, std::int64_t now) {
        field.Force(status, now);
        return true;
    });
}

void Rules::SetBattlefieldBosses(int count)
{
    const std::lock_guard lock(m_mutex);
    WithBattlefield([&](Battlefield& field, std::int64_t now) {
        field.SetBosses(count, now);
        return true;
    });
}

std::optional<Reply> Rules::BattlefieldStartRefusal(const engine::Json& stage)
{
    const auto difficulty = BattlefieldDifficulty(stage);
    if (!difficulty || WithBattlefield([&](Battlefield& field, std::int64_t now) {
            return field.MayStart(*difficulty, now);
        })) {
        return std::nullopt;
    }
    return std::move(Reply().ResultRow(Code(StageStartRefusal::BattlefieldShut)));
}

} // namespace devserver
