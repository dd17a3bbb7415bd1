#!/usr/bin/env python3
"""Writes the tie classes and the operation table of a library's interfaces.

Reads interface headers (a class declared with QEL_DECLARE_INTERFACE(Itf, Base) or
QEL_DECLARE_LIGHT_INTERFACE[_NO_META](Itf), one `virtual ... = 0;` operation per
declaration, in slot order) and writes, for each header given with --headers:

  TIE_<Itf>.h  a class template TIE_<Itf><Impl> whose operation i calls the
               implementation's method of the same name with the same arguments,
               the operations of the base interfaces first;
  <table>      one line per interface: its name, base, and every operation after
               the head (inherited first, each overload its own slot).

Headers found under --search folders supply the base interfaces.
"""

import argparse
import os
import re
import sys

DECL = re.compile(
    r"QEL_DECLARE_(?:(INTERFACE)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)"
    r"|(LIGHT_INTERFACE(?:_NO_META)?)\s*\(\s*(\w+)\s*\))")
OPERATION = re.compile(r"virtual\s+(.+?)\b(\w+)\s*\((.*)\)\s*(const)?\s*=\s*0\s*$", re.S)
PLATFORM_ROOTS = {"QELBaseUnknown", "QELBaseDispatch"}


class Interface:
    def __init__(self, name, base, light, header, operations):
        self.name, self.base, self.light = name, base, light
        self.header, self.operations = header, operations


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    # Preprocessor lines (with their continuations) declare no interface.
    return re.sub(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*", "", text, flags=re.M)


def split_top(text, sep=","):
    parts, depth, cur = [], 0, ""
    for c in text:
        if c in "<([{":
            depth += 1
        elif c in ">)]}":
            depth -= 1
        if c == sep and depth == 0:
            parts.append(cur)
            cur = ""
        else:
            cur += c
    if cur.strip():
        parts.append(cur)
    return [p.strip() for p in parts]


def parse_parameter(param, where):
    decl = split_top(param, "=")[0].strip()
    m = re.search(r"^(.*?[\w*&>])\s*\b(\w+)\s*((?:\[[^\]]*\])*)$", decl)
    if not m:
        sys.exit(f"{where}: parameter '{param}' needs a name")
    return decl, m.group(2), m.group(3)


def class_body(text, start):
    open_brace = text.index("{", start)
    depth = 0
    for i in range(open_brace, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[open_brace + 1:i]
    raise ValueError("unbalanced class body")


def parse_header(path):
    text = strip_comments(open(path, encoding="utf-8").read())
    found = []
    for m in DECL.finditer(text):
        if m.group(1):
            name, base, light = m.group(2), m.group(3), False
        else:
            name, base, light = m.group(5), None, True
        cls = re.search(r"class\s+(?:\w+\s+)?" + name + r"\b[^;{]*\{", text)
        if not cls:
            sys.exit(f"{path}: no class body for {name}")
        body = class_body(text, cls.start())
        operations = []
        for statement in body.split(";"):
            statement = statement.strip()
            idx = statement.find("virtual")
            if idx < 0:
                continue
            statement = statement[idx:]
            op = OPERATION.match(statement)
            if not op:
                sys.exit(f"{path}: {name}: cannot read operation '{statement}'")
            ret, opname, params, const = op.groups()
            plist = [] if params.strip() in ("", "void") else [
                parse_parameter(p, f"{path}: {name}::{opname}") for p in split_top(params)]
            operations.append((ret.strip(), opname, plist, bool(const)))
        found.append(Interface(name, base, light, os.path.basename(path), operations))
    return found


def all_operations(itf, known):
    chain = []
    base = itf.base
    while base and base not in PLATFORM_ROOTS:
        if base not in known:
            sys.exit(f"{itf.header}: base interface {base} of {itf.name} not found")
        chain.append(known[base])
        base = known[base].base
    ops = []
    for b in reversed(chain):
        ops.extend(b.operations)
    return ops + itf.operations


def forward(op):
    ret, name, params, const = op
    decl = ", ".join(d for d, _, _ in params)
    args = []
    for d, pname, array in params:
        by_value = not array and "&" not in d and "*" not in d
        args.append(f"std::move({pname})" if by_value else pname)
    quals = " const" if const else ""
    return (f"  {ret} {name}({decl}){quals} override {{\n"
            f"    return this->TieImpl()->{name}({', '.join(args)});\n  }}\n")


def write_tie(itf, known, outdir):
    if itf.light:
        head = f"QELLightTie<{itf.name}, Impl, IID_{itf.name}>"
        meta = "nullptr"
    else:
        head = f"QELObjectTie<{itf.name}, Impl>"
        meta = f"{itf.name}::MetaObject()"
    body = "".join(forward(op) for op in all_operations(itf, known))
    text = (f"// Generated from {itf.header} by qel_tiegen.py: do not edit.\n"
            f"#pragma once\n\n#include <utility>\n\n#include \"{itf.header}\"\n#include \"QELTie.h\"\n\n"
            f"template <class Impl>\nclass TIE_{itf.name} final : public {head} {{\n public:\n"
            f"  using {head}::{head.split('<')[0]};\n"
            f"  static QELMetaClass* InterfaceMeta() {{ return {meta}; }}\n\n{body}}};\n")
    write_if_changed(os.path.join(outdir, f"TIE_{itf.name}.h"), text)


def write_if_changed(path, text):
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--table", required=True)
    ap.add_argument("--headers", nargs="+", required=True)
    ap.add_argument("--search", nargs="*", default=[])
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)

    known = {}
    for folder in args.search:
        for root, _, files in os.walk(folder):
            for f in sorted(files):
                if f.endswith(".h"):
                    for itf in parse_header(os.path.join(root, f)):
                        known[itf.name] = itf
    own = []
    for header in args.headers:
        found = parse_header(header)
        if not found:
            sys.exit(f"{header}: no interface declared")
        expected = os.path.splitext(os.path.basename(header))[0]
        if expected not in [i.name for i in found]:
            sys.exit(f"{header}: declares no interface named {expected}")
        for itf in found:
            known[itf.name] = itf
        own.extend(i for i in found if i.name == expected)

    lines = [f"// Generated by qel_tiegen.py: each interface, its base and its operations after the head.\n"]
    for itf in sorted(own, key=lambda i: i.name):
        write_tie(itf, known, args.out)
        names = ", ".join(f'"{op[1]}"' for op in all_operations(itf, known))
        base = itf.base or ""
        lines.append(f'{{"{itf.name}", "{base}", {str(itf.light).lower()}, {{{names}}}}},\n')
    write_if_changed(os.path.join(args.out, args.table), "".join(lines))
    includes = "".join(f'#include "{os.path.basename(h)}"\n' for h in sorted(args.headers))
    write_if_changed(os.path.join(args.out, args.table.replace("_Operations.inc", "_All.h")),
                     "// Generated by qel_tiegen.py: every interface header of the library.\n"
                     "#pragma once\n\n" + includes)


if __name__ == "__main__":
    main()
