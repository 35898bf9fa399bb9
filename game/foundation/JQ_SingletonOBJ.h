#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

// Holds the one instance of a manager. The instance is the live one it holds, else the
// first active one in the loaded scenes (which then dies with its scene), else a new
// object named after the class, kept across scene changes.
template <class T> class JQ_SingletonOBJ {
public:
    // None while the world is not running (before start-up and during teardown), so
    // destruction hooks never bring a manager back to life.
    engine::Ref<T> a_inst()
    {
        if (m_vInstance) {
            return m_vInstance;
        }
        if (!engine::World::IsRunning()) {
            return nullptr;
        }
        if (auto vFound = engine::World::FindFirst<T>()) {
            m_vInstance = vFound;
            return vFound;
        }
        auto vObject = engine::Object::Create(T::StaticClass().Name());
        engine::Object::KeepAcrossScenes(vObject);
        // The creation hook runs inside the add; a call from it finds the instance above.
        auto vInstance = vObject->template AddComponent<T>();
        if (!m_vInstance) {
            m_vInstance = vInstance;
        }
        return m_vInstance;
    }

    void Destroy()
    {
        if (auto vInstance = m_vInstance.TryLock()) {
            engine::Object::Destroy(vInstance->GetObject());
        }
        m_vInstance = nullptr;
    }

private:
    engine::Ref<T> m_vInstance;
};
