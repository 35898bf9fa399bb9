#!/usr/bin/env python3
"""Writes the mesh packs of the sample gear: one per class, gear part and item category
(the strMeshPack names of the item chart, mesh_<class>_<part>_<category>), each a
primitive shape of that class's cut in the category's colours. Run it again after a
change and commit its output under content/templates/Prefabs/Character/Packs/."""

import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content", "templates", "Prefabs", "Character", "Packs")

# engine::PrimitiveShape: Box 1, Sphere 2, Capsule 3, Cylinder 4, Cone 5
BOX, SPHERE, CAPSULE, CYLINDER, CONE = 1, 2, 3, 4, 5
PART_NAMES = ["weapon", "armor", "helmet", "shoulder", "cape", "gauntlet", "shoes"]
CLASS_NAMES = {1: "breaker", 2: "duelist", 3: "reaver"}
# the cut of each class's pieces, by part: (shape, size)
CUTS = {
    # a broad figure with a great hammer
    1: [(BOX, [0.35, 1.3, 0.35]), (BOX, [0.75, 0.65, 0.45]), (BOX, [0.4, 0.32, 0.4]),
        (BOX, [0.95, 0.2, 0.45]), (BOX, [0.7, 0.9, 0.06]), (BOX, [0.22, 0.3, 0.22]), (BOX, [0.26, 0.2, 0.36])],
    # a slim figure with a long straight sword
    2: [(BOX, [0.08, 1.2, 0.16]), (CAPSULE, [0.5, 0.7, 0.35]), (SPHERE, [0.38, 0.38, 0.38]),
        (SPHERE, [0.7, 0.22, 0.3]), (BOX, [0.5, 1.0, 0.04]), (CYLINDER, [0.18, 0.28, 0.18]),
        (CYLINDER, [0.2, 0.2, 0.3])],
    # a lean figure with a curved blade and a horned hood
    3: [(CONE, [0.22, 1.1, 0.22]), (CYLINDER, [0.55, 0.7, 0.4]), (CONE, [0.42, 0.5, 0.42]),
        (CONE, [0.85, 0.25, 0.3]), (BOX, [0.6, 1.1, 0.05]), (CONE, [0.2, 0.3, 0.2]), (BOX, [0.22, 0.18, 0.4])],
}
# starter, Ashen, Tidewatch, Skyforge, Fivefold: (metal, cloth)
CATEGORY_COLOURS = {
    0: ([0.55, 0.5, 0.45], [0.45, 0.35, 0.25]),
    1: ([0.5, 0.5, 0.52], [0.35, 0.33, 0.32]),
    2: ([0.3, 0.55, 0.75], [0.15, 0.3, 0.5]),
    3: ([0.85, 0.75, 0.35], [0.55, 0.2, 0.2]),
    4: ([0.8, 0.85, 0.95], [0.45, 0.2, 0.6]),
}
CLOTH_PARTS = {1, 4}


def pack(cls, part, category):
    shape, size = CUTS[cls][part]
    metal, cloth = CATEGORY_COLOURS[category]
    colour = cloth if part in CLOTH_PARTS else metal
    name = f"mesh_{cls}_{part}_{category}"
    values = ", ".join(f"{v:g}" for v in colour)
    sizes = ", ".join(f"{v:g}" for v in size)
    return f"""# The {PART_NAMES[part]} of the {CLASS_NAMES[cls]} in item category {category}; written by scripts/gen_meshpacks.py.
name: {name}
components:
  - class: JQ_MeshPackCtrl
    fields:
      m_vMeshPack:
        m_vMesh: null
        m_ePrimitive: {shape}
        m_vPrimitiveSize: [{sizes}]
        m_vMaterials: [{{class: Material, fields: {{m_colors: [{{name: _Color, value: [{values}, 1]}}]}}}}]
"""


def main():
    os.makedirs(ROOT, exist_ok=True)
    for cls in CLASS_NAMES:
        for part in range(len(PART_NAMES)):
            for category in CATEGORY_COLOURS:
                with open(os.path.join(ROOT, f"mesh_{cls}_{part}_{category}.yaml"), "w") as out:
                    out.write(pack(cls, part, category))


if __name__ == "__main__":
    main()
