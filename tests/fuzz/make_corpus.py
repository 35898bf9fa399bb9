#!/usr/bin/env python3
"""Writes the seed corpus of each fuzz target from the game's content and test data.

Run from the project root; the output under tests/fuzz/corpus/ is committed. Inputs a
fuzz run finds (crashers and new coverage worth keeping) are added by hand beside these.
"""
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


def main():
    trees = json_seeds()
    packed_seeds(trees)
    gzip_seeds()
    markup_seeds()
    frame_seeds()


if __name__ == "__main__":
    main()
