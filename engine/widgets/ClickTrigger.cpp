/*
 * Keeps a callback list that Append fills, skipping null entries, and that a click or a direct Run
 * call invokes.
 */
#include "engine/widgets/ClickTrigger.h"

#include "engine/scene/Callback.h"

ENGINE_DESCRIBE(engine::ClickTrigger, FIELD(m_onClick), METHOD(Run), METHOD(Clear))

namespace engine {

void ClickTrigger::Append(Shared<Callback> callback)
{
    if (callback) {
        m_onClick.push_back(std::move(callback));
    }
}

void ClickTrigger::Run()
{
    Callback::InvokeAll(m_onClick);
}

void ClickTrigger::OnClick()
{
    Run();
}

} // namespace engine
