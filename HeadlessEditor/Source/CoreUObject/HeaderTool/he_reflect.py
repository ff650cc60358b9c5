#!/usr/bin/env python3
"""Reflection for headers written in the engine's own style (UCLASS/USTRUCT/UENUM, GENERATED_BODY,
UPROPERTY, UFUNCTION), for code that must also build in the real editor (the plug-in).

For each header that includes "<Name>.generated.h" it writes:
  <Name>.generated.h  defines CURRENT_FILE_ID and, per GENERATED_BODY line, the macro that
                      GENERATED_BODY() expands to there (DECLARE_CLASS / DECLARE_STRUCT), and
                      declares StaticEnum<T>() of its enums;
  <Name>.gen.cpp      the BEGIN_CLASS / BEGIN_STRUCT / BEGIN_ENUM registration blocks.

Usage: he_reflect.py --out DIR --package /Script/Module --root SOURCE_DIR header.h...
Supported: single inheritance, UPROPERTY members (bit fields are skipped with a warning),
UFUNCTION member or static functions with a C++ body (events without one are skipped), enum class
UENUMs. Anything it cannot read is reported on stderr and left out, never guessed.
"""
import argparse
import os
import re
import sys

IDENT = r"[A-Za-z_][A-Za-z0-9_]*"


def strip_comments(text):
    """Replaces comments by spaces, keeping line breaks and string literals."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def matching(text, start, open_ch, close_ch):
    """Index just past the bracket that closes the one at start."""
    depth = 0
    i = start
    while i < len(text):
        c = text[i]
        if c == '"':
            i += 1
            while i < len(text) and text[i] != '"':
                i += 2 if text[i] == "\\" else 1
        elif c == open_ch:
            depth += 1
        elif c == close_ch:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return -1


def split_top(text, sep=","):
    parts = []
    depth = 0
    current = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == '"':
            j = i + 1
            while j < len(text) and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            current.append(text[i:j + 1])
            i = j + 1
            continue
        if c in "(<[{":
            depth += 1
        elif c in ")>]}":
            depth -= 1
        if c == sep and depth == 0:
            parts.append("".join(current).strip())
            current = []
        else:
            current.append(c)
        i += 1
    if "".join(current).strip():
        parts.append("".join(current).strip())
    return parts


def parse_specifiers(args):
    """'BlueprintCallable, Category = "A|B", meta = (DisplayName = "X")' -> (flags set, meta dict)."""
    flags = []
    meta = {}
    for item in split_top(args):
        if "=" in item:
            key, value = item.split("=", 1)
            key = key.strip()
            value = value.strip()
            if key.lower() == "meta":
                inner = value[1:-1] if value.startswith("(") else value
                for entry in split_top(inner):
                    if "=" in entry:
                        k, v = entry.split("=", 1)
                        meta[k.strip()] = v.strip().strip('"')
                    else:
                        meta[entry.strip()] = ""
            else:
                meta[key] = value.strip('"')
        elif item:
            flags.append(item)
    return flags, meta


def meta_text(meta):
    """The metadata text read by ApplyMetaDataString: Key=Value, values with commas or quotes quoted."""
    parts = []
    for key, value in meta.items():
        if value == "":
            parts.append(key)
        elif re.search(r'[,"\\]', value) or value != value.strip():
            parts.append('%s="%s"' % (key, value.replace("\\", "\\\\").replace('"', '\\"')))
        else:
            parts.append("%s=%s" % (key, value))
    return ", ".join(parts)


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


PROPERTY_FLAGS = {
    "editanywhere": ["CPF_Edit"],
    "editdefaultsonly": ["CPF_Edit", "CPF_DisableEditOnInstance"],
    "editinstanceonly": ["CPF_Edit", "CPF_DisableEditOnTemplate"],
    "visibleanywhere": ["CPF_Edit", "CPF_EditConst"],
    "visibledefaultsonly": ["CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnInstance"],
    "visibleinstanceonly": ["CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnTemplate"],
    "blueprintreadwrite": ["CPF_BlueprintVisible"],
    "blueprintreadonly": ["CPF_BlueprintVisible", "CPF_BlueprintReadOnly"],
    "transient": ["CPF_Transient"],
    "duplicatetransient": ["CPF_DuplicateTransient"],
    "config": ["CPF_Config"],
    "globalconfig": ["CPF_Config", "CPF_GlobalConfig"],
    "replicated": ["CPF_Net"],
    "replicatedusing": ["CPF_Net", "CPF_RepNotify"],
    "assetregistrysearchable": ["CPF_AssetRegistrySearchable"],
    "instanced": ["CPF_InstancedReference", "CPF_ExportObject"],
    "export": ["CPF_ExportObject"],
    "advanceddisplay": ["CPF_AdvancedDisplay"],
    "simpledisplay": ["CPF_SimpleDisplay"],
    "savegame": ["CPF_SaveGame"],
    "noclear": ["CPF_NoClear"],
    "blueprintassignable": ["CPF_BlueprintAssignable"],
    "interp": ["CPF_Edit", "CPF_BlueprintVisible", "CPF_Interp"],
    "nontransactional": ["CPF_NonTransactional"],
    "textexporttransient": ["CPF_TextExportTransient"],
    "skipserialization": ["CPF_SkipSerialization"],
}

FUNCTION_FLAGS = {
    "blueprintcallable": ["FUNC_BlueprintCallable"],
    "blueprintpure": ["FUNC_BlueprintCallable", "FUNC_BlueprintPure"],
    "exec": ["FUNC_Exec"],
    "blueprintauthorityonly": ["FUNC_BlueprintAuthorityOnly"],
    "blueprintcosmetic": ["FUNC_BlueprintCosmetic"],
}

CLASS_FLAGS = {
    "abstract": "CLASS_Abstract",
    "config": "CLASS_Config",
    "transient": "CLASS_Transient",
    "deprecated": "CLASS_Deprecated",
    "editinlinenew": "CLASS_EditInlineNew",
    "defaulttoinstanced": "CLASS_DefaultToInstanced",
    "hidedropdown": "CLASS_HideDropDown",
    "notplaceable": "CLASS_NotPlaceable",
    "minimalapi": "CLASS_MinimalAPI",
}

CLASS_META_WORDS = {"blueprinttype": "BlueprintType", "blueprintable": "IsBlueprintBase=true", "notblueprintable": "IsBlueprintBase=false"}


def flag_expr(flags, fallback):
    flags = list(dict.fromkeys(flags))
    return " | ".join(flags) if flags else fallback


class Header:
    def __init__(self, path, root, package):
        self.path = path
        self.root = root
        self.package = package
        self.text = strip_comments(open(path, encoding="utf-8").read())
        rel = os.path.relpath(path, root).replace("\\", "/")
        self.file_id = "FID_" + re.sub(r"[^A-Za-z0-9]", "_", rel)
        self.base = os.path.splitext(os.path.basename(path))[0]
        self.bodies = []      # (line, kind, name, super, generated_uclass_body)
        self.classes = []     # dicts
        self.enums = []
        self.warnings = []

    def line_of(self, index):
        return self.text.count("\n", 0, index) + 1

    def warn(self, index, message):
        self.warnings.append("%s:%d: %s" % (self.path, self.line_of(index), message))

    def parse(self):
        text = self.text
        for match in re.finditer(r"\b(UCLASS|USTRUCT|UENUM)\s*\(", text):
            kind = match.group(1)
            args_end = matching(text, match.end() - 1, "(", ")")
            args = text[match.end():args_end - 1]
            if kind == "UENUM":
                self.parse_enum(args_end, args)
            else:
                self.parse_type(kind, args_end, args)

    def parse_type(self, kind, start, args):
        text = self.text
        keyword = "class" if kind == "UCLASS" else "struct"
        pattern = re.compile(r"\s*%s\s+(?:%s_API\s+)?(%s)\s*(?:final\s*)?(?::\s*public\s+([A-Za-z_:][A-Za-z0-9_:]*))?\s*\{" % (keyword, r"[A-Z0-9_]+", IDENT))
        match = pattern.match(text, start)
        if not match:
            self.warn(start, "%s not followed by a %s declaration this tool reads" % (kind, keyword))
            return
        name, super_name = match.group(1), match.group(2)
        body_start = match.end() - 1
        body_end = matching(text, body_start, "{", "}")
        body = text[body_start:body_end]
        flags, meta = parse_specifiers(args)
        info = {"kind": kind, "name": name, "super": super_name, "flags": flags, "meta": meta, "props": [], "funcs": []}
        generated = re.search(r"\b(GENERATED_BODY|GENERATED_UCLASS_BODY|GENERATED_USTRUCT_BODY)\s*\(\s*\)", body)
        if not generated:
            self.warn(start, "%s has no GENERATED_BODY()" % name)
            return
        line = self.line_of(body_start + generated.start())
        self.bodies.append((line, kind, name, super_name, generated.group(1) == "GENERATED_UCLASS_BODY"))
        for prop in re.finditer(r"\bUPROPERTY\s*\(", body):
            self.parse_property(info, body, body_start, prop)
        if kind == "UCLASS":
            for func in re.finditer(r"\bUFUNCTION\s*\(", body):
                self.parse_function(info, body, body_start, func)
        self.classes.append(info)

    def parse_property(self, info, body, offset, match):
        args_end = matching(body, match.end() - 1, "(", ")")
        flags, meta = parse_specifiers(body[match.end():args_end - 1])
        decl_end = body.find(";", args_end)
        decl = body[args_end:decl_end].strip()
        decl = re.split(r"\s*=\s*|\{", decl, 1)[0].strip()
        if re.search(r":\s*\d+\s*$", decl):
            self.warn(offset + match.start(), "bit field properties are not reflected here (declare a bool)")
            return
        decl = re.sub(r"\[[^\]]*\]\s*$", "", decl).strip()
        name_match = re.search(r"(%s)\s*$" % IDENT, decl)
        if not name_match:
            self.warn(offset + match.start(), "cannot read the property declaration '%s'" % decl)
            return
        cpf = []
        rep_notify = None
        for flag in flags:
            cpf += PROPERTY_FLAGS.get(flag.lower(), [])
        for key in list(meta.keys()):
            if key.lower() == "replicatedusing":
                rep_notify = meta.pop(key)
                cpf += PROPERTY_FLAGS["replicatedusing"]
            elif key.lower() in ("blueprintgetter", "blueprintsetter"):
                cpf.append("CPF_BlueprintVisible")
        info["props"].append({"name": name_match.group(1), "flags": cpf, "meta": meta, "rep": rep_notify})

    def parse_function(self, info, body, offset, match):
        args_end = matching(body, match.end() - 1, "(", ")")
        flags, meta = parse_specifiers(body[match.end():args_end - 1])
        lowered = [f.lower() for f in flags]
        paren = body.find("(", args_end)
        head = body[args_end:paren]
        name_match = re.search(r"(%s)\s*$" % IDENT, head)
        if not name_match:
            self.warn(offset + match.start(), "cannot read the function declaration")
            return
        name = name_match.group(1)
        params_end = matching(body, paren, "(", ")")
        params = body[paren + 1:params_end - 1]
        tail = body[params_end:params_end + 200]
        if "blueprintimplementableevent" in lowered or "blueprintnativeevent" in lowered:
            self.warn(offset + match.start(), "%s: Blueprint events are not reflected here" % name)
            return
        names = []
        for param in split_top(params):
            param = split_top(param, "=")[0].strip() if "=" in param else param
            param = re.sub(r"\bUPARAM\s*\([^)]*\)", "", param).strip()
            found = re.search(r"(%s)\s*(?:\[[^\]]*\])?\s*$" % IDENT, param)
            if param and param != "void" and found:
                names.append(found.group(1))
        fflags = ["FUNC_Public"]
        for flag in lowered:
            fflags += FUNCTION_FLAGS.get(flag, [])
        for flag in flags:
            if flag.lower() == "callineditor":
                meta["CallInEditor"] = "true"
        info["funcs"].append({"name": name, "flags": fflags, "meta": meta, "params": names})

    def parse_enum(self, start, args):
        text = self.text
        match = re.compile(r"\s*enum\s+(class\s+)?(%s)\s*(?::\s*(%s))?\s*\{" % (IDENT, IDENT)).match(text, start)
        if not match:
            self.warn(start, "UENUM not followed by an enum declaration this tool reads")
            return
        is_class, name, underlying = match.group(1), match.group(2), match.group(3)
        if not is_class and not underlying:
            self.warn(start, "%s: a plain enum needs an underlying type to be forward-declared" % name)
            return
        body_end = matching(text, match.end() - 1, "{", "}")
        values = []
        for entry in split_top(text[match.end():body_end - 1]):
            umeta = re.search(r"UMETA\s*\((.*)\)\s*$", entry, re.S)
            meta = parse_specifiers(umeta.group(1))[1] if umeta else {}
            if umeta:
                entry = entry[:umeta.start()]
            entry_name = entry.split("=")[0].strip()
            if re.fullmatch(IDENT, entry_name):
                values.append((entry_name, meta))
        self.enums.append({"name": name, "class": bool(is_class), "underlying": underlying or "int", "values": values})

    def write(self, out_dir):
        header_lines = ["// Generated by he_reflect.py from %s; do not edit." % os.path.basename(self.path),
                        "#include \"UObject/ObjectMacros.h\"", "", "#undef CURRENT_FILE_ID", "#define CURRENT_FILE_ID %s" % self.file_id]
        for line, kind, name, super_name, uclass_body in self.bodies:
            if kind == "UCLASS":
                body = "DECLARE_CLASS(%s, %s)" % (name, super_name or "UObject")
                if uclass_body:
                    body += " public: %s(const FObjectInitializer& ObjectInitializer); private:" % name
            elif super_name:
                body = "DECLARE_STRUCT_DERIVED(%s, %s)" % (name, super_name)
            else:
                body = "DECLARE_STRUCT(%s)" % name
            header_lines.append("#define %s_%d_GENERATED_BODY %s" % (self.file_id, line, body))
        for enum in self.enums:
            keyword = "enum class" if enum["class"] else "enum"
            header_lines.append("%s %s : %s;" % (keyword, enum["name"], enum["underlying"]))
            header_lines.append("DECLARE_ENUM(%s)" % enum["name"])
        with open(os.path.join(out_dir, self.base + ".generated.h"), "w", encoding="utf-8") as f:
            f.write("\n".join(header_lines) + "\n")

        rel = os.path.relpath(self.path, self.root).replace("\\", "/")
        for prefix in ("Public/", "Private/", "Classes/"):
            idx = rel.find(prefix)
            if idx >= 0:
                rel = rel[idx + len(prefix):]
                break
        cpp = ["// Generated by he_reflect.py from %s; do not edit." % os.path.basename(self.path),
               "#include \"%s\"" % rel, "#include \"Headless/ClassRegistration.h\"", ""]
        for enum in self.enums:
            cpp.append("BEGIN_ENUM(%s, %s)" % (enum["name"], cpp_string(self.package)))
            for value, meta in enum["values"]:
                if meta:
                    cpp.append("\tENUM_VALUE_META(%s, %s)" % (value, cpp_string(meta_text(meta))))
                else:
                    cpp.append("\tENUM_VALUE(%s)" % value)
            cpp.append("END_ENUM")
            cpp.append("")
        for info in self.classes:
            if info["kind"] == "UCLASS":
                class_flags = [CLASS_FLAGS[f.lower()] for f in info["flags"] if f.lower() in CLASS_FLAGS]
                head = "BEGIN_CLASS(%s, %s%s)" % (info["name"], cpp_string(self.package), (", " + " | ".join(class_flags)) if class_flags else "")
                cpp.append(head)
                words = [CLASS_META_WORDS[f.lower()] for f in info["flags"] if f.lower() in CLASS_META_WORDS]
                meta = meta_text(info["meta"])
                all_meta = ", ".join([w for w in words] + ([meta] if meta else []))
                if all_meta:
                    cpp.append("\tCLASS_META(%s)" % cpp_string(all_meta))
            else:
                if info["super"]:
                    cpp.append("BEGIN_STRUCT_DERIVED(%s, %s, %s)" % (info["name"], info["super"], cpp_string(self.package)))
                else:
                    cpp.append("BEGIN_STRUCT(%s, %s)" % (info["name"], cpp_string(self.package)))
            for prop in info["props"]:
                flags = flag_expr(prop["flags"], "CPF_None")
                if prop["rep"]:
                    cpp.append("\tPROP_REP(%s, %s, %s, %s)" % (prop["name"], flags, cpp_string(meta_text(prop["meta"])), cpp_string(prop["rep"])))
                else:
                    cpp.append("\tPROP(%s, %s, %s)" % (prop["name"], flags, cpp_string(meta_text(prop["meta"]))))
            for func in info["funcs"]:
                cpp.append("\tFUNC(%s, %s, %s, %s)" % (func["name"], flag_expr(func["flags"], "FUNC_None"), cpp_string(meta_text(func["meta"])), cpp_string(", ".join(func["params"]))))
            cpp.append("END_CLASS" if info["kind"] == "UCLASS" else "END_STRUCT")
            cpp.append("")
        with open(os.path.join(out_dir, self.base + ".gen.cpp"), "w", encoding="utf-8") as f:
            f.write("\n".join(cpp) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True)
    parser.add_argument("--package", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("headers", nargs="+")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    status = 0
    for path in args.headers:
        header = Header(path, args.root, args.package)
        header.parse()
        for warning in header.warnings:
            print("he_reflect: warning: " + warning, file=sys.stderr)
        header.write(args.out)
    return status


if __name__ == "__main__":
    sys.exit(main())
