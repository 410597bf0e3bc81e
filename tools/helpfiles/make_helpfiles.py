#!/usr/bin/python3
"""Builds the help topic files data/dvbh01.hlp .. dvbh07.hlp (rich text) from the readable
sources in topics/.

Source markup, one paragraph per block of lines separated by an empty line:
  # Title          the topic's title (bold, larger, dark blue); first line of the file
  ## Heading       a heading inside the topic (bold)
  - item           a list item (a bullet and an indent); a list is one block
  **words**        bold words inside a paragraph
Lines of one paragraph are joined with a blank.

Usage: make_helpfiles.py            writes the topic files
       make_helpfiles.py --check    fails when a topic file differs from its source
"""
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
DATA = ROOT / "data"

FONT = "Arial"
BODY_HALF_POINTS = 20      # 10 pt
TITLE_HALF_POINTS = 28     # 14 pt
HEADING_HALF_POINTS = 22   # 11 pt
TITLE_COLOUR = (0, 0, 128)  # dark blue


def escape(text):
    """Text of a run in RTF: the three escaped characters and Windows-1252 bytes as \\'xx."""
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 0x80:
            out.append(ch)
        else:
            out.append("\\'%02x" % ch.encode("cp1252")[0])
    return "".join(out)


def inline(text):
    """A paragraph's text with **bold** runs as groups of their own."""
    parts = re.split(r"\*\*(.+?)\*\*", text)
    out = []
    for i, part in enumerate(parts):
        if not part:
            continue
        out.append("{\\b " + escape(part) + "}" if i % 2 else escape(part))
    return "".join(out)


def blocks(source):
    block = []
    for line in source.splitlines():
        if line.strip():
            block.append(line.rstrip())
        elif block:
            yield block
            block = []
    if block:
        yield block


def topic_rtf(source):
    body = []
    for block in blocks(source):
        first = block[0]
        if first.startswith("# "):
            body.append("{\\b\\cf1\\fs%d %s}\\par\r\n\\par\r\n" % (TITLE_HALF_POINTS, escape(first[2:])))
        elif first.startswith("## "):
            body.append("{\\b\\fs%d %s}\\par\r\n" % (HEADING_HALF_POINTS, escape(first[3:])))
        elif first.startswith("- "):
            items = []
            for line in block:
                if line.startswith("- "):
                    items.append(line[2:])
                else:
                    items[-1] += " " + line.strip()
            for item in items:
                body.append("   \\'95  " + inline(item) + "\\par\r\n")
            body.append("\\par\r\n")
        else:
            body.append(inline(" ".join(line.strip() for line in block)) + "\\par\r\n\\par\r\n")
    head = ("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 %s;}}\r\n"
            "{\\colortbl ;\\red%d\\green%d\\blue%d;}\r\n"
            "\\viewkind4\\uc1\\pard\\f0\\fs%d " % ((FONT,) + TITLE_COLOUR + (BODY_HALF_POINTS,)))
    return (head + "".join(body) + "}\r\n").encode("ascii")


def main():
    check = "--check" in sys.argv[1:]
    sources = sorted((HERE / "topics").glob("dvbh0*.txt"))
    if len(sources) != 7:
        print("expected seven topic sources, found %d" % len(sources))
        return 1
    stale = []
    unbuilt = []
    for src in sources:
        target = DATA / (src.stem + ".hlp")
        text = src.read_text(encoding="utf-8")
        try:
            data = topic_rtf(text)
        except UnicodeEncodeError as e:
            # The topics are Windows-1252 rich text: a character outside it cannot be written.
            ch = e.object[e.start]
            line = text.count("\n", 0, text.find(ch)) + 1
            unbuilt.append("%s line %d: %r (U+%04X) is not a Windows-1252 character" % (src.name, line, ch, ord(ch)))
            continue
        if check:
            if not target.exists() or target.read_bytes() != data:
                stale.append(target.name)
        else:
            target.write_bytes(data)
    if unbuilt:
        print("help topics that cannot be built:\n  " + "\n  ".join(unbuilt))
        return 1
    if stale:
        print("help topics differ from their sources (run tools/helpfiles/make_helpfiles.py): " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
