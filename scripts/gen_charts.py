#!/usr/bin/env python3
"""Writes the long, regular chart sheets of the sample game and their names.

The small sheets under content/charts/ are written by hand; this script owns the
ones that main() writes and the localization rows whose keys it makes. Run it
from anywhere; it rewrites its own files in place and leaves every other row of
content/text/JQ_LOCALIZATION.csv as it is. `--report` prints the balance figures
that the numbers below were chosen by.
"""

import csv
import io
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHARTS = os.path.join(ROOT, "content", "charts")
TEXTS = os.path.join(ROOT, "content", "text", "JQ_LOCALIZATION.csv")

# Stat types (array index of a record's stats); a chart column holding a stat
# stores the value plus 1.
AP, DP, HP, AL, DL, AS, CAL, CDL, MS = range(9)
CAP, CDP, ELEMENT_AP, EXTRA_AP, PIERCE_AP, BLOOD_AP = range(9, 15)
ELEMENT_DP, EXTRA_DP, PIERCE_DP, BLOOD_DP, RECOVER, EXTRA_HP = range(15, 21)
PVP_AP, PVP_DP, PVE_AP, PVE_DP = 34, 35, 36, 37
# what the ancient passives give: the active skills' level cap, their cool-down cut
ANCIENT_LEVEL_CAP, ANCIENT_COOLDOWN = 38, 39

CLASSES = [1, 2, 3]  # burster, saber, blade
CLASS_CODE = {1: 1, 2: 2, 3: 4}
ALL_CLASSES = 7
ELEMENTS = range(5)  # Fire, Ice, Thunder, Poison, Dark
GRADES = range(8)
LEVEL_MAX = 50
CORE_LEVEL_MAX = 60

# Stat rule: value = basic x rate x (LC x P1 + P0); LC of core level c is c.
P0, P1 = 1.0, 0.1

names = {}  # localization key -> (Korean, English)


def name(key, korean, english):
    names[key] = (korean, english)
    return key


def fmt(value):
    if isinstance(value, float):
        text = repr(round(value, 6))
        return text[:-2] if text.endswith(".0") else text
    return str(value)


