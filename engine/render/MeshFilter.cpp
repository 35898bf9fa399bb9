/*
 * Takes the shared primitive at creation only when no mesh was set before, and replaces the shared
 * mesh with a private copy on demand.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

Shared<Mesh> MeshFilter::OwnMesh()
{
    if (m_mesh && !m_meshIsOwn) {
        m_mesh = Shared<Mesh>::Make(*m_mesh);
        m_meshIsOwn = true;
    }
    return m_mesh;
}

void MeshFilter::OnCreate()
{
    if (!m_mesh && m_primitive != PrimitiveShape::None) {
        m_mesh = Mesh::Primitive(m_primitive, m_size);
    }
}

} // namespace engine

ENGINE_DESCRIBE(engine::MeshFilter, FIELD(m_mesh), FIELD(m_primitive), FIELD(m_size))
