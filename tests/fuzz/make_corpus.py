#!/usr/bin/env python3
"""Writes the seed corpus of each fuzz target from the game's content and test data.

Run from the project root; the output under tests/fuzz/corpus/ is committed. Inputs a
fuzz run finds (crashers and new coverage worth keeping) are added by hand beside these.
"""
import base64
import bz2
import csv
import gzip
import json
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "tests" / "fuzz" / "corpus"


def write(target, name, data):
    folder = OUT / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


def varint(n):
    out = bytearray()
    while True:
        byte = n & 0x7F
        n >>= 7
        out.append(byte | (0x80 if n else 0))
        if not n:
            return bytes(out)


def packed_text(s):
    raw = s.encode()
    return varint(len(raw)) + raw


def pack(node):
    """The packed tree form: tags 1 array, 2 object, 3 text, 4 int32, 5 double, 6 flag."""
    if isinstance(node, dict):
        out = b"\x02" + struct.pack("<i", len(node))
        for key, value in node.items():
            out += packed_text(key) + pack(value)
        return out
    if isinstance(node, list):
        return b"\x01" + struct.pack("<i", len(node)) + b"".join(pack(v) for v in node)
    if isinstance(node, bool):
        return b"\x06" + bytes([node])
    if isinstance(node, int) and -(2**31) <= node < 2**31:
        return b"\x04" + struct.pack("<i", node)
    if isinstance(node, float):
        return b"\x05" + struct.pack("<d", node)
    return b"\x03" + packed_text("" if node is None else str(node))


def json_seeds():
    sources = sorted((ROOT / "tests" / "journeys").glob("*.json"))[:6]
    for path in sources:
        write("json_text", path.stem, path.read_bytes()[:4096])
    write("json_text", "escapes", '{"a":"\\u00e9\\ud83d\\ude00\\n","b":[1,-2.5e10,true,null,{}],"c":""}')
    write("json_text", "deep", "[" * 40 + "]" * 40)
    return [json.loads(p.read_text()) for p in sources[:3]]


def packed_seeds(trees):
    trees = trees + [{"list": [1, 2.5, True, "text", {"k": []}], "n": -7}]
    for i, tree in enumerate(trees):
        raw = pack(tree)
        write("packed_tree", f"raw{i}", b"\x00" + raw)
        write("packed_tree", f"bzip2_{i}", b"\x01" + bz2.compress(raw, 9))
    write("packed_tree", "datafile", b"\x02" + bytes(range(64)))


def gzip_seeds():
    sources = [ROOT / "content" / "bundles.yaml", ROOT / "tests" / "journeys" / "items-account.json"]
    for path in sources:
        write("gzip_patch", path.name, gzip.compress(path.read_bytes()[:3000], 9, mtime=0))
    write("gzip_patch", "two_members", gzip.compress(b"first", mtime=0) + gzip.compress(b"second", mtime=0))
    write("gzip_patch", "empty", gzip.compress(b"", mtime=0))


def markup_seeds():
    with open(ROOT / "content" / "text" / "JQ_LOCALIZATION.csv", newline="", encoding="utf-8") as f:
        rows = [row for row in csv.reader(f) if any("[-]" in cell for cell in row)]
    for i, row in enumerate(rows[:8]):
        write("label_markup", f"text{i}", "\n".join(row[1:]))
    write("label_markup", "nested", "[FF0000]red [00FF0080]half[-] red[-] plain [-] [abc] [")


def frame(packet_id, body=b"", sub_id=0, pre=b"", pre_count=0):
    length = 16 + len(pre) + len(body)
    header = struct.pack("<HIIhBBh", length, 0, 0, sub_id, pre_count, 0, packet_id)[:16]
    return header + pre + body


def text16(s):
    raw = s.encode()
    return struct.pack("<H", len(raw)) + raw


def frame_seeds():
    write("net_frame", "empty", frame(1))
    write("net_frame", "fields", frame(5, struct.pack("<iiq", 3, -1, 12345) + text16("hello") + b"\x01"))
    pre = b"\x09" + struct.pack("<i", 77) + b"\x12" + text16("name") + b"\x0e" + struct.pack("<d", 1.5)
    write("net_frame", "predata", frame(9, struct.pack("<i", 2), pre=pre, pre_count=3))
    write("net_frame", "relayed", frame(20, text16("chat") + struct.pack("<i", 1), sub_id=1))
    write("net_frame", "list", frame(30, text16("CC_SKILL") + struct.pack("<i", 2) + b"\x00" * 12))
    write("net_frame", "two_frames", frame(1) + frame(5, struct.pack("<i", 8)))


