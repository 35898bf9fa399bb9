#!/usr/bin/env python3
"""Writes the skill screen's three tab contents and the passive list row.

The active and linked tabs are one layout with a few differences, and every skill of a
tab points at the same stat rows and learn panel, so the long reference lists are
written here. Run from the repository root; edit this script, not its output.
"""

GENERATED = "# Written by scripts/gen_skill_tabs.py: edit the script, not this file.\n"

OUT = "content/templates/Prefabs/UI/"

def label(name, pos, size=18, pivot="Center", key=None, text="", extra="", width=None, color=None, ind=0):
    pad = " " * ind
    f = f"m_fontSize: {size}, m_depth: 12, m_pivot: {pivot}, m_overflow: {'ResizeHeight' if width else 'ResizeFreely'}, m_text: \"{text}\""
    if width:
        f += f", m_width: {width}"
    if color:
        f += f", m_color: {color}"
    s = f"{pad}- name: {name}\n{pad}  layer: UI\n{pad}  position: [{pos[0]}, {pos[1]}, 0]\n{pad}  components:\n"
    s += f"{pad}    - class: Label\n{pad}      fields: {{{f}{extra}}}\n"
    if key is not None:
        s += f"{pad}    - class: Localize\n{pad}      fields: {{m_key: \"{key}\"}}\n"
    return s

GRAY = ("{class: Material, fields: {m_name: skill_gray, m_shading: Transparent, "
        "m_colors: [{name: _Color, value: [0.42, 0.42, 0.42, 1]}]}}")

def sprite(name, pos, sprite_name, w, h, depth, sliced=False, enabled=True, active=True, ind=0, extra_comps="", children="", material="null"):
    pad = " " * ind
    s = f"{pad}- name: {name}\n{pad}  layer: UI\n"
    if not active:
        s += f"{pad}  active: false\n"
    s += f"{pad}  position: [{pos[0]}, {pos[1]}, 0]\n{pad}  components:\n"
    s += f"{pad}    - class: Sprite\n"
    if not enabled:
        s += f"{pad}      enabled: false\n"
    s += (f"{pad}      fields: {{m_atlas: null, m_material: {material}, m_spriteName: {sprite_name}, "
          f"{'m_type: Sliced, ' if sliced else ''}m_width: {w}, m_height: {h}, m_depth: {depth}}}\n")
    s += extra_comps
    if children:
        s += f"{pad}  children:\n" + children
    return s

def button_comps(ind, calls):
    pad = " " * ind
    return (f"{pad}    - class: TouchCollider\n"
            f"{pad}    - class: Button\n"
            f"{pad}      fields:\n"
            f"{pad}        m_target: null\n"
            f"{pad}        m_onClick: [{calls}]\n")

def stat_up_panel(base, owner, ind, y=0):
    """The stat-up panel: limit line, gold and odin buttons with active and inactive looks."""
    pad = " " * ind
    c = " " * (ind + 4)
    s = label("Limit", (0, 70), 16, ind=ind + 4)
    for name, icon, row_y, method, caption in (
            [("Gold", "icon_resource_gold", 15, "OnStrengthenSTATUseGold", "text_key_ui_gold"),
             ("Odin", "icon_resource_odin", -45, "OnStrengthenSTATUseZiro", "text_key_resource_odin")]):
        s += f"{c}- name: {name}\n{c}  layer: UI\n{c}  position: [0, {row_y}, 0]\n{c}  children:\n"
        kids = sprite("Icon", (-80, 0), icon, 30, 30, 14, ind=ind + 12)
        kids += label("Price", (10, 0), 20, ind=ind + 12)
        s += sprite("Active", (0, 0), "button_gold", 230, 52, 10, sliced=True, ind=ind + 8,
                    extra_comps=button_comps(ind + 8, f"{{target: \"#:{owner}\", method: {method}}}"),
                    children=kids)
        kids = sprite("Icon", (-80, 0), icon, 30, 30, 14, ind=ind + 12)
        kids += label("Caption", (10, 0), 20, key=caption, color="[0.7, 0.7, 0.7, 1]", ind=ind + 12)
        s += sprite("Inactive", (0, 0), "button_disabled", 230, 52, 10, sliced=True, active=False, ind=ind + 8,
                    children=kids)
    head = f"{pad}- name: StatUp\n{pad}  layer: UI\n{pad}  position: [0, {y}, 0]\n{pad}  children:\n"
    fields = (f"{{m_GOLD: \"#{base}/StatUp/Gold/Active/Price\", m_ZIRO: \"#{base}/StatUp/Odin/Active/Price\", "
              f"m_LIMIT: \"#{base}/StatUp/Limit\", m_ACTIVEGOLD: \"#{base}/StatUp/Gold/Active\", "
              f"m_INACTIVEGOLD: \"#{base}/StatUp/Gold/Inactive\", m_ACTIVEODIN: \"#{base}/StatUp/Odin/Active\", "
              f"m_INACTIVEODIN: \"#{base}/StatUp/Odin/Inactive\", m_ZiroCollider: \"#{base}/StatUp/Odin/Active\", "
              f"m_GoldCollider: \"#{base}/StatUp/Gold/Active\"}}")
    return head + s, fields

