/*
 * Initializes the resource manager in OnCreate and fills the settings window in OnStart. The two
 * damage methods overwrite the settings file, alone or with its .bak copy, and touch only the disk
 * and the status label: the open window is not refreshed.
 */
#include "tests/scenes/ConfigParts.h"

#include "engine/io/Files.h"
#include "engine/widgets/Label.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SettingCtrl.h"

ENGINE_DESCRIBE(solvane::journeys::ConfigShowcase, FIELD(m_window), FIELD(m_status), METHOD(DamageFile),
                METHOD(DamageBothFiles))

namespace solvane::journeys {

void ConfigShowcase::OnCreate()
{
    if (auto resMGR = JQ_ResMGR::a_inst()) {
        resMGR->Initialize();
    }
}

void ConfigShowcase::OnStart()
{
    if (m_window) {
        m_window->InitializationSetting(JQ_UseOption::GameSetting, {});
    }
}

void ConfigShowcase::DamageFile()
{
    const auto written = engine::WriteFileAtomic(JQ_ResMGR::a_strConfigPath(), "\x01\x7fnot a settings file");
    if (m_status) {
        m_status->SetText(written ? "Settings file damaged" : "Settings file not written");
    }
}

void ConfigShowcase::DamageBothFiles()
{
    const auto path = JQ_ResMGR::a_strConfigPath();
    // A failed first write ends the expression, so the .bak copy is then left as it was. The
    // success text needs both writes.
    const auto written = engine::WriteFileAtomic(path, "\x01\x7fnot a settings file") &&
                         engine::WriteFileAtomic(path + ".bak", "\x02\x7fnot a settings file either");
    if (m_status) {
        m_status->SetText(written ? "Both settings files damaged" : "Settings files not written");
    }
}

} // namespace solvane::journeys
