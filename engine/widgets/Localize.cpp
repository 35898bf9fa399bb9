#include "engine/widgets/Localize.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"

ENGINE_DESCRIBE(engine::Localize, FIELD(m_key), METHOD(SetKey), METHOD(OnLocalize))

namespace engine {

void Localize::SetKey(std::string key)
{
    m_key = std::move(key);
    if (IsActiveAndEnabled()) {
        OnLocalize();
    }
}

void Localize::OnLocalize()
{
    // A disabled component leaves the label to the code that disabled it.
    if (m_key.empty() || !IsEnabled()) {
        return;
    }
    if (auto label = GetObject()->GetComponent<Label>()) {
        label->SetText(Localization::Get(m_key));
    }
}

void Localize::OnEnable()
{
    OnLocalize();
}

} // namespace engine