def slots_template(kind):
    active = kind == "active"
    owner = "JQ_SkillComponent_Active" if active else "JQ_SkillComponent_Linked"
    gold_learn = "OnGoldLearning" if active else "OnLearning"
    slot_types = [1, 2, 3] if active else [10, 11, 12]
    titles = ["text_key_ui_skill_group_takedown", "text_key_ui_skill_group_airborne", "text_key_ui_skill_group_stun"]
    what = "active" if active else "linked"
    out = []
    out.append(f"# The {what} skills tab: three groups of two skills (take-down, airborne, stun) above the\n"
               f"# selected skill's explanation, its three stat rows, and its learn, equip and stat-up buttons.\n"
               f"# Every skill of the tab shares the one set of stat rows and the one learn panel.\n")
    out.append(f"name: ui_skill_content_{what}\nlayer: UI\ncomponents:\n  - class: JQ_GameObjCtrl\n")
    statup, statup_fields = stat_up_panel("Detail/Raise", owner, 10)
    stat_rows = [f"\"#Detail/Stats/Stat{i + 1}\"" for i in range(3)]
    fields = [
        ("m_vObjectCtrl", "\"#:JQ_GameObjCtrl\""),
        ("m_vStrengthenSTAT", statup_fields),
        ("m_IsLearning", "false"),
        ("m_vDetailInfoBody", "\"#Detail/Explain\""),
        ("m_vDetailInfo", "[\"#Detail/HitCount\", \"#Detail/CoolDown\"]"),
        ("m_vEquipCompoent", "\"#Detail/Raise/Equip\""),
        ("m_vEquipState", "\"#Detail/Raise/Equip/State\""),
        ("m_vSlotItemCtrl", "\"#Groups\""),
        ("m_vLearningComponents", "[\"#Detail/Learn\", \"#Detail/Raise\"]"),
        ("m_vPerformanceUSE", "\"#Detail/Stats\""),
        ("m_vPerformanceNotUSE", "\"#Detail/NoStats\""),
        ("m_vButtonLocalize", "\"#Detail/ButtonTitle\""),
        ("m_vEquipCheck", "\"#Detail/Raise/Equip/Frame\""),
        ("m_vExplainLabel", "\"#Detail/Learn/Explain\""),
        ("m_vBeforeButton", "\"#Detail/Learn/Buttons\""),
        ("m_vStatCollider", "[" + ", ".join(stat_rows) + "]"),
        ("m_vLearnObject", "[\"#Detail/Raise/StatUp\"]"),
    ]
    if active:
        # The stat rows and their icons; the rows show the grey even where a stat has no icon.
        grays = [f"\"#Detail/Stats/Stat{i + 1}{part}\"" for i in range(3) for part in ("", "/Icon")]
        fields.append(("m_vGraySprite", "[" + ", ".join(grays) + "]"))
    out.append(f"  - class: {owner}\n    fields:\n")
    for k, v in fields:
        out.append(f"      {k}: {v}\n")
    out.append("children:\n")
    # The row of groups.
    out.append("  - name: Groups\n    layer: UI\n    position: [0, 150, 0]\n    components:\n"
               "      - class: JQ_SkillSlotItemCtrl\n        fields:\n          m_iInitSelectSlotIndex: 0\n"
               "          m_vSKILLGROUP: [\"#Groups/Group1\", \"#Groups/Group2\", \"#Groups/Group3\"]\n"
               "    children:\n")
    learn_before = ("{m_LEARNNEEDLEVEL: \"#Detail/Learn/Explain\", m_GOLDLEARN: \"#Detail/Learn/Buttons/Gold\", "
                    "m_GOLDCOST: \"#Detail/Learn/Buttons/Gold/Price\", m_ODINLEARN: \"#Detail/Learn/Buttons/Odin\", "
                    "m_ODINCOST: \"#Detail/Learn/Buttons/Odin/Price\"}")
    stats = []
    for i in range(3):
        r = f"#Detail/Stats/Stat{i + 1}"
        stats.append(f"{{m_INDEX: {i}, m_ICON: \"{r}/Icon\", m_LEVEL: \"{r}/Level\", m_NAME: \"{r}/Name\", "
                     f"m_SELECT: \"{r}/Select\", m_CanLEARN: \"{r}/CanLearn\", m_NOTUSE: \"{r}/NotUse\", "
                     f"m_COLLIDER: \"{r}\", m_PERFORMANCE: [\"{r}/Current\", \"{r}/Next\"], m_BASE: \"{r}/Base\"}}")
    for g in range(3):
        gp = f"#Groups/Group{g + 1}"
        contents = []
        for s in range(2):
            sp = f"{gp}/Skill{s + 1}"
            contents.append(
                f"              - m_iIndexOfStat: 0\n"
                f"                m_SkillIcon: \"{sp}/Icon\"\n"
                f"                m_SlotLock: \"{sp}/Lock\"\n"
                f"                m_SlotSelect: \"{sp}/Select\"\n"
                f"                m_SlotEquipState: \"{sp}/Equip\"\n"
                f"                m_CanLearn: \"{sp}/CanLearn\"\n"
                f"                m_STAT:\n" + "".join(f"                  - {st}\n" for st in stats) +
                f"                m_LearningBefore: {learn_before}\n")
        out.append(f"      - name: Group{g + 1}\n        layer: UI\n        position: [{-400 + 400 * g}, 0, 0]\n"
                   f"        components:\n"
                   f"          - class: Sprite\n"
                   f"            fields: {{m_atlas: null, m_material: null, m_spriteName: row_normal, m_type: Sliced, "
                   f"m_width: 380, m_height: 170, m_depth: 3}}\n"
                   f"          - class: JQ_SkillGroupCtrl\n            fields:\n"
                   f"              m_iSkillSlot: -1\n              m_vSkillSlotType: {slot_types[g]}\n"
                   f"              m_vSelect: \"{gp}/Select\"\n              m_vDeselect: null\n"
                   f"              m_vSkillContent:\n" + "".join(contents) +
                   f"        children:\n")
        out.append(sprite("Select", (0, 0), "row_selected", 392, 182, 2, sliced=True, active=False, ind=10))
        call = f"{{target: \"#:{owner}\", method: OnSeletItem, args: [\"{gp}:JQ_SkillGroupCtrl\"]}}"
        out.append(sprite("Title", (0, 60), "button_normal", 360, 40, 4, sliced=True, ind=10,
                          extra_comps=button_comps(10, call),
                          children=label("Caption", (0, 0), 20, key=titles[g], ind=14)))
        for s in range(2):
            call = (f"{{target: \"#:{owner}\", method: OnSelectItemSlot{s + 1}, "
                    f"args: [\"{gp}:JQ_SkillGroupCtrl\"]}}")
            kids = sprite("Icon", (0, 0), "\"\"", 80, 80, 6, ind=14, material=GRAY)
            kids += sprite("Select", (0, 0), "row_selected", 118, 118, 4, sliced=True, enabled=False, ind=14)
            kids += sprite("Lock", (30, -30), "icon_lock", 32, 32, 9, ind=14)
            kids += sprite("Equip", (-30, 30), "check_mark", 30, 30, 9, enabled=False, active=False, ind=14)
            kids += sprite("CanLearn", (34, 34), "new_mark", 24, 24, 9, active=False, ind=14)
            out.append(sprite(f"Skill{s + 1}", (-80 + 160 * s, -20), "slot", 100, 100, 5, ind=10,
                              extra_comps=button_comps(10, call), children=kids))
    # The detail of the selected skill.
    out.append("  - name: Detail\n    layer: UI\n    position: [0, -130, 0]\n    components:\n"
               "      - class: Sprite\n        fields: {m_atlas: null, m_material: null, m_spriteName: row_normal, "
               "m_type: Sliced, m_width: 1180, m_height: 300, m_depth: 2}\n    children:\n")
    # Wraps short of the stat rows, which start 270 left of the centre.
    out.append(label("Explain", (-570, 130), 18, pivot="TopLeft", key="", width=280, ind=6))
    out.append(label("HitCount", (-570, -95), 16, pivot="Left", ind=6))
    out.append(label("CoolDown", (-570, -125), 16, pivot="Left", ind=6))
    out.append("      - name: Stats\n        layer: UI\n        position: [-30, 0, 0]\n        children:\n")
    for i in range(3):
        call = f"{{target: \"#:{owner}\", method: OnSelectSTAT{i + 1}}}"
        kids = sprite("Select", (0, 0), "row_selected", 486, 78, 3, sliced=True, enabled=False, ind=14)
        kids += sprite("Icon", (-208, 0), "\"\"", 44, 44, 6, ind=14)
        kids += sprite("NotUse", (-208, 0), "icon_lock", 36, 36, 8, enabled=False, ind=14)
        kids += sprite("CanLearn", (-236, 26), "new_mark", 20, 20, 9, active=False, ind=14)
        kids += label("Name", (-176, 14), 18, pivot="Left", key="", ind=14)
        kids += label("Level", (-176, -14), 16, pivot="Left", ind=14)
        kids += " " * 14 + "- name: Base\n" + " " * 14 + "  layer: UI\n"
        kids += label("Current", (228, 14), 16, pivot="Right", ind=14)
        kids += label("Next", (228, -14), 16, pivot="Right", color="[0.6, 1, 0.6, 1]", ind=14)
        out.append(sprite(f"Stat{i + 1}", (0, 90 - 88 * i), "row_normal", 480, 76, 4, sliced=True, ind=10,
                          extra_comps=button_comps(10, call), children=kids))
    out.append("      - name: NoStats\n        layer: UI\n        active: false\n")
    out.append(label("ButtonTitle", (450, 125), 22, key="text_key_ui_skill_learn", ind=6))
    # Learn panel: shown for a skill not learned.
    out.append("      - name: Learn\n        layer: UI\n        position: [450, 0, 0]\n        children:\n")
    out.append(label("Explain", (0, 70), 16, width=250, ind=10))
    out.append("          - name: Buttons\n            layer: UI\n            position: [0, -30, 0]\n"
               "            children:\n")
    for name, icon, method, act in [("Gold", "icon_resource_gold", gold_learn, True),
                                    ("Odin", "icon_resource_odin", "OnZiroLearning", False)]:
        kids = sprite("Icon", (-70, 0), icon, 30, 30, 14, ind=18)
        kids += label("Price", (10, 0), 20, ind=18)
        out.append(sprite(name, (0, 0), "button_normal", 220, 56, 10, sliced=True, active=act, ind=14,
                          extra_comps=button_comps(14, f"{{target: \"#:{owner}\", method: {method}}}"),
                          children=kids))
    # Raise panel: stat-up and equip, shown for a learned skill.
    out.append("      - name: Raise\n        layer: UI\n        position: [450, 0, 0]\n        children:\n")
    out.append(statup)
    kids = sprite("Frame", (-76, 0), "slot", 32, 32, 12, ind=14)
    kids += sprite("State", (-76, 0), "check_mark", 26, 26, 13, enabled=False, ind=14)
    kids += label("Caption", (14, 0), 20, key="text_key_ui_inven_equip", ind=14)
    out.append(sprite("Equip", (0, -110), "button_normal", 220, 52, 10, sliced=True, ind=10,
                      extra_comps=button_comps(10, f"{{target: \"#:{owner}\", method: OnEQUIP}}"), children=kids))
    return "".join(out)

