#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the template fixtures byte for byte (Windows-1251, CR LF), typed from the table of
the 58 value lines rather than produced by the program under test."""

DEFAULT_VALUES = [
    "Tahoma", "8", "0",
    "490", "3", "-1", "470", "1", "-1", "450", "1", "-1", "430", "1", "-1", "410", "1", "-1",
    "110", "18", "200", "-1", "100", "240", "13", "-1",
    "-1", "Российская федерация", "-16", "0", "360", "0", "0", "0",
    "-1", "министерство по сложным вопросам", "0", "0", "0", "360", "0", "-57",
    "-1", "И ВСЕМУ ВСЕЯ В РУСИ", "0", "0", "0", "360", "0", "-36",
    "200", "200", "0",
    "-1", "и за пределами", "-105", "30", "160",
]
DEFAULT_SECTIONS = [
    ['"ГЛАВНОЕ УПРАВЛЕНИЕ"', ""],
    ['"по управлению всеми ', 'управлениями"', ""],
    [""], [""], [""], [""],
]


def lines_of(values, sections):
    assert len(values) == 58
    lines = list(values)
    for k, content in enumerate(sections, 1):
        lines += ["", "***list%d***" % k] + content + ["***list%dend***" % k]
    return lines


def write(name, lines, tail="\r\n"):
    text = "\r\n".join(lines) + tail
    with open(name, "wb") as f:
        f.write(text.encode("cp1251"))


def table(*letters):
    rows = []
    for letter, x, y, angle in letters:
        rows += [letter, str(x), str(y), str(angle), "**----**"]
    return rows + [""]


write("default.txt", lines_of(DEFAULT_VALUES, DEFAULT_SECTIONS))

# A red design in Arial whose four rings were laid out and then corrected by hand; the centre
# texts are off so that the middle of the seal holds only ring letters.
adjusted = list(DEFAULT_VALUES)
adjusted[0:3] = ["Arial", "10", "255"]
adjusted[21] = "0"   # centre text 1 off
adjusted[25] = "0"   # centre text 2 off
adjusted[27] = "Печать"
adjusted[35] = "Отдел кадров"
adjusted[50:52] = ["150", "160"]
write("adjusted.txt", lines_of(adjusted, [
    ["Первая строка", "Вторая строка", ""],
    ["Одна", "Две", "Три", ""],
    table(("П", 40, 240, 90), ("е", 123, 300, -15), ("ч", 60, 150, 60)),
    table(("О", 80, 250, 80), ("т", 90, 210, 70)),
    table(("Ж", 110, 270, 0), ("Ё", 120, 230, 10)),
    table(("ю", 300, 330, -30), ("я", 320, 320, -40)),
]))

# Memo 1 written by hand without a final line break: its last line is lost on loading.
write("memo_without_final_break.txt", lines_of(DEFAULT_VALUES, [["A", "B"]] + DEFAULT_SECTIONS[1:]))

# The ring 1 text holds the start marker of ring 1's table.
marker = list(DEFAULT_VALUES)
marker[27] = "x***list3***y"
write("marker_in_value_line.txt", lines_of(marker, DEFAULT_SECTIONS))

# The last section lacks its end marker.
write("missing_end_marker.txt", lines_of(DEFAULT_VALUES, DEFAULT_SECTIONS)[:-1])

# Section 1 lacks its end marker and the file ends in its start marker: the flag is still on
# when the scan of section 2 begins, so centre text 2 takes the value lines from the top.
shared = lines_of(DEFAULT_VALUES, DEFAULT_SECTIONS)
shared.remove("***list1end***")
write("shared_flag.txt", shared + ["***list1***"])


def png_rgb(rows):
    """A plain 8-bit RGB PNG of the given rows of (r, g, b) pixels."""
    import struct
    import zlib

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in rows)
    header = struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


# Every key of our own section away from its default, behind an unchanged default design. The
# emblem: red, green, blue over white, black, #123456.
import base64

EMBLEM = png_rgb([[(255, 0, 0), (0, 255, 0), (0, 0, 255)],
                  [(255, 255, 255), (0, 0, 0), (0x12, 0x34, 0x56)]])
write("velmora_section.txt", lines_of(DEFAULT_VALUES, DEFAULT_SECTIONS) + [
    "***velmora***",
    "FirstRingFontFace=Times New Roman",
    "FirstRingFontSize=12",
    "FirstRingFontColor=#12AB34",
    "AlongCircle1=1",
    "AlongCircle2=0",
    "AlongCircle3=1",
    "AlongCircle4=1",
    "Diameter=41.5",
    "Dpi=600",
    "Black=0",
    "Negative=1",
    "Bilevel=1",
    "Emblem=" + base64.b64encode(EMBLEM).decode("ascii"),
    "***velmoraend***",
])


# A different value on every value line, to show which field each line fills: a number 1000 + the
# line's index, a text naming the line, and the switches on and off by turns (one pattern cannot
# tell two switches of the same value apart; the test flips each one alone as well).
SWITCH_LINES = [5, 8, 11, 14, 17, 21, 25, 26, 34, 42, 52, 53]
TEXT_LINES = [27, 35, 43, 54]
distinct = []
for i in range(58):
    if i == 0:
        distinct.append("Face 0")
    elif i in SWITCH_LINES:
        distinct.append("-1" if SWITCH_LINES.index(i) % 2 == 0 else "0")
    elif i in TEXT_LINES:
        distinct.append("строка %d" % i)
    else:
        distinct.append(str(1000 + i))
write("distinct_lines.txt", lines_of(distinct, DEFAULT_SECTIONS))

# Two designs of the classic kind, upright rings at the default sizes (the program's samples
# before the new-seal assistant made them): the exact painter's reference images and the
# along-the-circle switch are held against them.


def colorref(r, g, b):
    return str(r | (g << 8) | (b << 16))


classic_red = list(DEFAULT_VALUES)
for line, value in {2: colorref(200, 16, 16), 27: "ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ",
                    35: "«Северный ветер»", 42: "0", 53: "0", 18: "130", 20: "150", 50: "200",
                    51: "215"}.items():
    classic_red[line] = value
write("classic_red.txt", lines_of(classic_red, [["ДЛЯ ДОКУМЕНТОВ", ""], [""], [""], [""], [""], [""]]))

classic_blue = list(DEFAULT_VALUES)
for line, value in {2: colorref(16, 48, 192), 27: "ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ",
                    35: "Петров Пётр Петрович", 43: "г. Заречный", 53: "0", 18: "200", 20: "160",
                    22: "163", 23: "200", 24: "16", 50: "200", 51: "250"}.items():
    classic_blue[line] = value
write("classic_blue.txt", lines_of(classic_blue, [["ОГРНИП", ""], ["304770000000000", ""], [""], [""], [""],
                                                  [""]]))