def web_seeds():
    write("web_page", "guide", "<html><head><title>Guild &amp; war</title><style>p{}</style></head><body>"
          "<h1>The guild</h1><p>Found one\n  at level&nbsp;10.</p><ul><li>Members &lt;30&gt;</li>"
          "<li>&#x1F600; &#0; &#1114112; &bogus;</li></ul><script>x('<p>')</script></body></html>")
    write("web_page", "plain", "no markup at all, just   words")
    write("web_page", "broken", "<p>open <b>never <!-- closed <h2>x</h2")


def local_file_seeds():
    device = "0123456789abcdef0123456789abcdef"
    write("local_files", "id", b"\x00" + device.encode())
    write("local_files", "copy", b"\x01" + (device + "\n1234abcd\n").encode())
    write("local_files", "both", b"\x02" + device.encode() + (device + "\nffff\n").encode())
    pending = [{"id": "odin_100", "storeSpecificId": "odin_100", "transactionId": "desktop-1", "receipt": "r1"},
               {"id": "", "receipt": "dropped"}, {"id": "gem_pack", "receipt": "r2"}]
    write("local_files", "pending", b"\x03" + json.dumps(pending).encode())
    write("local_files", "pending_damaged", b"\x03[{\"id\": \"odin_100\", \"receipt\"")


def b64(value):
    return base64.b64encode(str(value).encode()).decode()


def reply(*tables):
    body = {"result": b64(0)}
    for i, rows in enumerate(tables):
        body[f"table{i}"] = [{key: b64(value) for key, value in row.items()} for row in rows]
    return json.dumps(body)


def reply_seeds():
    head = {"EXP": 360, "CLASS ID": 1, "Guild Name": "Keepers", "Guild Symbol": 4, "Gear Set": 1,
            "GameDB": 1, "Char No": 5000001, "Rank Second": 30, "NickName": "Vet"}
    gear = [{"ITEM ID": 14600, "ITEM GRADE": 3, "ITEM LEVEL": 10, "Reinforce": 2, "Transcendence": 1},
            {"ITEM ID": 0}]
    skills = [{"SKILL ID": 100001}, {"SKILL ID": -1}]
    write("reply_rows", "character", b"\x0f" + reply([head], gear, skills, [], []).encode())
    guilds = [{"Guild No": 7, "Name": "Keepers", "Member Count": 30, "Honor": 1200, "Rank": 1, "Team": 101,
               "Symbol": 3, "Recruit Type": 1, "Recruit Level": 20, "Region": 2, "Description": "hi"},
              {"Guild No": 2147483647, "Member Count": -1, "Honor": 99999999999}]
    write("reply_rows", "guilds", b"\x20" + reply(guilds).encode())
    members = [{"Member ID": 1000001, "Name": "Ann", "Grade": 255, "Exp": 10, "Class ID": 2, "Login Date": 0,
                "Join Date": "2026-01-01 00:00:00", "Game DB": 1}]
    write("reply_rows", "members", b"\x40" + reply(members).encode())
    notices = [{"SeqNo": 9, "AccountNo": 1000001, "NickName": "Ann", "Type": 0, "Title": "War\\nat 8",
                "Text": "Be there", "Second": 60}]
    write("reply_rows", "notices", b"\x60" + reply(notices).encode())
    honor = [{"AccNo": 1000001, "CharNo": 5000001, "GameDB": 1, "RankS": 1, "SumSecond": 3600, "RankC": 2,
              "ConSecond": 1800, "NickName": "Ann"}]
    write("reply_rows", "honor", b"\x80" + reply(honor, gear).encode())
    write("reply_rows", "not_base64", b"\x00" + b'{"result": "MA==", "table0": [{"EXP": "%%%"}]}')


def config_seeds():
    settings = {"Bundle Version": 12, "Language": "English", "Account Type": 0,
                "Account ID": "0123456789abcdef0123456789abcdef", "GameSoundVolume": 97, "GraphicQuality": 1,
                "BgmVolume": 50, "SuppressionAutoPotion": 12.5, "FBAWS": "2026-01-01 00:00:00", "ClassLevel0": 3}
    text = json.dumps({key: b64(value) for key, value in settings.items()})
    write("config", "file", b"\x00" + text.encode())
    write("config", "copy", b"\x01" + text.encode())
    write("config", "odd_values", b"\x00" + json.dumps({"GameSoundVolume": b64("99999999999"), "AutoType": b64(-1),
                                                         "Language": 5, "GraphicQuality": "%%%"}).encode())
    write("config", "raw", b"\x00" + bytes(range(40)))


def main():
    trees = json_seeds()
    packed_seeds(trees)
    gzip_seeds()
    markup_seeds()
    frame_seeds()
    web_seeds()
    local_file_seeds()
    reply_seeds()
    config_seeds()


if __name__ == "__main__":
    main()