def passive_template():
    owner = "JQ_SkillComponent_Passive"
    out = []
    out.append("# The passive skills tab: the attack, defence and assistant category buttons, the list of the\n"
               "# category on show, and the selected skill's effects, learn prices and stat-up buttons.\n")
    out.append("name: ui_skill_content_passive\nlayer: UI\ncomponents:\n  - class: JQ_GameObjCtrl\n")
    statup, statup_fields = stat_up_panel("Detail/Learned", owner, 10, y=-100)
    perf = ("{m_PerformanceLearn: \"#Detail/Learned\", m_PerformanceNoLearn: \"#Detail/NotLearned\", "
            "m_PerformancesLearnCurr: \"#Detail/Learned/Current\", m_PerformancesLearnNext: \"#Detail/Learned/Next\", "
            "m_NotLearningExplan: \"#Detail/NotLearned/Notice\", m_NotLearningUseGold: \"#Detail/NotLearned/Gold\", "
            "m_NotLearninguseGoldCost: \"#Detail/NotLearned/Gold/Price\", "
            "m_NotLearningUseZiro: \"#Detail/NotLearned/Odin\", "
            "m_NotLearninguseZiroCost: \"#Detail/NotLearned/Odin/Price\"}")
    out.append(f"  - class: {owner}\n    fields:\n"
               f"      m_vObjectCtrl: \"#:JQ_GameObjCtrl\"\n"
               f"      m_vStrengthenSTAT: {statup_fields}\n"
               f"      m_vPassiveCategory: [\"#Categories/Attack\", \"#Categories/Defense\", \"#Categories/Assistant\"]\n"
               f"      m_vPerformanceSet: {perf}\n"
               f"      m_vButtonLocalize: \"#Detail/ButtonTitle\"\n")
    out.append("children:\n  - name: Categories\n    layer: UI\n    position: [-470, 0, 0]\n    children:\n")
    cats = [("Attack", "text_key_ui_skill_passive_attack"), ("Defense", "text_key_ui_skill_passive_defense"),
            ("Assistant", "text_key_ui_skill_passive_assistant")]
    for i, (name, key) in enumerate(cats):
        cp = f"#Categories/{name}"
        comps = button_comps(6, f"{{target: \"#:{owner}\", method: OnSelectSection, "
                                f"args: [\"{cp}:JQ_SkillPassiveGroupCtrl\"]}}")
        comps += (f"          - class: JQ_SkillPassiveGroupCtrl\n            fields:\n"
                  f"              m_iSkillSlot: -1\n              m_vSkillSlotType: -1\n"
                  f"              m_vSelect: \"#Lists/{name}\"\n              m_vDeselect: null\n"
                  f"              m_vSkillContent: []\n              m_vPassiveType: {i}\n"
                  f"              m_vIconSelectMark: \"{cp}/Select\"\n"
                  f"              m_vCanLearning: \"{cp}/CanLearn\"\n"
                  f"              m_vGrid: \"#Lists/{name}/Grid\"\n"
                  f"              m_vScrollview: \"#Lists/{name}\"\n"
                  f"              m_vButtonLocalize: \"#Detail/ButtonTitle\"\n")
        kids = sprite("Select", (0, 0), "row_selected", 206, 86, 3, sliced=True, enabled=False, ind=10)
        kids += label("Caption", (0, 0), 22, key=key, ind=10)
        kids += sprite("CanLearn", (86, 28), "new_mark", 24, 24, 9, active=False, ind=10)
        out.append(sprite(name, (0, 180 - 100 * i), "row_normal", 200, 80, 4, sliced=True, ind=6,
                          extra_comps=comps,
                          children=kids))
    out.append("  - name: Lists\n    layer: UI\n    position: [-110, 0, 0]\n    children:\n")
    for name, _ in cats:
        out.append(f"      - base: Blocks/block_list\n        name: {name}\n        active: false\n"
                   f"        components:\n"
                   f"          - class: Panel\n            fields: {{m_depth: 5, m_clipping: SoftClip, "
                   f"m_clipRegion: [0, 0, 460, 480]}}\n"
                   f"        children:\n"
                   f"          - path: Grid\n            position: [0, 205, 0]\n            components:\n"
                   f"              - class: Grid\n                fields: {{m_arrangement: Vertical, "
                   f"m_cellWidth: 460, m_cellHeight: 72}}\n")
    out.append("  - name: Detail\n    layer: UI\n    position: [370, 0, 0]\n    components:\n"
               "      - class: Sprite\n        fields: {m_atlas: null, m_material: null, m_spriteName: row_normal, "
               "m_type: Sliced, m_width: 440, m_height: 500, m_depth: 2}\n    children:\n")
    out.append(label("ButtonTitle", (0, 215), 22, key="text_key_ui_skill_learn", ind=6))
    out.append("      - name: Learned\n        layer: UI\n        position: [0, 60, 0]\n        children:\n")
    out.append(label("Current", (0, 90), 20, width=400, ind=10))
    out.append(label("Next", (0, 50), 18, width=400, color="[0.6, 1, 0.6, 1]", ind=10))
    out.append(statup)
    out.append("      - name: NotLearned\n        layer: UI\n        active: false\n        position: [0, 60, 0]\n"
               "        children:\n")
    out.append(label("Notice", (0, 80), 18, width=400, ind=10))
    for name, icon, method, act in [("Gold", "icon_resource_gold", "LearningPassiveUseGold", True),
                                    ("Odin", "icon_resource_odin", "LearningPassiveUseZiro", False)]:
        kids = sprite("Icon", (-70, 0), icon, 30, 30, 14, ind=14)
        kids += label("Price", (10, 0), 20, ind=14)
        out.append(sprite(name, (0, -40), "button_normal", 240, 56, 10, sliced=True, active=act, ind=10,
                          extra_comps=button_comps(10, f"{{target: \"#:{owner}\", method: {method}}}"),
                          children=kids))
    return "".join(out)