def write_sheet(relpath, rows):
    """One sheet as CSV: the header is every key in order of first use."""
    header = []
    for row in rows:
        for key in row:
            if key not in header:
                header.append(key)
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(header)
    for row in rows:
        writer.writerow([fmt(row[key]) if key in row else "" for key in header])
    path = os.path.join(CHARTS, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as file:
        file.write(out.getvalue())


def indexed(prefix, values, start=0):
    return {f"{prefix}{i + start}": v for i, v in enumerate(values)}


# --- Formulas ---------------------------------------------------------------

# stat: (basic stat, character rate, chemistry rate, equip rates by part, option rate)
STAT_RULES = {
    AP: (AP, 1.0, 0.2, [1.0, 0, 0, 0, 0, 0.3, 0, 0.3, 0, 0.3], 0.15),
    DP: (DP, 0.5, 0.2, [0, 0.6, 0.3, 0.3, 0.2, 0, 0.3, 0, 0, 0.2], 0.1),
    HP: (HP, 10.0, 2.0, [0, 4, 5, 3, 4, 3, 3, 4, 3, 2], 1.0),
    AL: (AL, 1.0, 0.1, [0.3, 0, 0, 0, 0, 0.3, 0, 0, 0.3, 0.2], 0.1),
    DL: (DL, 1.0, 0.1, [0, 0.3, 0.2, 0, 0.3, 0, 0.3, 0, 0, 0], 0.1),
    CAL: (CAL, 0.5, 0.1, [0.2, 0, 0, 0, 0, 0.2, 0, 0, 0.2, 0], 0.1),
    CDL: (CDL, 0.5, 0.1, [0, 0, 0.2, 0.2, 0.2, 0, 0, 0, 0, 0], 0.1),
    CAP: (AP, 0.3, 0.1, [0.3, 0, 0, 0, 0, 0, 0, 0.2, 0.2, 0.2], 0.1),
    CDP: (DP, 0.1, 0.1, [0, 0.2, 0, 0.2, 0, 0, 0, 0, 0, 0], 0.05),
    ELEMENT_AP: (AP, 0.0, 0.1, [0.2, 0, 0, 0, 0, 0, 0, 0.2, 0, 0], 0.1),
    EXTRA_AP: (AP, 0.0, 0.0, [0] * 10, 0.05),
    PIERCE_AP: (AP, 0.0, 0.0, [0.1, 0, 0, 0, 0, 0, 0, 0, 0, 0.2], 0.1),
    BLOOD_AP: (AP, 0.0, 0.0, [0.1, 0, 0, 0, 0, 0, 0, 0, 0, 0], 0.05),
    ELEMENT_DP: (DP, 0.0, 0.1, [0] * 10, 0.05),
    EXTRA_DP: (DP, 0.0, 0.0, [0] * 10, 0.05),
    PIERCE_DP: (DP, 0.0, 0.0, [0, 0.1, 0, 0, 0, 0, 0.1, 0, 0, 0], 0.05),
    BLOOD_DP: (DP, 0.0, 0.0, [0] * 10, 0.05),
    RECOVER: (HP, 0.02, 0.0, [0] * 10, 0.02),
    PVP_AP: (AP, 0.0, 0.0, [0] * 10, 0.05),
    PVP_DP: (DP, 0.0, 0.0, [0] * 10, 0.05),
    PVE_AP: (AP, 0.0, 0.0, [0] * 10, 0.1),
    PVE_DP: (DP, 0.0, 0.0, [0] * 10, 0.1),
}

STAT_ICONS = [
    "AP", "DP", "HP", "AL", "DL", "AS", "CriticalAL", "CriticalDL", "MS", "CriticalAP",
    "CriticalDP", "ElementAP", "ExtraAP", "PierceAP", "BloodAP", "ElementDP", "ExtraDP",
    "PierceDP", "BloodDP", "Recover", "ExtraHP", "ExtraMS", "ExtraAS", "SS", "SkillAP",
    "SkillDP", "ReflectAP", "ReflectDP", "KnockDownAP", "DisorderAP", "StunAP",
    "KnockDownDP", "DisorderDP", "StunDP", "pvpAP", "pvpDP", "pveAP", "pveDP",
]

# names of the 40 stats, under the keys the game asks for
STAT_NAMES = [
    ("AP", "공격력", "Attack"), ("DP", "방어력", "Defence"), ("HP", "생명력", "Health"),
    ("AR", "명중", "Accuracy"), ("DR", "회피", "Evasion"), ("AS", "공격 속도", "Attack speed"),
    ("CriticalAR", "치명타 명중", "Critical accuracy"), ("CriticalDR", "치명타 회피", "Critical evasion"),
    ("MS", "이동 속도", "Move speed"), ("CriticalAP", "치명타 피해", "Critical damage"),
    ("CriticalDP", "치명타 저항", "Critical resistance"), ("ElementAP", "속성 공격력", "Element attack"),
    ("ExtraAP", "추가 공격력", "Extra attack"), ("PierceAP", "관통력", "Pierce"), ("BloodAP", "흡혈", "Life drain"),
    ("ElementDP", "속성 저항력", "Element resistance"), ("ExtraDP", "추가 방어력", "Extra defence"),
    ("PierceDP", "관통 저항", "Pierce resistance"), ("BloodDP", "흡혈 저항", "Drain resistance"),
    ("Recover", "생명력 회복", "Health regeneration"), ("ExtraHP", "추가 생명력", "Extra health"),
    ("ExtraMS", "추가 이동 속도", "Extra move speed"), ("ExtraAS", "추가 공격 속도", "Extra attack speed"),
    ("SS", "스킬 속도", "Skill speed"), ("SkillAP", "스킬 공격력", "Skill attack"),
    ("SkillDP", "스킬 방어력", "Skill defence"), ("ReflectAP", "반사", "Reflect"),
    ("ReflectDP", "반사 저항", "Reflect resistance"), ("KnockDownAP", "넘어뜨리기", "Knockdown"),
    ("DisorderAP", "혼란", "Disorder"), ("StunAP", "기절", "Stun"),
    ("KnockDownDP", "넘어짐 저항", "Knockdown resistance"), ("DisorderDP", "혼란 저항", "Disorder resistance"),
    ("StunDP", "기절 저항", "Stun resistance"), ("pvpAP", "대인 공격력", "PvP attack"),
    ("pvpDP", "대인 방어력", "PvP defence"), ("pveAP", "사냥 공격력", "PvE attack"),
    ("pveDP", "사냥 방어력", "PvE defence"), ("maxLvup", "최대 레벨 증가", "Level cap up"),
    ("cooldown", "재사용 시간 감소", "Cool-down cut"),
]

# Formula-only and constant rows: formula type -> parameters (row id = type + 1).
CONSTANTS = {
    38: [2, 5, 10, 15],  # ancient category passive: upgrades, level cap, active caps
    39: [5],  # ancient final passive: cool-down cut per level, in per cent
    101: [1.5, 1.2, 1.0],  # reward rate by result
    102: [1, 70, 30, 0.5],  # hit rate
    103: [1, 10, 30, 0.5],  # critical hit rate
    104: [90, 111, 100],  # damage range, in per cent
    105: [90, 111, 100],
    106: [90, 111, 100],
    107: [90, 111, 100],
    108: [90, 111, 100],
    109: [90, 111, 100],
    114: [1, 1, 0, 0],  # a landed blow does at least 1
    115: [1, 0, 0, 0],
    116: [1, 0, 0, 0],
    117: [1, 0, 0, 0],
    118: [1, 0, 0, 0],
    119: [1, 0, 0, 0],
    124: [0.7, 0.85, 0.95],  # option rating bands B, A, S
    125: [0.5, 1.0],  # new option ratings
    126: [0.3],  # overforce starts to count at 30 per cent charge
    127: [60],  # a new character's inventory, as the first inventory level holds
    128: [3600],
    129: [150, 5],
    130: [1.0, 1.5, 2.0],
    131: [1.0, 1.5, 2.0],
    132: [1],
    133: [30],
    134: [1000, 10, 100000],
    135: [30, 50],  # gold penalty: its seconds and its gold reduction in per cent
    136: [3],
    137: [5],  # seconds before a repeated stage starts again: time to press Stop
    138: [10],
    139: [1.0, 42, 3, 3],  # costume rate, max core (the top core 44 less 2), count, chemistry
    140: [50],
    141: [10, 30],
    142: [2, 3],
    143: [0.1] * 12,
    144: [6, 5, 20, 10],
    145: [3, 5],
    146: [2, 1500],  # potion cool-down and heal
    147: [10, 0.2],
    148: [100, 20, 30],
    149: [1000],
    150: [0, 3],
    151: [0.3],
}


def formula_rows():
    for suffix, korean, english in STAT_NAMES:
        name(f"text_key_status_{suffix}", korean, english)
    rows = []
    for stat in range(38):
        row = {"iID": stat + 1, "strIcon": "icon_stat_" + STAT_ICONS[stat]}
        rule = STAT_RULES.get(stat)
        if rule:
            basic, char_rate, chemi_rate, equip, option = rule
            row["btBasicStat"] = basic + 1
            row["fCharRate"] = char_rate
            row["fChemiRate"] = chemi_rate
            row.update(indexed("fEquipRate", [float(v) for v in equip]))
            row.update(indexed("fOptionRate", [option] * 10))
        else:
            row["btBasicStat"] = AP + 1
        row["iParamCount"] = 2
        row.update(indexed("fParam", [P0, P1]))
        rows.append(row)
    for formula, params in sorted(CONSTANTS.items()):
        row = {"iID": formula + 1, "iParamCount": len(params)}
        row.update(indexed("fParam", [float(p) for p in params]))
        rows.append(row)
    return rows


def calc(basic, rate, core):
    """The stat rule of every computed stat (single precision is close enough here)."""
    return max(1, int(basic * rate * (core * P1 + P0)))


# --- Levels and core levels -------------------------------------------------


def level_exp(level):
    return int(round(100 * level**1.4 / 10.0)) * 10


def level_rows():
    return [{"iID": lv, "lEXP": level_exp(lv), "iCoreLevel": lv} for lv in range(1, LEVEL_MAX + 1)]


RATING_BANDS = [
    ("초보", "Novice"), ("견습", "Apprentice"), ("숙련", "Adept"),
    ("정예", "Elite"), ("영웅", "Hero"), ("전설", "Legend"),
]


def core_level_rows():
    rows = []
    for core in range(1, CORE_LEVEL_MAX + 1):
        band = min((core - 1) // 10, len(RATING_BANDS) - 1)
        key = name(f"text_key_rating_{band + 1:02d}", *RATING_BANDS[band])
        typical = typical_character(1, core, core, 0)
        rows.append({
            "iID": core,
            "fLC": float(core),
            "lTotalEXP": 50 * core * core,
            "lMatEXP": 10 * core,
            "iSalePrice": 20 * core,
            "iRatingLevel": core,
            "iRatingCode": band,
            "strRatingKey": key,
            # a character of this core level in plain gear of the same core level
            "lSearchAP": typical[AP],
            "lSearchDP": typical[DP],
            "lSearchHP": typical[HP],
        })
    return rows


# --- Items ------------------------------------------------------------------

PARTS = range(10)
# the three stats of each equip part, in column order
PART_STATS = {
    0: [AP, CAP, AL],
    1: [DP, HP, DL],
    2: [HP, DP, CDL],
    3: [DP, HP, CDP],
    4: [HP, DL, DP],
    5: [AP, AL, CAL],
    6: [DP, DL, HP],
    7: [HP, AP, ELEMENT_AP],
    8: [AL, CAL, HP],
    9: [AP, DP, PIERCE_AP],
}
# Shoulders and gauntlets are the sub-weapon tab's gear.
TAB = {0: 0, 1: 2, 2: 2, 3: 1, 4: 2, 5: 1, 6: 2, 7: 3, 8: 3, 9: 3}
PART_NAMES = {
    1: ("갑옷", "Plate"), 2: ("투구", "Helm"), 3: ("견갑", "Pauldrons"), 4: ("망토", "Cloak"),
    5: ("건틀릿", "Gauntlets"), 6: ("각반", "Greaves"), 7: ("목걸이", "Amulet"),
    8: ("귀걸이", "Earring"), 9: ("반지", "Ring"),
}
WEAPON_NAMES = {1: ("망치", "Hammer"), 2: ("레이피어", "Rapier"), 3: ("대검", "Greatblade")}
CLASS_NAMES = {1: ("파쇄자", "Breaker"), 2: ("결투가", "Duelist"), 3: ("참격사", "Reaver")}
ELEMENT_NAMES = [("불씨", "Ember"), ("서리", "Frost"), ("폭풍", "Storm"), ("독니", "Venom"), ("그림자", "Shade")]
# category (influence 1 to 4; 0 is the starter gear): core level, set stats, name words
CATEGORIES = {
    0: (1, None, ("견습", "Recruit")),
    1: (5, (AP, HP), ("잿빛", "Ashen")),
    2: (12, (DP, AL), ("파도", "Tidewatch")),
    3: (20, (CAP, CAL), ("하늘", "Skyforge")),
    4: (30, (PIERCE_AP, AP), ("오전설", "Fivefold")),
}
CATEGORY_NAMES = [
    ("잿빛 골짜기", "Ashen Vale"), ("파도 감시대", "Tidewatch"),
    ("하늘 대장간", "Skyforge"), ("다섯 전설", "Fivefold Legend"),
]



def read_sheet(relpath):
    """A hand-kept sheet, as rows of texts by key."""
    with open(os.path.join(CHARTS, relpath), encoding="utf-8", newline="") as file:
        return list(csv.DictReader(file))


# core level and counted stats of each grade, from the hand-kept grade sheet (id = grade + 1)
GRADE_ROWS = {int(r["iID"]) - 1: r for r in read_sheet("jq_item_chart.JQ_ITEM_GRADE_CHART.csv")}
GRADE_CORE = [int(GRADE_ROWS[g]["iCoreLevel"]) for g in sorted(GRADE_ROWS)]
GRADE_STAT_COUNT = [int(GRADE_ROWS[g]["iStatCount"]) for g in sorted(GRADE_ROWS)]

ITEM_BASIC = 100.0


def item_name_key(category, cls, part):
    key = f"text_key_item_name_{category}_{cls}_{part}"
    word_ko, word_en = CATEGORIES[category][2]
    part_ko, part_en = WEAPON_NAMES[cls] if part == 0 else PART_NAMES[part]
    return name(key, f"{word_ko} {part_ko}", f"{word_en} {part_en}")


def item_skill_id(cls):
    return cls * 100000 + 91


def item_row(item_id, category, cls, part, element, set_group, set_id, book):
    core = CATEGORIES[category][0]
    row = indexed("btUseStat", [s + 1 for s in PART_STATS[part]])
    row = {"iID": item_id, **row}
    row.update({"fRate": 1.0, "fCostRate": 1.0})
    row.update(indexed("fStat", [ITEM_BASIC] * 9))
    row["btElementType"] = element
    row["btEquipPartID"] = part
    if part <= 6:
        row["btMeshPartID"] = part
    row["btIconType"] = (cls - 1) * 8 + min(part, 7)
    row["btType"] = 0
    row["btKind"] = part
    row["btTabType"] = TAB[part]
    row["strIconSprite"] = f"icon_item_{cls}_{part}"
    if part <= 6:
        row["strMeshPack"] = f"Prefabs/Character/Packs/mesh_{cls}_{part}_{category}"
    row["strNameKey"] = item_name_key(category, cls, part)
    row["iCoreLevel"] = core
    row["iClass"] = CLASS_CODE[cls]
    row["iMixGroup"] = category
    row["iSetGroup"] = set_group
    if part == 0 and category >= 3:
        row["iSkillID"] = item_skill_id(cls)
    row["btSetID"] = set_id
    row["btBook"] = 1 if book else 0
    return row


def set_group_id(category, cls, element):
    return 100 + (category - 1) * 15 + (cls - 1) * 5 + element + 1


def start_group_id(cls, variant):
    return 200 + (cls - 1) * 3 + variant + 1


def starter_item_id(cls, variant, part):
    return 1000 + cls * 100 + variant * 10 + part


DROP_GROUPS = {301: 1, 302: 2, 303: 3, 304: 4}  # drop group -> category of its items


def item_tables():
    items, exts, groups = [], [], []
    ext_id = 0

    def add_ext(group, item, rate):
        nonlocal ext_id
        ext_id += 1
        exts.append({"iID": ext_id, "iGroupID": group, "iItemID": item, "iRate": rate})

    # basic values of every option
    groups.append({"iID": 9000, **indexed("fStat", [ITEM_BASIC] * 9)})

    # starter gear: three looks per class, each of one element
    for cls in CLASSES:
        for variant in range(3):
            group = start_group_id(cls, variant)
            groups.append({
                "iID": group,
                "strName1": name(f"text_key_item_group_{group}", "견습 장비", "Recruit gear"),
                "btCategoryID": 0,
                "iClass": CLASS_CODE[cls],
                "iElement": variant,
                **indexed("fStat", [ITEM_BASIC] * 9),
            })
            for part in PARTS:
                item = starter_item_id(cls, variant, part)
                items.append(item_row(item, 0, cls, part, variant, 0, 0, False))
                add_ext(group, item, 10)

    # the item collection: category x class x element, two sets of ten parts each
    for category in range(1, 5):
        set_stats = CATEGORIES[category][1]
        cat_ko, cat_en = CATEGORY_NAMES[category - 1]
        for cls in CLASSES:
            for element in ELEMENTS:
                group = set_group_id(category, cls, element)
                el_ko, el_en = ELEMENT_NAMES[element]
                cls_ko, cls_en = CLASS_NAMES[cls]
                group_key = name(
                    f"text_key_item_group_{group}",
                    f"{cat_ko}의 {el_ko} ({cls_ko})",
                    f"{cat_en} {el_en} ({cls_en})",
                )
                set_key = name(f"text_key_item_set_{group}", f"{el_ko} {cat_ko} 세트", f"{el_en} {cat_en} set")
                groups.append({
                    "iID": group,
                    "strIconSprite": f"icon_set_{category}_{element}",
                    "strName1": group_key,
                    "strName2": group_key,
                    "strName3": set_key,
                    "btCategoryID": category,
                    "iClass": CLASS_CODE[cls],
                    "btSetStat1": set_stats[0] + 1,
                    "btSetStat2": set_stats[1] + 1,
                    "iElement": element,
                    "strCategoryKey": f"text_key_item_category_{category:02d}",
                    "strGroupKey": group_key,
                    "strSetKey1": "text_key_item_set_bonus_1",
                    "strSetKey2": "text_key_item_set_bonus_2",
                    "strSetElementKey1": "text_key_item_set_element_1",
                    "strSetElementKey2": "text_key_item_set_element_2",
                    **indexed("fStat", [ITEM_BASIC] * 9),
                    "btIconType": (cls - 1) * 8,
                })
                for set_id in range(2):
                    for part in PARTS:
                        item = group * 100 + set_id * 10 + part
                        items.append(item_row(item, category, cls, part, element, group, set_id, True))
                        add_ext(group, item, 10)
                # what a set package grants: the same ten parts outside the collection
                for set_id in range(2):
                    for part in PARTS:
                        item = group * 100 + 50 + set_id * 10 + part
                        items.append(item_row(item, category, cls, part, element, group, set_id, False))

    # element lines of each class's chemistry take their basic values from these
    for cls in CLASSES:
        cls_ko, cls_en = CLASS_NAMES[cls]
        groups.append({
            "iID": 10000 + cls,
            "strName1": name(f"text_key_item_group_{10000 + cls}", f"{cls_ko}의 공명", f"{cls_en} resonance"),
            "btCategoryID": 0,
            "iClass": CLASS_CODE[cls],
            "iElement": 0,
            **indexed("fStat", [ITEM_BASIC] * 9),
        })

    # stage drops: set 0 of one category, every class and element; weapons rarer
    for drop, category in DROP_GROUPS.items():
        groups.append({
            "iID": drop,
            "strName1": name(f"text_key_item_group_{drop}", f"{CATEGORY_NAMES[category - 1][0]} 전리품",
                             f"{CATEGORY_NAMES[category - 1][1]} spoils"),
            "btCategoryID": 0,
            "iClass": ALL_CLASSES,
            "iElement": 0,
        })
        for cls in CLASSES:
            for element in ELEMENTS:
                for part in PARTS:
                    item = set_group_id(category, cls, element) * 100 + part
                    add_ext(drop, item, 5 if part == 0 else 10)
    return items, exts, groups


# option groups: stat, item kinds that take it
OPTION_GROUPS = {
    1: (AP, [0, 5, 7, 9]),
    2: (DP, [1, 2, 3, 4, 6]),
    3: (HP, [1, 2, 3, 4, 5, 6, 7, 8, 9]),
    4: (AL, [0, 5, 8, 9]),
    5: (DL, [1, 2, 4, 6]),
    6: (CAL, [0, 5, 8]),
    7: (CDL, [2, 3, 4]),
    8: (CAP, [0, 7, 8, 9]),
    9: (CDP, [1, 3]),
    10: (PIERCE_AP, [0, 9]),
    11: (PIERCE_DP, [1, 6]),
    12: (BLOOD_AP, [0, 7]),
    13: (PVE_AP, [0, 7, 8, 9]),
    14: (PVE_DP, [1, 2, 3, 4, 5, 6]),
}
OPTION_STRENGTHS = [0.5, 0.75, 1.0, 1.25]


def option_rows():
    rows = []
    for group, (stat, kinds) in OPTION_GROUPS.items():
        for index, strength in enumerate(OPTION_STRENGTHS):
            rows.append({
                "iID": group * 10 + index + 1,
                "btStatID": stat + 1,
                "iGroupID": group,
                "fRate": strength,
                "iClassCode": ALL_CLASSES,
                "iItemKindCode": sum(1 << k for k in kinds),
            })
    return rows


def reinforce_rows():
    rows = []
    for level in range(1, 16):
        rows.append({
            "iID": level,
            "iGoldCost": 500 * level * level,
            "btTicket_P": 1 + level // 5,
            "btTicket_B": 1 if level > 5 else 0,
            "btTicket_C": 1,
            "btRate": max(10, 100 - 6 * level),
            "btMinGrade": level // 3,
            "strErrorMsg": "text_key_reinforce_grade_low",
            "btPremium": 1 if level > 12 else 0,
            "btLevelInc": level,
            "strReinforceFormat1": "text_key_reinforce_format",
            "strReinforceFormat2": "text_key_reinforce_format_round",
            "btColorIndex": (level - 1) // 5,
        })
    name("text_key_reinforce_grade_low", "등급이 부족해 강화할 수 없습니다.", "The grade is too low to reinforce.")
    name("text_key_reinforce_format", "+{0}", "+{0}")
    name("text_key_reinforce_format_round", "(+{0})", "(+{0})")
    return rows


def costume_price_rows():
    # Costumes grow to level 20; every level and grade has its sale price.
    rows = []
    for upgrade in range(1, 21):
        for grade in GRADES:
            rows.append({
                "iID": upgrade * 100 + grade,
                "btGrade": grade,
                "iUpLevel": upgrade,
                "iPrice": 200 * (grade + 1) * upgrade,
            })
    return rows


# --- Skills -----------------------------------------------------------------

ANCIENT_PASSIVES = {  # skill id -> (group, stat, Korean, English)
    1000001: (14, ANCIENT_LEVEL_CAP, "고대의 분노", "Ancient Wrath"),
    1000002: (14, ANCIENT_LEVEL_CAP, "고대의 수호", "Ancient Ward"),
    1000003: (14, ANCIENT_LEVEL_CAP, "고대의 생명", "Ancient Vigor"),
    1000004: (14, ANCIENT_LEVEL_CAP, "고대의 예리함", "Ancient Edge"),
    1000005: (15, ANCIENT_COOLDOWN, "고대의 각성", "Ancient Awakening"),
}
# An active ancient skill's levels: its cap is at most 10 + 2 x 10 once the final
# passive lets its category passive reach all ten levels.
ANCIENT_ACTIVE_LEVELS = 30
ANCIENT_ACTIVE_REUSE = 20.0


def skill_key(skill_id, korean, english, explain_ko, explain_en):
    name(f"text_key_skill_name_{skill_id}", korean, english)
    name(f"text_key_skill_explain_{skill_id}", explain_ko, explain_en)
    return {"strNameKey": f"text_key_skill_name_{skill_id}", "strExplain": f"text_key_skill_explain_{skill_id}"}


def skill_row(skill_id, cls_code, group, skill_type, learned, learn_level, anim, reuse, blend_rate,
              stat, stat_rate, core=1, next_id=0, blend=0, range_max=2.5, overforce=False):
    row = {
        "iID": skill_id,
        "btTargetType": 1,
        "btType": skill_type,
        "fDirCosMIN": 0.5,
        "fDirCosMAX": 1.0,
        "fDirWeight": 1.0,
        "iBlendCount": 1,
        "iAnimID": anim,
        "btImmortal": 0,
        "btFixDIR": 0,
        "fBlendRate0": blend_rate,
        "iBlend0": blend,
        "iStatCount": 1,
        "btUseStat0": stat + 1,
        "fReuseTime": reuse,
        "fRangeMIN": 0.0,
        "fRangeMAX": range_max,
        "fCoreINC": 1.0,
    }
    if overforce:
        row.update({"fOverForceTime": 5.0, "fOverForceChargingRate": 1.5, "fOverForceFinalRate": 2.0})
    else:
        # A skill without charging is always charged: its final rate is its damage factor,
        # and the default 0 would make every blow of it strike for nothing.
        row["fOverForceFinalRate"] = 1.0
    row.update({
        "IsLearning": 1 if learned else 0,
        "btGroupType": group,
        "iCoreLevel": core,
        "iClass": cls_code,
        "iNextID": next_id,
        "iRate": 10,
        "iCanLearnLevel": learn_level,
        "iUseGoldLearn": 200 * learn_level,
        # Below the learn level a skill is offered for odin instead.
        "iUseZiroLearn": 2 * learn_level,
        "fStat0": 100.0,
        "fStatRate0": stat_rate,
        "strIconSprite": SKILL_ICONS.get(group, "icon_castle"),
    })
    give_basic(row, stat)
    return row


def give_basic(row, stat):
    """A skill's stat grows from the basic value of the stat's basic stat ("fStat" by
    basic stat, 0 to 8): without it a defence skill would give nothing."""
    if stat in STAT_RULES:
        row[f"fStat{STAT_RULES[stat][0]}"] = 100.0


# The skin has no picture per skill: each skill group shows one of its icons, so that
# every action button draws something.
SKILL_ICONS = {0: "icon_sword", 1: "icon_diamond", 2: "icon_trophy", 3: "icon_heart", 4: "icon_key",
               5: "icon_key", 6: "icon_key", 10: "icon_crown", 11: "icon_shield", 12: "icon_shield",
               13: "icon_shield"}
# The second skill of an active group has an icon of its own, so that the two choices of
# one slot (and the action button they fill) can be told apart.
SECOND_SKILL_ICONS = {1: "icon_stone_fire", 2: "icon_stone_thunder", 3: "icon_stone_ice"}


# The active skill of every class that seizes its target and throws it (state Grab),
# and the one that flings a homing bolt from afar (blend 1 of state Skill).
GRAB_SKILL = 12
BOLT_SKILL = 13


def class_skills(cls):
    """The skills of one class: (row, has level rows)."""
    base = cls * 100000
    code = CLASS_CODE[cls]
    cls_ko, cls_en = CLASS_NAMES[cls]
    out = []

    def add(row, levels, korean, english, explain_ko, explain_en):
        row.update(skill_key(row["iID"], korean, english, explain_ko, explain_en))
        out.append((row, levels))

    attack = "기본 공격", "Basic attack", "적을 연속으로 공격합니다.", "Strikes in a three-blow combo."
    add(skill_row(base + 1, code, 0, 1, True, 1, 200, 0.4, 1.0, AP, 0.3, next_id=base + 2), True, *attack)
    add(skill_row(base + 2, code, 0, 3, True, 1, 200, 0.0, 1.1, AP, 0.3, next_id=base + 3, blend=1), False,
        *attack)
    add(skill_row(base + 3, code, 0, 3, True, 1, 200, 0.0, 1.4, AP, 0.3, blend=2), False, *attack)
    actives = [
        (11, 1, 1, 8.0, 2.0, "내려찍기", "Crushing Blow", "적을 쓰러뜨립니다.", "Knocks the target down."),
        (12, 2, 5, 10.0, 2.2, "붙잡아 던지기", "Seize and Hurl", "적을 붙잡아 등 뒤로 내던집니다.",
         "Seizes the target and hurls it over the shoulder."),
        (13, 3, 10, 12.0, 2.5, "충격파", "Shockwave", "적을 쫓아가는 충격파로 기절시킵니다.",
         "Flings a homing shockwave that stuns the target."),
        (21, 4, 15, 14.0, 2.8, "연계: 추락", "Link: Downfall", "쓰러진 적을 공격합니다.", "Strikes a fallen foe."),
        (22, 5, 20, 16.0, 3.0, "연계: 낙하", "Link: Skyfall", "공중의 적을 공격합니다.", "Strikes a foe in the air."),
        (23, 6, 25, 18.0, 3.2, "연계: 전율", "Link: Tremor", "기절한 적을 공격합니다.", "Strikes a stunned foe."),
    ]
    for offset, group, learn, reuse, rate, korean, english, explain_ko, explain_en in actives:
        row = skill_row(base + offset, code, group, 1, learn == 1, learn, 220, reuse, rate, AP, 0.6,
                        range_max=3.0, overforce=True)
        if offset == GRAB_SKILL:
            # The grab: its blend 1 answers grab-hit id 1 of the monsters that can be seized.
            row.update({"iAnimID": 210, "iGrabCount": 1, "iBlendCount": 2, "fBlendRate1": rate, "iBlend1": 1})
        if offset == BOLT_SKILL:
            row.update({"iBlend0": 1, "fRangeMAX": 6.0})
        add(row, True, korean, english, explain_ko, explain_en)
    passives = [
        (31, 11, 1, AP, "투지", "Fighting Spirit", "공격력이 오릅니다.", "Raises attack."),
        (32, 12, 8, DP, "강철 피부", "Iron Skin", "방어력이 오릅니다.", "Raises defence."),
        (33, 13, 12, CAP, "급소 찌르기", "Vital Point", "치명타 피해가 오릅니다.", "Raises critical damage."),
    ]
    for offset, group, learn, stat, korean, english, explain_ko, explain_en in passives:
        row = skill_row(base + offset, code, group, 0, learn == 1, learn, -1, 0.0, 1.0, stat, 0.2)
        add(row, True, korean, english, explain_ko, explain_en)
    item = skill_row(item_skill_id(cls), code, 255, 2, True, 1, 220, 20.0, 3.0, AP, 0.8, range_max=4.0)
    add(item, False, f"{cls_ko}의 비기", f"{cls_en}'s Secret", "무기에 깃든 기술입니다.",
        "A technique held by the weapon.")
    return out


def with_stats(row, stats):
    """The row giving these stats (two or three): a stat column and a rate each, by
    position, and the basic value of each one's basic stat."""
    row["iStatCount"] = len(stats)
    for index, (stat, rate) in enumerate(stats):
        row.update({f"btUseStat{index}": stat + 1, f"fStatRate{index}": rate})
        give_basic(row, stat)
    return row


def second_skills(cls):
    """The second skill of each active and linked group of one class (the group's first
    is in class_skills): learned with gold from its level, some giving several stats."""
    base = cls * 100000
    code = CLASS_CODE[cls]
    out = []
    seconds = [
        (14, 1, 3, 9.0, 2.1, [(AP, 0.6)], "회오리 내려찍기", "Whirling Slam",
         "몸을 돌려 적을 쓰러뜨립니다.", "Spins round and knocks the target down."),
        (15, 2, 7, 11.0, 2.3, [(AP, 0.6), (CAP, 0.3)], "올려치기", "Rising Strike",
         "적을 공중으로 띄웁니다.", "Throws the target into the air."),
        (16, 3, 12, 13.0, 2.6, [(AP, 0.6), (CAP, 0.3), (AS, 0.2)], "천둥 강타", "Thunderclap",
         "적을 내리쳐 기절시킵니다.", "Strikes the target senseless."),
        (24, 4, 17, 15.0, 2.9, [(AP, 0.6), (PIERCE_AP, 0.3)], "연계: 짓밟기", "Link: Trample",
         "쓰러진 적을 짓밟습니다.", "Tramples a fallen foe."),
        (25, 5, 22, 17.0, 3.1, [(AP, 0.6)], "연계: 추격", "Link: Pursuit",
         "공중의 적을 쫓아 공격합니다.", "Chases a foe in the air."),
        (26, 6, 27, 19.0, 3.3, [(AP, 0.6), (CAP, 0.3), (HP, 0.2)], "연계: 분쇄", "Link: Shatter",
         "기절한 적을 부숩니다.", "Shatters a stunned foe."),
    ]
    for offset, group, learn, reuse, rate, stats, korean, english, explain_ko, explain_en in seconds:
        row = skill_row(base + offset, code, group, 1, False, learn, 220, reuse, rate, AP, 0.6, range_max=3.0,
                        overforce=True)
        with_stats(row, stats)
        row["strIconSprite"] = SECOND_SKILL_ICONS.get(group, row["strIconSprite"])
        row.update(skill_key(row["iID"], korean, english, explain_ko, explain_en))
        out.append(row)
    return out


def ancient_active_skill(category, cls, element):
    """The active skill of one ancient set group, learned by liberating the group; it
    gives the set's two stats."""
    group = set_group_id(category, cls, element)
    skill_id = group * 10
    el_ko, el_en = ELEMENT_NAMES[element]
    row = skill_row(skill_id, CLASS_CODE[cls], 10, 1, False, 30, 220, ANCIENT_ACTIVE_REUSE, 5.0, AP, 1.0, core=10,
                    range_max=5.0, overforce=True)
    first, second = CATEGORIES[category][1]
    with_stats(row, [(first, 1.0), (second, 0.5)])
    if category == 4:
        korean, english = f"고대 {el_ko}의 일격", f"Ancient {el_en} Strike"
    else:
        word_ko, word_en = CATEGORIES[category][2]
        korean, english = f"{word_ko} {el_ko}의 일격", f"{word_en} {el_en} Strike"
    row.update(skill_key(skill_id, korean, english, "고대 세트를 모두 갖추면 쓸 수 있습니다.",
                         "Usable with the full ancient set."))
    return row, {"iID": skill_id, "btCategoryID": category, "btElement": element}


def skill_tables():
    skills, levels = [], []
    level_id = 0

    # Raising from level L costs L x L x 100 gold or L odin and needs character level
    # learn level + 2L, or (for ancient skills) need_base + L.
    def add_levels(row, count=10, need_base=None):
        nonlocal level_id
        for lv in range(1, count + 1):
            need = row["iCanLearnLevel"] + 2 * lv if need_base is None else need_base + lv
            level_id += 1
            levels.append({
                "iID": level_id,
                "iSkillID": row["iID"],
                "iLevel": lv,
                "iGoldCost": 100 * lv * lv,
                "iZiroCost": lv,
                "iNeedLevel": need,
            })

    for cls in CLASSES:
        for row, has_levels in class_skills(cls):
            skills.append(row)
            if has_levels:
                add_levels(row)

    # the shared move and return skills: no class takes them
    for skill_id, korean, english in [(10000000, "이동", "Move"), (11000000, "귀환", "Return")]:
        row = skill_row(skill_id, 0, 255, 1, True, 1, 0, 0.0, 1.0, AP, 0.0, range_max=1.0)
        # They aim at the unit itself or a place, in any direction, from state 0.
        row.update({"btTargetType": 2, "fDirCosMIN": -1.0, "fDirCosMAX": 1.0})
        row.update(skill_key(skill_id, korean, english, korean, english))
        skills.append(row)

    groups = []
    for skill_id, (group, stat, korean, english) in ANCIENT_PASSIVES.items():
        row = skill_row(skill_id, ALL_CLASSES, group, 0, False, 30, -1, 0.0, 1.0, stat, 0.3, core=5)
        row.update(skill_key(skill_id, korean, english, "고대의 힘이 깃듭니다.", "Ancient power dwells within."))
        skills.append(row)
        add_levels(row)
        groups.append({"iID": skill_id, "btCategoryID": min(skill_id - 1000000, 5), "btElement": 0})
    # Level rows made later follow the earlier ones, so that those keep their ids.
    for cls in CLASSES:
        for row in second_skills(cls):
            skills.append(row)
            add_levels(row)
    for category in range(1, 5):
        for cls in CLASSES:
            for element in ELEMENTS:
                row, group_row = ancient_active_skill(category, cls, element)
                skills.append(row)
                groups.append(group_row)
                # Ancient skills are learned by liberation, not by level; their last
                # raise needs the highest character level.
                add_levels(row, ANCIENT_ACTIVE_LEVELS, need_base=LEVEL_MAX - ANCIENT_ACTIVE_LEVELS)
    return skills, levels, groups


def liberate_rows():
    rows = []
    # the five passive categories, then every ancient set group
    ancient_groups = list(range(1, 6))
    ancient_groups += [set_group_id(k, c, e) for k in range(1, 5) for c in CLASSES for e in ELEMENTS]
    for group in ancient_groups:
        rows.append({
            "iID": group,
            "iMaterialCount": 3,
            **indexed("iMaterialID", [701, 702, 703]),
            **indexed("lNeed", [10, 5, 1]),
            "lLiberateCost": 50000,
        })
    return rows


# --- Stages -----------------------------------------------------------------

CHAPTERS = {
    1: ("stage_plains", "field_ch1", ("바람 들판", "Windswept Plains")),
    2: ("stage_coast", "field_ch2", ("잠긴 해안", "Sunken Coast")),
    3: ("stage_peaks", "field_ch3", ("잿불 봉우리", "Cinder Peaks")),
}
MISSIONS_PER_CHAPTER = 12
BOSS_SPAWN_ID = 7

# the spawn ids of a territory stage's wave captains, the stage's bosses
TERRITORY_WAVES = 3
# where a territory wave stands: 8 before the start, inside a character's reach of 10
TERRITORY_DEPTH = 0
TERRITORY_CAPTAINS = {f"iBossID{wave}": BOSS_SPAWN_ID + wave - 1 for wave in range(1, TERRITORY_WAVES + 1)}

# other stage kinds: id, type, difficulty, chapter of its monsters, name, options
SPECIAL_STAGES = [
    # a subjugation field is the stages that share a name key, one per difficulty
    (60101, 1, 0, 2, ("토벌: 해안 동굴", "Subjugation: Coast Caves"), {"btUseNET": 1, "key": "subjugate_601"}),
    (60102, 1, 1, 2, ("토벌: 해안 동굴", "Subjugation: Coast Caves"), {"btUseNET": 1, "key": "subjugate_601"}),
    (60103, 1, 2, 3, ("토벌: 해안 동굴", "Subjugation: Coast Caves"), {"btUseNET": 1, "key": "subjugate_601"}),
    (60201, 1, 0, 1, ("토벌: 바람 언덕", "Subjugation: Windy Hills"), {"btUseNET": 1, "key": "subjugate_602"}),
    (60203, 1, 2, 3, ("토벌: 바람 언덕", "Subjugation: Windy Hills"),
     {"btUseNET": 1, "key": "subjugate_602", "iRequiredID": 60201}),
    (70101, 2, 0, 2, ("전장: 붉은 협곡", "Battlefield: Red Canyon"), {"btUseNET": 1}),
    # the battlefield's harder difficulties share its name; hard opens once normal is cleared
    (70102, 2, 1, 2, ("전장: 붉은 협곡", "Battlefield: Red Canyon"), {"btUseNET": 1, "key": 70101}),
    (70103, 2, 2, 3, ("전장: 붉은 협곡", "Battlefield: Red Canyon"),
     {"btUseNET": 1, "key": 70101, "iRequiredID": 70102}),
    # the arena: a matched fight is played over the network by both players
    (110101, 6, 0, 1, ("결투장", "Arena"), {"btUseNET": 1}),
    # the territory stages: four waves, each led by a captain whose fall is a wave's points
    (120101, 7, 0, 2, ("영지전: 해안 동굴", "Territory: Coast Caves"), {"btUseNET": 1, **TERRITORY_CAPTAINS}),
    (120102, 7, 0, 2, ("영지전: 해안 절벽", "Territory: Coast Cliffs"), {"btUseNET": 1, **TERRITORY_CAPTAINS}),
    (130101, 8, 0, 2, ("약탈전: 해안 동굴", "Plunder: Coast Caves"), {"btUseNET": 1}),
    (130102, 8, 0, 2, ("약탈전: 해안 절벽", "Plunder: Coast Cliffs"), {"btUseNET": 1}),
    (140101, 9, 0, 1, ("대결", "Duel"), {"btUseNET": 1}),
    (10030100, 10, 0, 1, ("실시간 대결", "Live Duel"), {"btUseNET": 1}),
    (150101, 11, 0, 2, ("난투장", "Melee Ring"), {"btUseNET": 1}),
    (160101, 12, 0, 3, ("실시간 레이드: 잿불 용", "Live Raid: Cinder Drake"), {"btUseNET": 1}),
]
# the day dungeon: one boss stage per element (its upgrade stone is goods type 7 + element)
# at three difficulties, 3010100 + 100 x element + difficulty
DAILY_ELEMENTS = [("불의 왕", "Fire King"), ("얼음 여왕", "Ice Queen"), ("번개의 왕", "Thunder King"),
                  ("독의 군주", "Venom Lord"), ("어둠의 왕", "Shadow King")]
DAILY_LEVELS = [("쉬움", "Easy"), ("보통", "Normal"), ("어려움", "Hard")]
for _element, (_ko, _en) in enumerate(DAILY_ELEMENTS):
    for _level, (_lko, _len) in enumerate(DAILY_LEVELS):
        SPECIAL_STAGES.append((3010100 + 100 * _element + _level, 3, _level, _level + 1,
                               (f"요일 던전: {_ko} ({_lko})", f"Daily Dungeon: {_en} ({_len})"),
                               {"iMission": _element + 1, "iAddRewardID": 7 + _element}))
# the raid: one stage per difficulty (its mission field), 100101 + difficulty, each with
# two companion places in the bot chart; a harder raid asks for a stronger party
RAID_LEVELS = [("매우 쉬움", "Very Easy"), ("쉬움", "Easy"), ("보통", "Normal"), ("어려움", "Hard"),
               ("매우 어려움", "Very Hard")]
for _level, (_lko, _len) in enumerate(RAID_LEVELS):
    SPECIAL_STAGES.append((100101 + _level, 5, 0, 3, (f"레이드: 잿불 용 ({_lko})", f"Raid: Cinder Drake ({_len})"),
                           {"btUseNET": 1, "key": f"raid_{_level}", "iMission": _level,
                            "iCoreLevel": 17 + 2 * _level, "iLevelREV": 0}))
# the tower's floors, lowest first; the rows stand in floor order
KAYA_FLOORS = 5
for _floor in range(1, KAYA_FLOORS + 1):
    SPECIAL_STAGES.append((90100 + _floor, 4, 0, min(3, (_floor + 1) // 2),
                           (f"탑 {_floor}층", f"Tower, Floor {_floor}"), {"iMission": _floor}))


# Missions. The daily, weekly, loop and challenge rows are few and chosen one by one;
# the attendance days are regular. Columns: id, type, reward kind, reward value, reward
# group, linked mission, loops, stage id, stage type; then the condition: category,
# condition kind, goal.
MISSION_HAND_ROWS = [
    (101, 0, 0, 5000, 0, 0, 0, 0, 0, 0, 0, 3),
    (102, 0, 2, 30, 0, 0, 0, 0, 255, 0, 2, 30),
    (103, 0, 28, 1, 0, 0, 0, 0, 255, 11, 25, 1),
    (201, 1, 1, 50, 0, 0, 0, 0, 3, 1, 6, 3),
    (301, 3, 0, 20000, 0, 302, 1, 0, 255, 14, 42, 10),
    (302, 3, 1, 100, 0, 0, 1, 0, 255, 14, 42, 20),
    (501, 5, 5, 1, 304, 0, 0, 11200, 0, 0, 4, 1),
    (104, 0, 1, 20, 0, 0, 0, 0, 255, 15, 43, 3),
    (202, 1, 1, 50, 0, 0, 0, 0, 255, 15, 44, 1),
]
ATTEND, NEWBIE_ATTEND = 6, 7
ATTEND_FIRST, ATTEND_DAYS = 50001, 28
NEWBIE_FIRST, NEWBIE_DAYS = 60001, 7
REWARD_GOLD, REWARD_CASH, REWARD_ADVPOINT = 0, 1, 2


def attend_reward(day, newbie):
    """Gold on most days, adventure points every third, odin at each week's end."""
    if day % 7 == 0:
        return REWARD_CASH, (100 if newbie else 30) * (day // 7)
    if day % 3 == 0:
        return REWARD_ADVPOINT, 30 if newbie else 10
    return REWARD_GOLD, (5000 if newbie else 2000) + 500 * day


def mission_tables():
    rows, conditions = [], []

    def add(mission_id, kind, reward, value, group, link, loop, stage, stage_type, category, condition, goal,
            title, contents):
        rows.append({
            "iID": mission_id, "strTitleKey": title, "strContentsKey": contents, "btType": kind,
            "btRewardType": reward, "iRewardValue": value, "iRewardGroupID": group, "iLinkMission": link,
            "btLoop": loop, "fRate": 1.0, "iStageID": stage, "btRewardRate": 0, "btStageType": stage_type,
        })
        conditions.append({"iID": len(conditions) + 1, "iMissionID": mission_id, "btCategory": category,
                           "btConditionType": condition, "lGoalCount": goal, "btProgress": 1})

    for row in MISSION_HAND_ROWS[:7]:
        add(*row, f"text_key_mission_title_{row[0]}", f"text_key_mission_contents_{row[0]}")
    # An attendance day is counted by the day it is reached on, not by a goal.
    title = name("text_key_mission_title_attend", "출석 보상", "Attendance reward")
    contents = name("text_key_mission_contents_attend", "오늘 접속하세요.", "Log in today.")
    for first, days, kind in ((ATTEND_FIRST, ATTEND_DAYS, ATTEND), (NEWBIE_FIRST, NEWBIE_DAYS, NEWBIE_ATTEND)):
        for day in range(1, days + 1):
            reward, value = attend_reward(day, kind == NEWBIE_ATTEND)
            add(first + day - 1, kind, reward, value, 0, 0, 1, 0, 255, 15, 49, 1, title, contents)
    for row in MISSION_HAND_ROWS[7:]:
        add(*row, f"text_key_mission_title_{row[0]}", f"text_key_mission_contents_{row[0]}")
    return rows, conditions


def mission_id(chapter, mission):
    return chapter * 10000 + mission * 100


# What the preparation window of a story stage shows: the gear kind its icon points at (by
# the daily mission of that kind), the guide who talks there, what its chapter's best drop
# is called, and the story message that opens the chapter.
STAGE_TAB_ICONS = ["achieve_weapon", "achieve_armor", "achieve_sub_armor", "achieve_accessory"]
CHAPTER_GUIDES = {
    1: ("npc_001", ("바람이 거세요. 들개 떼를 조심하세요!", "The wind is strong here. Watch out for the hound packs!")),
    2: ("npc_002", ("파도 소리에 속지 마세요. 게들이 숨어 있어요.", "Don't trust the sound of the waves: crabs lie in wait.")),
    3: ("npc_003", ("용의 숨결이 느껴지나요? 뜨거운 땅을 조심하세요.", "Can you feel the drake's breath? Mind the burning ground.")),
}
CHAPTER_BEST_DROPS = {
    1: ("들판 수호자의 장비", "Plains warden gear"),
    2: ("해안 파수꾼의 장비", "Coast sentinel gear"),
    3: ("잿불 용사의 장비", "Cinder champion gear"),
}
CHAPTER_OPENINGS = {
    2: ("바다가 육지를 삼킨 해안입니다. 물살 전사들이 길을 막고 있어요.",
        "The sea has swallowed this coast, and tide warriors bar the road."),
    3: ("잿불 봉우리에 오신 걸 환영해요. 잠든 용을 깨우지 않게 조심하세요.",
        "Welcome to the Cinder Peaks. Take care not to wake the sleeping drake."),
}


def story_stage_texts(stage, chapter, mission):
    """The preparation window's texts of a story stage."""
    guide, talk = CHAPTER_GUIDES[chapter]
    texts = {
        "strNpcTalkkey": name(f"text_key_npc_talk_chapter_{chapter}", *talk),
        "strNpcSprite": guide,
        "strTabIcon": STAGE_TAB_ICONS[(mission - 1) % len(STAGE_TAB_ICONS)],
        "strGainMaxGrade": name(f"text_key_gain_max_grade_{chapter}", *CHAPTER_BEST_DROPS[chapter]),
    }
    if mission == 1 and chapter in CHAPTER_OPENINGS:
        texts["strMsgText"] = name(f"text_key_stage_message_{stage}", *CHAPTER_OPENINGS[chapter])
        texts["iMsgNPCIndex"] = 1
    return texts


def stage_rows():
    order = [mission_id(c, m) for c in CHAPTERS for m in range(1, MISSIONS_PER_CHAPTER + 1)]
    rows = []
    for index, stage in enumerate(order):
        chapter, mission = stage // 10000, (stage % 10000) // 100
        scene, chart, (area_ko, area_en) = CHAPTERS[chapter]
        if stage == INTRO_STAGE_ID:
            chart = "intro_plains"
        key = name(f"text_key_stage_name_{stage}", f"{area_ko} {mission}", f"{area_en} {mission}")
        rows.append(stage_row(
            stage, 0, 0, chapter, key, scene, chart,
            required=order[index - 1] if index else 0,
            prev=order[index - 1] if index else 0,
            next_id=order[index + 1] if index + 1 < len(order) else 0,
            core=CHAPTER_CHARACTER[chapter][0] + (mission - 1) // 2, mission=mission, drop=300 + chapter,
            step=index,
        ))
        rows[-1].update(story_stage_texts(stage, chapter, mission))
    for stage, kind, difficulty, chapter, texts, extra in SPECIAL_STAGES:
        scene, chart, _ = CHAPTERS[chapter]
        chart = KIND_FILES.get(kind, chart)
        extra = dict(extra)
        key = name(f"text_key_stage_name_{extra.pop('key', stage)}", *texts)
        row = stage_row(stage, kind, difficulty, 0, key, scene, chart, required=0, prev=0, next_id=0,
                        core=CHAPTER_CHARACTER[chapter][0] + 5, mission=0, drop=300 + min(chapter + 1, 4),
                        step=12 * chapter)
        row.update(extra)
        rows.append(row)
    return rows


def stage_row(stage, kind, difficulty, chapter, key, scene, chart, required, prev, next_id, core, mission,
              drop, step):
    return {
        "iID": stage,
        "fStartX": 0.0,
        "fStartY": 0.0,
        "fStartZ": -8.0,
        "fRotX": 0.0,
        "fRotY": 0.0,
        "fRotZ": 0.0,
        **indexed("fTime", [90.0, 180.0, 600.0]),
        "lGoldinfo": 150 + 50 * step,
        "lEXPinfo": 60 + 40 * step,
        "lGold": 150 + 50 * step,
        "lEXP": 60 + 40 * step,
        "lUseAdventurePoint": 5 if kind == 0 else 0,
        "iSpawnAnim": 100,
        "iSpawnBlend": 0,
        "iRequiredID": required,
        "iPrevID": prev,
        "iNextID": next_id,
        "iLevelREV": 0,
        "iCoreLevel": core,
        "iCamCenter": 0,
        "iDropGroup": drop,
        "iDropMAX": 3,
        "iDropGradeMIN": 0,
        "iDropGradeMAX": min(2 + step // 6, 7),
        "iChapter": chapter,
        "iMission": mission,
        "btDifficulty": difficulty,
        "btType": kind,
        "btCamType": 0,
        "btUseNET": 0,
        "fRevivalRemainSec": 10.0,
        "iRevivalCost": 20,
        "strScenePath": scene,
        "strChartPath": chart,
        "strNameKey": key,
        "strStageImageNameKey": f"stage_image_{scene}",
        "fRewardRate": 1.0,
        "fCenterDIR": 0.0,
        "fCamPitch": 35.0,
        "fCamDIR": 0.0,
        "btPotion": 3,
        "fPotionTime": 30.0,
        "btRevival": 2,
        "iNpcCount": 0,
        "iMsgNPCIndex": 255,
        "iBossID1": BOSS_SPAWN_ID,
    }


# monsters of each chapter's field: (id, Korean, English, blows to kill it, blows for it to fell
# the character, EXP, gold, drop rate, boss); the stats follow from the character that the
# chapter expects. The first golem comes after two waves with no potion to hand, and
# fiercer at half HP, so it must leave a fresh level-5 character standing.
MONSTERS = {
    1: [(1001, "들개", "Wild Hound", 4, 30, 10, 20, 1500, False),
        (1002, "가시 멧돼지", "Thorn Boar", 6, 25, 14, 25, 1500, False),
        (1003, "바람 골렘", "Wind Golem", 20, 30, 80, 150, 10000, True)],
    2: [(1001, "해안 게", "Shore Crab", 5, 28, 40, 50, 1500, False),
        (1002, "물살 전사", "Tide Warrior", 7, 22, 50, 60, 1500, False),
        (1003, "심연 거북", "Abyss Turtle", 35, 10, 300, 400, 10000, True)],
    3: [(1001, "잿불 도마뱀", "Cinder Lizard", 6, 25, 120, 100, 1500, False),
        (1002, "용암 정령", "Lava Spirit", 8, 20, 140, 120, 1500, False),
        (1003, "잿불 용", "Cinder Drake", 40, 9, 900, 1000, 10000, True)],
}
# what each chapter expects of the character that arrives after one pass through the
# chapters before it: its core level, and the core level and grade of its gear (the
# previous chapter drops the sets of the next category)
CHAPTER_CHARACTER = {1: (1, 1, 0), 2: (8, 5, 1), 3: (14, 12, 1)}
MONSTER_DP_SHARE = 0.3  # of the expected character's attack


def monster_stats(chapter, kill_blows, fall_blows):
    """HP, AP and DP that make the expected character need the given numbers of blows."""
    own = typical_character(1, *CHAPTER_CHARACTER[chapter])
    dp = int(own[AP] * MONSTER_DP_SHARE)
    hp = kill_blows * (own[AP] - dp)
    ap = own[DP] + own[HP] // fall_blows
    return hp, ap, dp


# the trap of each story field: a spike trap that strikes whoever steps on it
TRAP_UNIT_ID = 1004
TRAP_NAMES = ("가시 덫", "Spike Trap")
# the stage object of the boss's entrance: placed by the cutscene action, it plays the
# entrance and shows its popup (with the skip button for a stage cleared before)
BOSS_CUTSCENE_UNIT_ID = 1005
BOSS_CUTSCENE_MODEL = "Prefabs/Cutscene/Cutscene_boss_call"
# the training dummy of the intro: it can be struck but never strikes back, so the move
# and attack lessons can be played with the stick and buttons they unlock
DUMMY_UNIT_ID = 1006
DUMMY_NAMES = ("허수아비", "Straw Dummy")
DUMMY_MODEL = "Prefabs/Units/unit_dummy"
# the guild core of a plunder stage: the defenders' stage boss, which never strikes; its
# fall ends the attack
GUILD_CORE_UNIT_ID = 1007
GUILD_CORE_NAMES = ("길드 코어", "Guild Core")
# the props of a plunder's start (each side sees its own) and of the attackers' end
WAR_START_PROP_UNIT_ID = 1008
WAR_START_PROP_MODEL = "Prefabs/Cutscene/Cutscene_guildwar_frenzy_call"
WAR_END_PROP_UNIT_ID = 1009
WAR_END_PROP_MODEL = "Prefabs/Cutscene/Cutscene_guildwar_fury_call"
# the spawn groups the play scene places itself in a plunder stage
PLUNDER_END_RED, PLUNDER_START_RED, PLUNDER_START_BLUE = 10, 12, 13

# trigger kinds (JQ_TriggerType) and trap types (JQ_TrapType) of the stage scripts
TRIG_NONE, TRIG_COLLISION, TRIG_TIMER, TRIG_ATTACK, TRIG_DETECT, TRIG_STATUS, TRIG_HP = range(7)
TRIG_SPAWN, TRIG_DIE, TRIG_WIPED, TRIG_LOST, TRIG_ITEM, TRIG_ACTION, TRIG_USINGSKILL = range(7, 14)
TRIG_ENDSKILL, TRIG_LEAVE, TRIG_ENDPVP = range(14, 17)
TRAP_STAGE, TRAP_ACT, TRAP_UNIT, TRAP_TUTORIAL = range(4)
# action kinds (JQ_ActionType) and unit actions (JQ_ActionUnitType)
ACT_NONE, ACT_RESET, ACT_DAMAGERATE, ACT_EXIT, ACT_TIMER, ACT_UNIT = range(6)
ACT_STEP, ACT_UI, ACT_CAMERA, ACT_SOUND, ACT_TUTORIAL, ACT_CUTSCENE = range(6, 12)
UNIT_SPAWN, UNIT_REMOVE, UNIT_CHANGEAI, UNIT_EXECSKILL, UNIT_AUTOHUNT, UNIT_TARGETMOVE = range(6)
SPAWN_NORMAL, SPAWN_WIPED = 0, 1
# a spawned monster's instance id in the scene
MONSTER_INST_BASE = 10000


# How far a monster strikes from, by its skill: the ranged monster's bolt (2) flies from
# afar, the boss's slam (4) reaches a little further than a blow.
AI_RANGE = {2: 7.0, 4: 3.0}


def stage_units(chapter, with_trap, with_dummy=False, with_core=False):
    """The monsters of a chapter (and its trap, dummy or guild core) with their skills and AI rows."""
    units, skills, ais = [], [], []
    monsters = list(MONSTERS[chapter])
    if with_core:
        # it takes long to bring down, and has no AI rows, so it never strikes
        monsters.append((GUILD_CORE_UNIT_ID, *GUILD_CORE_NAMES, 60, 30, 0, 0, 0, True))
    if with_trap:
        # as frail as a hound, and it hits like one
        monsters.append((TRAP_UNIT_ID, *TRAP_NAMES, 4, 30, 5, 5, 1500, False))
    if with_dummy:
        # as frail as a hound; it has no AI rows, so it never strikes, and blows leave it
        # standing where it is
        monsters.append((DUMMY_UNIT_ID, *DUMMY_NAMES, 4, 30, 10, 20, 1500, False))
    for unit_id, korean, english, kill_blows, fall_blows, exp, gold, rate, boss in monsters:
        hp, ap, dp = monster_stats(chapter, kill_blows, fall_blows)
        key = name(f"text_key_unit_name_{chapter}_{unit_id}", korean, english)
        trap = unit_id == TRAP_UNIT_ID
        model = f"Prefabs/Units/unit_{chapter}_{unit_id}"
        if trap:
            model = "Prefabs/Units/trap_spikes"
        elif unit_id in (DUMMY_UNIT_ID, GUILD_CORE_UNIT_ID):
            model = DUMMY_MODEL
        units.append({
            "iID": unit_id,
            "fRecoverDelay": 5.0,
            "fRange": 2.0 if trap else 12.0,
            "fScale": 1.6 if boss else 1.0,
            "strUIIcon": f"icon_unit_{chapter}_{unit_id}",
            "strNameKey": key,
            "strModel": model,
            "fSelectWeight": 2.0 if boss else 1.0,
            "fReturn": 0.0 if trap else 25.0,
            # a trap is part of the ground: nobody aims at it or wears it down
            "btCanAttack": 0 if trap else 1,
            "btCanPushed": 0 if boss or trap or unit_id in (DUMMY_UNIT_ID, GUILD_CORE_UNIT_ID) else 1,
            "lDropGold": gold,
            "lDropEXP": exp,
            "iDropGroup": 300 + chapter,
            "iDropRate": rate,
            "iDropMAX": 2 if boss else 1,
            "iCriticalAP": ap // 5,
            "iCriticalDP": 10,
            "iCriticalAL": 100,
            "iCriticalDL": 100,
            "iRecoverHP": hp // 100,
            "iHP": hp,
            "iAP": ap,
            "iDP": dp,
            "iAL": 100,
            "iDL": 100,
            "btElementType": (chapter - 1) % 5,
        })
    # one plain blow for everyone, the boss adds a slam
    skill_rows = [(1, 200, 1.0, 0), (2, 200, 1.0, 0), (3, 200, 1.0, 0), (4, 220, 1.8, chapter * 50)]
    for skill_id, anim, blend, bonus in skill_rows:
        skills.append({
            "iID": skill_id,
            "btTargetType": 1,
            "btType": 1,
            "fDirCosMIN": 0.5,
            "fDirCosMAX": 1.0,
            "fDirWeight": 1.0,
            "iBlendCount": 1,
            "iAnimID": anim,
            "fBlendRate0": blend,
            "iBlend0": 0,
            "iStatCount": 1,
            "btUseStat0": AP + 1,
            "iStatValue0": bonus,
        })
    # (AI id, unit, AI set, skill, reuse seconds, rate); set 1 is the enraged boss
    ai_rows = [(1, 1001, 0, 1, 2.0, 10), (2, 1002, 0, 2, 2.5, 10), (3, 1003, 0, 3, 2.0, 10),
               (4, 1003, 0, 4, 9.0, 4), (5, 1003, 1, 3, 1.5, 10), (6, 1003, 1, 4, 5.0, 6)]
    if with_trap:
        ai_rows.append((7, TRAP_UNIT_ID, 0, 1, 3.0, 10))
    for ai_id, unit_id, set_id, skill_id, reuse, rate in ai_rows:
        ais.append({
            "iID": ai_id,
            "fReuseTime": reuse,
            "fReviseMIN": 0.0,
            "fReviseMAX": 0.5,
            "fRangeMIN": 0.0,
            "fRangeMAX": AI_RANGE.get(skill_id, 2.0),
            "fDelay": 1.0,
            "iParamCount": 0,
            "iUnitID": unit_id,
            "iNextID": 0,
            "iSetID": set_id,
            "iSkill": skill_id,
            "iRate": rate,
        })
    return units, skills, ais


def spawn_group(group_id, count):
    return {"iID": group_id, "iCountMIN": count, "iCountMAX": count, "iRate": 10000}


def action_row(action_id, kind, trigger_id, params, reset=None, loop=None, local=False):
    row = {"iID": action_id, "btType": kind, "iTriggerID": trigger_id, "iParamCount": len(params),
           **indexed("iParam", params)}
    if local:
        row["btIsLocalAction"] = 1
    if reset is not None:
        row.update({"btAutoReset": 1, "fResetDelay": float(reset)})
    if loop is not None:
        row.update({"btAutoLoop": 1, "fLoopDelay": float(loop)})
    return row


def story_script():
    """Waves, a trap, and a boss that comes with a cutscene and turns fierce at half HP.

    Start: wave 1 and the spike trap; wave 1 wiped: wave 2; wave 2 wiped: the boss's
    cutscene props, its entrance and the boss; the boss at half HP: a fiercer AI, harder blows, the
    trap dragged under it and everyone hunting it; the boss dead: the field cleared and
    the end. The trap strikes whoever touches it, at most every 3 seconds.
    """
    placements = [(1, 1, 1001, -3, 4), (2, 1, 1001, 3, 4), (3, 1, 1002, 0, 7), (4, 2, 1002, -4, 12),
                  (5, 2, 1002, 4, 12), (6, 2, 1001, 0, 14), (BOSS_SPAWN_ID, 3, 1003, 0, 20),
                  (8, 6, TRAP_UNIT_ID, 2, 9), (9, 5, 1001, -5, 22), (10, 5, 1001, 5, 22),
                  (11, 4, BOSS_CUTSCENE_UNIT_ID, 0, 20)]
    spawns = [spawn_row(s, g, u, x, z, 100 if s == BOSS_SPAWN_ID else 255) for s, g, u, x, z in placements]
    groups = [spawn_group(1, 3), spawn_group(2, 3), spawn_group(3, 1), spawn_group(4, 1), spawn_group(5, 2),
              spawn_group(6, 1)]
    boss_inst = MONSTER_INST_BASE + BOSS_SPAWN_ID
    triggers = [
        trigger_row(1, TRIG_NONE, TRAP_STAGE, 0),
        trigger_row(2, TRIG_WIPED, TRAP_UNIT, 1),
        trigger_row(3, TRIG_WIPED, TRAP_UNIT, 2),
        trigger_row(4, TRIG_DIE, TRAP_UNIT, 3),
        trigger_row(5, TRIG_HP, TRAP_UNIT, 3, params=[0, 1, 50]),
        trigger_row(6, TRIG_COLLISION, TRAP_UNIT, 6),
        trigger_row(7, TRIG_USINGSKILL, TRAP_UNIT, 3, params=[4]),
        trigger_row(8, TRIG_ENDSKILL, TRAP_UNIT, 3, params=[4]),
    ]
    actions = [
        action_row(1, ACT_UNIT, 1, [UNIT_SPAWN, SPAWN_NORMAL, 1]),
        action_row(2, ACT_UNIT, 1, [UNIT_SPAWN, SPAWN_NORMAL, 6]),
        action_row(3, ACT_UNIT, 2, [UNIT_SPAWN, SPAWN_NORMAL, 2]),
        action_row(4, ACT_CUTSCENE, 3, [0, 5, 4]),
        action_row(5, ACT_UNIT, 3, [UNIT_SPAWN, SPAWN_WIPED, 3, 2]),
        action_row(6, ACT_UNIT, 4, [UNIT_REMOVE]),
        action_row(7, ACT_EXIT, 4, [0]),
        action_row(8, ACT_UNIT, 5, [UNIT_CHANGEAI, 1, 3]),
        action_row(9, ACT_DAMAGERATE, 5, [120]),
        action_row(10, ACT_UNIT, 5, [UNIT_TARGETMOVE, boss_inst, 6]),
        action_row(11, ACT_UNIT, 5, [UNIT_AUTOHUNT, boss_inst, 0]),
        action_row(12, ACT_SOUND, 5, []),
        action_row(13, ACT_UNIT, 6, [UNIT_EXECSKILL, 0, 6], reset=3),
        action_row(14, ACT_CAMERA, 7, [], reset=1),
        action_row(15, ACT_STEP, 8, [], reset=1),
    ]
    # Kinds no event reaches in this game: hung on the boss like the others, counted
    # if ever fired, and doing nothing.
    for offset, kind in enumerate([TRIG_TIMER, TRIG_ATTACK, TRIG_DETECT, TRIG_STATUS, TRIG_SPAWN, TRIG_LOST,
                                   TRIG_ITEM]):
        triggers.append(trigger_row(20 + offset, kind, TRAP_UNIT, 3))
        actions.append(action_row(20 + offset, ACT_NONE, 20 + offset, []))
    return triggers, actions, spawns, groups


def intro_script():
    """The intro: move, attack and skill lessons, then a golem.

    Start: the move lesson, its pointer panel for 4 seconds and two straw dummies;
    walking into a dummy: the attack lesson; the dummies wiped: the skill lesson and
    three monsters; those wiped: the golem, which everyone hunts; the golem dead: the
    end. The move lesson locks every button, so it ends by walking, not by a kill. The
    lessons' traps are of the tutorial kind.
    """
    placements = [(1, 1, DUMMY_UNIT_ID, 0, 5), (2, 1, DUMMY_UNIT_ID, 2.5, 6), (3, 2, 1001, -3, 9),
                  (4, 2, 1001, 3, 9), (5, 2, 1002, 0, 11), (BOSS_SPAWN_ID, 3, 1003, 0, 15)]
    spawns = [spawn_row(s, g, u, x, z, 100 if s == BOSS_SPAWN_ID else 255) for s, g, u, x, z in placements]
    groups = [spawn_group(1, 2), spawn_group(2, 3), spawn_group(3, 1)]
    triggers = [
        trigger_row(1, TRIG_NONE, TRAP_STAGE, 0),
        trigger_row(2, TRIG_WIPED, TRAP_TUTORIAL, 1),
        trigger_row(3, TRIG_WIPED, TRAP_TUTORIAL, 2),
        trigger_row(4, TRIG_ACTION, TRAP_ACT, 7),
        trigger_row(5, TRIG_DIE, TRAP_TUTORIAL, 3),
        trigger_row(6, TRIG_COLLISION, TRAP_TUTORIAL, 1),
    ]
    actions = [
        action_row(1, ACT_TUTORIAL, 1, [0, 1]),
        action_row(2, ACT_UI, 1, [0], reset=4),
        action_row(3, ACT_UNIT, 1, [UNIT_SPAWN, SPAWN_NORMAL, 1]),
        action_row(4, ACT_TUTORIAL, 6, [1, 2]),
        action_row(5, ACT_TUTORIAL, 2, [2, 3]),
        action_row(6, ACT_UNIT, 2, [UNIT_SPAWN, SPAWN_NORMAL, 2]),
        action_row(7, ACT_UNIT, 3, [UNIT_SPAWN, SPAWN_NORMAL, 3]),
        action_row(8, ACT_UNIT, 4, [UNIT_AUTOHUNT, MONSTER_INST_BASE + BOSS_SPAWN_ID, 0]),
        action_row(9, ACT_EXIT, 5, [0]),
    ]
    return triggers, actions, spawns, groups


def field_script():
    """A shared field: three groups that come back on a clock once they are wiped.

    Start: all three groups and a clock of 15 seconds; at each tick a wiped group comes
    back. The boss's death and a player leaving start the respawn chain afresh.
    """
    placements = [(1, 1, 1001, -6, 6), (2, 1, 1001, -4, 8), (3, 1, 1001, -6, 10), (4, 2, 1002, 6, 6),
                  (5, 2, 1002, 4, 8), (6, 2, 1002, 6, 10), (BOSS_SPAWN_ID, 3, 1003, 0, 18)]
    spawns = [spawn_row(s, g, u, x, z, 100 if s == BOSS_SPAWN_ID else 255) for s, g, u, x, z in placements]
    groups = [spawn_group(1, 3), spawn_group(2, 3), spawn_group(3, 1)]
    triggers = [
        trigger_row(1, TRIG_NONE, TRAP_STAGE, 0),
        trigger_row(2, TRIG_ACTION, TRAP_ACT, 4),
        trigger_row(3, TRIG_DIE, TRAP_UNIT, 3),
        trigger_row(4, TRIG_LEAVE, TRAP_UNIT, 3),
    ]
    actions = [
        action_row(1, ACT_UNIT, 1, [UNIT_SPAWN, SPAWN_NORMAL, 1]),
        action_row(2, ACT_UNIT, 1, [UNIT_SPAWN, SPAWN_NORMAL, 2]),
        action_row(3, ACT_UNIT, 1, [UNIT_SPAWN, SPAWN_NORMAL, 3]),
        action_row(4, ACT_TIMER, 1, [], loop=15),
        action_row(5, ACT_UNIT, 2, [UNIT_SPAWN, SPAWN_WIPED, 1], reset=1),
        action_row(6, ACT_UNIT, 2, [UNIT_SPAWN, SPAWN_WIPED, 2], reset=1),
        action_row(7, ACT_UNIT, 2, [UNIT_SPAWN, SPAWN_WIPED, 3], reset=1),
        action_row(8, ACT_RESET, 3, [0, 2]),
        action_row(9, ACT_RESET, 4, [1, 5, 6, 7]),
    ]
    return triggers, actions, spawns, groups


def arena_script():
    """A ring for one-against-one fights: banners around it, and the end when the fight ends."""
    placements = [(1, 1, 1001, -8, 0), (2, 1, 1001, 8, 0), (BOSS_SPAWN_ID, 1, 1003, 0, 12)]
    spawns = [spawn_row(s, g, u, x, z, 255) for s, g, u, x, z in placements]
    groups = [spawn_group(1, 3)]
    triggers = [trigger_row(1, TRIG_NONE, TRAP_STAGE, 0), trigger_row(2, TRIG_ENDPVP, TRAP_STAGE, 0)]
    actions = [action_row(1, ACT_CUTSCENE, 1, [0, 1]), action_row(2, ACT_EXIT, 2, [0])]
    return triggers, actions, spawns, groups


def territory_script():
    """The territory war: three waves, each of two soldiers and a captain.

    Start: wave 1; a wave wiped: the next; the last wiped: the end. Each captain is one
    of the stage's bosses, so its fall adds a wave's points. Every wave comes where the
    last one fell, in reach of the player at the start and of the companions, who keep
    near where they came in: auto play finds each one without a step by hand.
    """
    placements = []
    for wave in range(1, TERRITORY_WAVES + 1):
        placements += [(BOSS_SPAWN_ID + wave - 1, wave, 1003, 0, TERRITORY_DEPTH + 2),
                       (10 + 2 * wave, wave, 1001, -3, TERRITORY_DEPTH),
                       (11 + 2 * wave, wave, 1002, 3, TERRITORY_DEPTH)]
    bosses = set(TERRITORY_CAPTAINS.values())
    spawns = [spawn_row(s, g, u, x, z, 100 if s in bosses else 255) for s, g, u, x, z in placements]
    groups = [spawn_group(wave, 3) for wave in range(1, TERRITORY_WAVES + 1)]
    triggers = [trigger_row(1, TRIG_NONE, TRAP_STAGE, 0)]
    actions = [action_row(1, ACT_UNIT, 1, [UNIT_SPAWN, SPAWN_NORMAL, 1])]
    for wave in range(1, TERRITORY_WAVES + 1):
        triggers.append(trigger_row(wave + 1, TRIG_WIPED, TRAP_UNIT, wave))
        if wave < TERRITORY_WAVES:
            actions.append(action_row(wave + 1, ACT_UNIT, wave + 1, [UNIT_SPAWN, SPAWN_NORMAL, wave + 1]))
        else:
            actions.append(action_row(wave + 1, ACT_EXIT, wave + 1, [0]))
    return triggers, actions, spawns, groups


def plunder_script():
    """The plunder: the defenders' guild core with its guards, and the war's props.

    Start: the core and its guards; the guards come back on a clock once wiped. The
    props of groups 10, 12 and 13 are placed by the play scene for each side, not by a
    trigger; the core's fall is told to the room by the client.
    """
    placements = [(BOSS_SPAWN_ID, 1, GUILD_CORE_UNIT_ID, 0, 20), (1, 2, 1001, -4, 16), (2, 2, 1002, 4, 16),
                  (3, 2, 1001, 0, 14)]
    spawns = [spawn_row(s, g, u, x, z, 100 if s == BOSS_SPAWN_ID else 255) for s, g, u, x, z in placements]
    props = [(20, PLUNDER_END_RED, WAR_END_PROP_UNIT_ID, 1), (21, PLUNDER_START_RED, WAR_START_PROP_UNIT_ID, 1),
             (22, PLUNDER_START_BLUE, WAR_START_PROP_UNIT_ID, 0)]
    for spawn_id, group, unit_id, relation in props:
        row = spawn_row(spawn_id, group, unit_id, 0, 0, 255)
        row["btRelationType"] = relation
        spawns.append(row)
    groups = [spawn_group(1, 1), spawn_group(2, 3), spawn_group(PLUNDER_END_RED, 1),
              spawn_group(PLUNDER_START_RED, 1), spawn_group(PLUNDER_START_BLUE, 1)]
    triggers = [
        trigger_row(1, TRIG_NONE, TRAP_STAGE, 0),
        trigger_row(2, TRIG_ACTION, TRAP_ACT, 3),
    ]
    actions = [
        action_row(1, ACT_UNIT, 1, [UNIT_SPAWN, SPAWN_NORMAL, 1]),
        action_row(2, ACT_UNIT, 1, [UNIT_SPAWN, SPAWN_NORMAL, 2]),
        action_row(3, ACT_TIMER, 1, [], loop=30),
        action_row(4, ACT_UNIT, 2, [UNIT_SPAWN, SPAWN_WIPED, 2], reset=1),
    ]
    return triggers, actions, spawns, groups


# stage file: (monsters of chapter, script, with the trap)
STAGE_FILES = {
    "field_ch1": (1, story_script, True),
    "field_ch2": (2, story_script, True),
    "field_ch3": (3, story_script, True),
    "intro_plains": (1, intro_script, False),
    "field_subjugate": (2, field_script, False),
    "arena_ring": (1, arena_script, False),
    "territory_fort": (2, territory_script, False),
    "plunder_fort": (2, plunder_script, False),
}
INTRO_STAGE_ID = 10100
# stage kinds with a stage file of their own
KIND_FILES = {1: "field_subjugate", 6: "arena_ring", 7: "territory_fort", 8: "plunder_fort", 9: "arena_ring",
              10: "arena_ring"}


def stage_file(file_name):
    chapter, script, with_trap = STAGE_FILES[file_name]
    units, skills, ais = stage_units(chapter, with_trap, with_dummy=script is intro_script,
                                     with_core=script is plunder_script)
    triggers, actions, spawns, groups = script()
    if script is story_script:
        units.append({"iID": BOSS_CUTSCENE_UNIT_ID, "fScale": 1.0, "strModel": BOSS_CUTSCENE_MODEL})
    if script is plunder_script:
        units.append({"iID": WAR_START_PROP_UNIT_ID, "fScale": 1.0, "strModel": WAR_START_PROP_MODEL})
        units.append({"iID": WAR_END_PROP_UNIT_ID, "fScale": 1.0, "strModel": WAR_END_PROP_MODEL})
    write_sheet(f"stage/{file_name}.JQ_TRIGGER_CHART.csv", triggers)
    write_sheet(f"stage/{file_name}.JQ_ACTION_CHART.csv", actions)
    write_sheet(f"stage/{file_name}.JQ_UNIT_CHART.csv", units)
    write_sheet(f"stage/{file_name}.JQ_UNITSKILL_CHART.csv", skills)
    write_sheet(f"stage/{file_name}.JQ_AI_CHART.csv", ais)
    write_sheet(f"stage/{file_name}.JQ_SPAWN_CHART.csv", spawns)
    write_sheet(f"stage/{file_name}.JQ_SPAWNGROUP_CHART.csv", groups)


def hint_texts():
    """The questions of the next-stage hint, by how many recommended stats are met."""
    name("text_key_ui_try_ask_next_stage_msg_001", "{0}에 도전할 만큼 강해졌습니다. 지금 가 볼까요?",
         "You are strong enough for {0} in every way. Go there now?")
    name("text_key_ui_try_ask_next_stage_msg_002", "{0}에 거의 도전할 만합니다. 지금 가 볼까요?",
         "You are nearly ready for {0}. Go there now?")
    name("text_key_ui_try_ask_next_stage_msg_003", "{0}에 도전해 볼 수 있습니다. 지금 가 볼까요?",
         "You could try {0}. Go there now?")


def spawn_row(spawn_id, group, unit_id, x, z, gauge):
    row = {
        "iID": spawn_id,
        "btRelationType": 1,
        "btPosType": 0,
        "btType": 2,
        "fPosX": float(x),
        "fPosY": 0.0,
        "fPosZ": float(z),
        "fRotX": 0.0,
        "fRotY": 180.0,
        "fRotZ": 0.0,
        "iSpawnAnim": 100,
        "iSpawnBlend": 0,
        "iGroupID": group,
        "iUnitID": unit_id,
        "iRate": 1,
        "igaugeHP": gauge,
        "fRadius": 1.0,
    }
    if gauge != 255:
        row["btSquad"] = 1
    return row


def trigger_row(trigger_id, kind, trap_type, trap, params=()):
    return {
        "iID": trigger_id,
        "iParamCount": len(params),
        "iTrapCount": 1,
        "btIsLocalTrigger": 0,
        "btTrapType": trap_type,
        "btType": kind,
        "iCount0": 1,
        "iTrap0": trap,
        **indexed("iParam", list(params)),
    }


# --- Balance ----------------------------------------------------------------

# the nine basic stats of each class (AP DP HP AL DL AS CAL CDL MS), from the class sheet
CLASS_STATS = {
    int(r["iID"]): [float(r[f"fStat{i}"]) for i in range(9)]
    for r in read_sheet("jq_class_chart.JQ_CLASS_CHART.csv")
}


def typical_character(cls, level_core, item_core, grade):
    """Own stats at a core level plus a full set of one core level and grade, no options."""
    totals = [0] * 40
    for stat, (basic, char_rate, _, equip, _) in STAT_RULES.items():
        totals[stat] += calc(CLASS_STATS[cls][basic], char_rate, level_core)
    core = item_core + GRADE_CORE[grade]
    for part in PARTS:
        for stat in PART_STATS[part][:GRADE_STAT_COUNT[grade]]:
            basic, _, _, equip, _ = STAT_RULES[stat]
            totals[stat] += calc(ITEM_BASIC, equip[part], core)
    return totals


def report():
    """Blows a class-1 character needs, and takes, against each chapter's monsters."""
    cases = [(1, (1, 1, 0)), (1, (5, 5, 1)), (2, (8, 5, 1)), (2, (13, 12, 2)), (3, (14, 12, 1)),
             (3, (20, 20, 2))]
    for chapter, expect in cases:
        own = typical_character(1, *expect)
        print(f"chapter {chapter}, core {expect[0]}, gear core {expect[1]} grade {expect[2]}: "
              f"AP {own[AP]} DP {own[DP]} HP {own[HP]}")
        for unit_id, _, english, kill_blows, fall_blows, *_ in MONSTERS[chapter]:
            hp, ap, dp = monster_stats(chapter, kill_blows, fall_blows)
            dealt = max(1, own[AP] - dp)
            taken = max(1, ap - own[DP])
            print(f"  {english} (HP {hp} AP {ap} DP {dp}): "
                  f"{math.ceil(hp / dealt)} blows to kill, {math.ceil(own[HP] / taken)} to fall")


def write_localization():
    # Rows keep their places and other rows their exact text, so rows written by hand
    # stay as they are; a key the script makes for the first time goes at the end.
    with open(TEXTS, encoding="utf-8", newline="") as file:
        lines = file.read().splitlines()

    def csv_line(key, korean, english):
        out = io.StringIO()
        csv.writer(out, lineterminator="").writerow([key, korean, english])
        return out.getvalue()

    placed = set()
    for index, line in enumerate(lines[1:], start=1):
        key = next(csv.reader([line]), [""])[0] if line else ""
        if key in names:
            lines[index] = csv_line(key, *names[key])
            placed.add(key)
    for key, (korean, english) in sorted(names.items()):
        if key not in placed:
            lines.append(csv_line(key, korean, english))
    with open(TEXTS, "w", encoding="utf-8", newline="") as file:
        file.write("\n".join(lines) + "\n")


def main():
    if "--report" in sys.argv:
        report()
        return
    write_sheet("jq_class_chart.JQ_FORMULA_CHART.csv", formula_rows())
    write_sheet("jq_class_chart.JQ_LEVEL_CHART.csv", level_rows())
    write_sheet("jq_class_chart.JQ_CORE_LEVEL_CHART.csv", core_level_rows())
    items, exts, groups = item_tables()
    write_sheet("jq_item_chart.JQ_ITEM_CHART.csv", items)
    write_sheet("jq_item_chart.JQ_ITEM_EXT_CHART.csv", exts)
    write_sheet("jq_item_chart.JQ_ITEM_GROUP_CHART.csv", groups)
    write_sheet("jq_item_chart.JQ_ITEM_OPTION_CHART.csv", option_rows())
    write_sheet("jq_item_chart.JQ_REINFORCE_CHART.csv", reinforce_rows())
    write_sheet("jq_item_chart.JQ_COSTUME_PRICE_CHART.csv", costume_price_rows())
    write_sheet("jq_item_chart.JQ_ANCIENT_SKILL_LIBERATE_CHART.csv", liberate_rows())
    skills, levels, ancient_groups = skill_tables()
    write_sheet("jq_skill_chart.JQ_CHARSKILL_CHART.csv", skills)
    write_sheet("jq_skill_chart.JQ_CHARSKILL_LEVEL_CHART.csv", levels)
    write_sheet("jq_skill_chart.JQ_ANCIENT_SKILLGROUP_CHART.csv", ancient_groups)
    write_sheet("jq_stage_chart.JQ_STAGE_CHART.csv", stage_rows())
    missions, conditions = mission_tables()
    write_sheet("jq_mission_chart.JQ_MISSION_CHART.csv", missions)
    write_sheet("jq_mission_chart.JQ_CONDITION_CHART.csv", conditions)
    for file_name in STAGE_FILES:
        stage_file(file_name)
    hint_texts()
    write_localization()


if __name__ == "__main__":
    main()
