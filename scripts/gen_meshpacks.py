#!/usr/bin/env python3
"""Writes the mesh packs of the sample gear: one per class, gear part and item category
(the strMeshPack names of the item chart, mesh_<class>_<part>_<category>), each a
primitive shape of that class's cut in the category's colours; and one per class and
costume part (the costume chart's mesh_costume_<class>_<costume part>). Run it again
after a change and commit its output under content/templates/Prefabs/Character/Packs/."""

import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content", "templates", "Prefabs", "Character", "Packs")

# engine::PrimitiveShape, by the names templates give its values
BOX, SPHERE, CAPSULE, CYLINDER, CONE = "Box", "Sphere", "Capsule", "Cylinder", "Cone"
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


# Costume parts (body, wing, weapon): the mesh part each replaces and how it differs from
# the gear's cut there: a scale, and a shape and a size of its own where given.
# The body costume hides the helmet, so the face must show above it; a shape stays
# centred on the armour point, and a box tall enough to meet the legs reaches over the
# chin, so the body is a coat that narrows to the collar: a cone of the cut's size.
COSTUME_PARTS = {0: ("body", 1, 1.1, CONE, None), 1: ("wing", 4, 1.0, BOX, [1.5, 0.8, 0.04]),
                 2: ("weapon", 0, 1.15, None, None)}
# each class's costumes share one festive colour; wings are pale gold for all
COSTUME_COLOURS = {1: [0.75, 0.15, 0.2], 2: [0.1, 0.6, 0.55], 3: [0.45, 0.2, 0.7]}
WING_COLOUR = [0.95, 0.85, 0.5]


def costume_pack(cls, costume_part):
    label, mesh_part, scale, own_shape, own_size = COSTUME_PARTS[costume_part]
    shape, size = CUTS[cls][mesh_part]
    shape = own_shape or shape
    size = own_size or size
    colour = WING_COLOUR if costume_part == 1 else COSTUME_COLOURS[cls]
    name = f"mesh_costume_{cls}_{costume_part}"
    values = ", ".join(f"{v:g}" for v in colour)
    sizes = ", ".join(f"{round(v * scale, 3):g}" for v in size)
    return f"""# The {label} costume of the {CLASS_NAMES[cls]}; written by scripts/gen_meshpacks.py.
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
        for costume_part in COSTUME_PARTS:
            with open(os.path.join(ROOT, f"mesh_costume_{cls}_{costume_part}.yaml"), "w") as out:
                out.write(costume_pack(cls, costume_part))


if __name__ == "__main__":
    main()
