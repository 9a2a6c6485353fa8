#!/usr/bin/env python3
"""Writes the seed corpus into fuzz/corpus/ (run it again after a fixture changes).

Each seed is one flag byte and a source file: bit 0 of the flag picks English, bit 1 the load
offset 5. Bytes after the last 0x1E are the lines IN reads (fuzz_run only)."""
import pathlib

here = pathlib.Path(__file__).resolve().parent
data = here.parent / "tests" / "data"
out = here / "corpus"
out.mkdir(exist_ok=True)
for old in out.iterdir():
    old.unlink()

EN, JA, EN5, JA5 = b"1", b"0", b"3", b"2"
SEP = b"\x1e"


def put(name, flag, text, answers=None):
    raw = text.encode("utf-8") if isinstance(text, str) else text
    if answers is not None:
        raw += SEP + "\n".join(answers).encode("utf-8")
    (out / name).write_bytes(flag + raw)


def prog(name, body, extra=""):
    return f"{name}\tSTART\n" + body + "\tRET\n" + extra + "\tEND\n"


# Every fixture, in both languages; the ones that read IN also with answers.
for f in sorted(data.glob("*.casl")):
    text = f.read_bytes()
    (out / f"{f.stem}-en").write_bytes(EN + text)
    (out / f"{f.stem}-ja5").write_bytes(JA5 + text)
put("echo-in", EN, (data / "echo.casl").read_text(), ["HELLO"])
put("inout-in", JA, (data / "inout.casl").read_text(), ["X" * 300, ""])

# Line limits: 330 and 331 lines, lines of 100 and 101 characters.
body330 = "".join("\tNOP\n" for _ in range(330 - 3))
put("lines330", EN, prog("MAIN", body330))
put("lines331", EN, prog("MAIN", body330 + "\tNOP\n"))
put("chars100", EN, prog("MAIN", "\tLAD\tGR1," + "1" * (100 - 9) + "\n"))
put("chars101", JA, prog("MAIN", "\tLAD\tGR1," + "1" * (101 - 9) + "\n"))
put("comment101", EN, prog("MAIN", "\tNOP\t;" + "c" * 95 + "\n"))

# Six and seven programs calling each other.
def chain(n):
    text = ""
    for i in range(n):
        call = f"\tCALL\tP{i + 1}\n" if i + 1 < n else ""
        text += prog(f"P{i}", call)
    return text
put("progs6", EN, chain(6))
put("progs7", EN5, chain(7))

# 6,800 words and one more; DS beyond memory.
put("words6800", EN, prog("MAIN", "", "A\tDS\t6797\n"))
put("words6801", EN, prog("MAIN", "", "A\tDS\t6798\n"))
put("words6800-5", EN5, prog("MAIN", "", "A\tDS\t6792\n"))
put("ds-huge", JA, prog("MAIN", "", "A\tDS\t65535\n"))

# Long literals and constants.
put("literal-long", EN, prog("MAIN", "\tLD\tGR1,='" + "ABCDEFGH" * 11 + "'\n"))
put("literal-many", EN, prog("MAIN", "".join(f"\tLD\tGR1,={i}\n" for i in range(200))))
put("dc-long", JA, prog("MAIN", "", "S\tDC\t'" + "x" * 90 + "'\n"))
put("dc-61", EN, prog("MAIN", "", "".join(f"\tDC\t{i},#{i:04X},'A'\n" for i in range(61))))
put("dc-62", EN, prog("MAIN", "", "".join(f"\tDC\t{i}\n" for i in range(62))))
put("dc-mixed", EN, prog("MAIN", "", "V\tDC\t-32768,65535,#FFFF,'it''s',MAIN,V\n"))

# The stack: RPUSH in an endless loop, RPOP under the top, deep CALL.
put("rpush-loop", EN, prog("MAIN", "LOOP\tRPUSH\n\tJUMP\tLOOP\n"))
put("rpop-under", JA, prog("MAIN", "\tRPOP\n\tRPOP\n\tPOP\tGR1\n"))
put("call-self", EN, "MAIN\tSTART\n\tCALL\tMAIN\n\tRET\n\tEND\n")
put("endless", EN, prog("MAIN", "LOOP\tJUMP\tLOOP\n"))
put("svc-odd", EN, prog("MAIN", "\tSVC\t3\n\tSVC\t#FFFF\n"))
put("in-out", EN5, prog("MAIN", "\tIN\tB,L\n\tOUT\tB,L\n\tIN\tB,L\n\tOUT\tB,L\n",
                         "B\tDS\t256\nL\tDS\t1\n"), ["first", "second" * 60])

# Characters: full width, a NUL byte, CR-only and CR LF line ends, a byte-order mark, bad UTF-8.
put("fullwidth", JA, "ＭＡＩＮ\tSTART\n\tLD\tGR１,＝５\n　RET\n\tEND\n")
put("fullwidth-dc", EN, prog("MAIN", "", "S\tDC\t'全角の文字'\n"))
put("nul", EN, b"MAIN\tSTART\n\tLD\tGR1,\x00=5\n\tRET\n\x00\n\tEND\n")
put("cr-only", EN, b"MAIN\tSTART\r\tNOP\r\tRET\r\tEND\r")
put("crlf-bom", JA, b"\xef\xbb\xbfMAIN\tSTART\r\n\tNOP\r\n\tRET\r\n\tEND\r\n")
put("bad-utf8", EN, b"MAIN\tSTART\n\tLD\tGR1,='\xff\xfe\xc3'\n\tRET\n\tEND\n")
put("empty", EN, b"")
put("blank-lines", JA, b"\n\n   \n\t\n")