def list_item():
    owner = "JQ_SkillTabItemPassiveCtrl"
    s = ("# One row of the passive skills list: the skill's stat icon, name and level, its selection\n"
         "# mark and its can-learn-or-raise mark; a press selects it in its category.\n"
         "name: ui_listitem_passive\nlayer: UI\ncomponents:\n"
         "  - class: Sprite\n    fields: {m_atlas: null, m_material: null, m_spriteName: row_normal, m_type: Sliced, "
         "m_width: 440, m_height: 64, m_depth: 6}\n")
    # The root's components sit two columns left of a child's.
    row_button = button_comps(0, f"{{target: \"#:{owner}\", method: SelectStat, args: [\"#:{owner}\"]}}")
    s += "\n".join(line[2:] for line in row_button.split("\n"))
    s += (f"  - class: {owner}\n    fields:\n      m_vICON: \"#Icon\"\n      m_vLEVEL: \"#Level\"\n"
          f"      m_vNAME: \"#Name\"\n      m_vSelectMark: \"#Select\"\n      m_vLearnBeforce: null\n"
          f"      m_vColliders: [\"#\"]\n      m_vCanLevelup: \"#CanLearn\"\n")
    s += "children:\n"
    s += sprite("Select", (0, 0), "row_selected", 444, 68, 5, sliced=True, enabled=False, ind=2)
    s += sprite("Icon", (-190, 0), "\"\"", 44, 44, 8, ind=2)
    s += label("Name", (-156, 0), 18, pivot="Left", key="", ind=2)
    s += label("Level", (200, 0), 18, pivot="Right", ind=2)
    s += sprite("CanLearn", (-214, 22), "new_mark", 20, 20, 10, active=False, ind=2)
    return s

for name, text in [("Skill/ui_skill_content_active.yaml", slots_template("active")),
                   ("Skill/ui_skill_content_linked.yaml", slots_template("linked")),
                   ("Skill/ui_skill_content_passive.yaml", passive_template()),
                   ("Common/ui_listitem_passive.yaml", list_item())]:
    with open(OUT + name, "w") as f:
        f.write(GENERATED + text)
