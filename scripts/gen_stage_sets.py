#!/usr/bin/env python3
"""Writes the stage sets of the story chapters, content/templates/Prefabs/UI/Stage/chapter_NN.yaml:
twelve stage buttons a chapter along a road that winds across the map and back. The output
is committed; edit this script, not the templates, and run it again."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "content", "templates", "Prefabs", "UI", "Stage")
CHAPTERS = [1, 2, 3]
STAGES = 12
COLUMNS = [-450, -270, -90, 90, 270, 450]
ROWS = [130, -150]
# every other button of a row stands a little higher, so the road winds
RISE = 24


def position(k):
    """The map position of stage k (1 to 12): the first row left to right, the second back."""
    row, column = divmod(k - 1, len(COLUMNS))
    x = COLUMNS[column] if row == 0 else COLUMNS[len(COLUMNS) - 1 - column]
    return x, ROWS[row] + (RISE if column % 2 else 0)


def stage_set(chapter):
    buttons = ", ".join(f'"#Stage{k:02d}"' for k in range(1, STAGES + 1))
    lines = [
        f"# The stage buttons of chapter {chapter}, in stage order (written by scripts/gen_stage_sets.py).",
        "# The current stage's button plays its zoom under Current, above the others.",
        f"name: chapter_{chapter:02d}",
        "layer: UI",
        "components:",
        "  - class: Panel",
        "  - class: JQ_StageBtnSetCtrl",
        "    fields:",
        '      m_vCurrentStageRoot: "#Current"',
        f"      m_vBtnSet: [{buttons}]",
        "  # Shows the buttons again as the map zooms back out.",
        "  - class: TweenAlpha",
        "    enabled: false",
        "    fields: {m_from: 0, m_to: 1, m_duration: 0.3, m_group: 4, m_onFinished: []}",
        "children:",
    ]
    for k in range(1, STAGES + 1):
        x, y = position(k)
        lines += [
            "  - base: Prefabs/UI/Stage/stage_button",
            f"    name: Stage{k:02d}",
            f"    position: [{x}, {y}, 0]",
            "    components:",
            "      - class: JQ_StageCtrl",
            f"        fields: {{m_iStageID: {chapter * 10000 + 100 * k}}}",
            "    children:",
            "      - path: Number",
            "        components:",
            "          - class: Label",
            f'            fields: {{m_text: "{chapter}-{k}"}}',
        ]
    lines += ["  - name: Current", "    layer: UI"]
    return "\n".join(lines) + "\n"


def main():
    for chapter in CHAPTERS:
        with open(os.path.join(OUT, f"chapter_{chapter:02d}.yaml"), "w", encoding="utf-8") as file:
            file.write(stage_set(chapter))


if __name__ == "__main__":
    main()
