#!/usr/bin/env python3
"""Reflection for headers written in the engine's own style: UCLASS / USTRUCT / UENUM / UINTERFACE,
GENERATED_BODY, UPROPERTY, UFUNCTION, UPARAM, UMETA and DECLARE_DYNAMIC_*DELEGATE* lines. Engine
modules of the headless editor, plug-ins and tests declare their types this way; the build runs
this tool over a module's headers (he_generate_reflection in HeaderTool.cmake).

For each header that includes "<Name>.generated.h" it writes:
  <Name>.generated.h  defines CURRENT_FILE_ID and, per GENERATED_BODY line, the macro that
                      GENERATED_BODY() expands to there (DECLARE_CLASS / DECLARE_STRUCT / the
                      interface's typedefs), and declares StaticEnum<T>() of its enums where C++
                      can declare them ahead (enum class, or an underlying type);
  <Name>.gen.cpp      the registration: BEGIN_CLASS / BEGIN_STRUCT / BEGIN_ENUM /
                      BEGIN_DELEGATE_SIGNATURE blocks (Headless/ClassRegistration.h), with the
                      headers of the types its members name.

What it reads, as the engine's header tool does:
  - UPROPERTY specifiers become property flags and metadata; `uint8 bFlag : 1` bit fields are bools;
    `UPROPERTY() int32 First, Second;` declares both; a `..._DEPRECATED` member is CPF_Deprecated;
    a `/** doc comment */` before a declaration becomes its ToolTip.
  - UFUNCTIONs get their parameters from the declaration. A function with a C++ body (in the header
    or defined as Class::Function in a .cpp of the module) is callable through ProcessEvent; one that
    is only declared (a library function nothing runs here, a Blueprint event) is registered from its
    signature alone. Default arguments become CPP_Default_<Param> metadata in the engine's text form
    (INDEX_NONE, FTransform::Identity and the other engine constants included).
    BlueprintImplementableEvent / BlueprintNativeEvent functions are events (FUNC_Event).
    UE_DEPRECATED(Version, "Message") next to a UFUNCTION adds DeprecatedFunction / DeprecationMessage.
  - Class specifiers: ClassGroup lists (one name each), Within=Engine (UEngine), config, flags.
  - Enums in every form, bit flags (`1 << 2`) included.
  - A USTRUCT declared inside a class is a struct of the package (BEGIN_NESTED_STRUCT).
  - UINTERFACE classes with their I-class's functions; classes list the interfaces they implement.
  - Dynamic (multicast, sparse) delegate declarations register "<Name>__DelegateSignature" functions
    in the module's package, or in the class that declares them; members of those types are
    delegate properties.
  - `#if WITH_EDITOR` / `WITH_EDITORONLY_DATA` / `CPP` blocks are read, `#if 0` blocks are not.
Anything it cannot read exactly is an error naming the header and line ("he_reflect: error:", which
fails the build): unknown specifiers, unread defaults, unknown #if conditions, a UPROPERTY or
UFUNCTION outside a reflected type (a plain nested struct's member), a header of the module that uses
the macros without its generated include. Nothing is dropped silently and nothing only warns.

With --depfile it lists every file and folder it read (the headers, the module's .cpp files, the
indexed headers), so the build reruns it when any of them changes or a header is added.

Usage: he_reflect.py --out DIR --package /Script/Module --root MODULE_DIR [--index DIR...] [--depfile FILE] header.h...
"""
import argparse
import os
import re
import sys

IDENT = r"[A-Za-z_][A-Za-z0-9_]*"
KNOWN_TRUE_MACROS = {"WITH_EDITOR": 1, "WITH_EDITORONLY_DATA": 1, "CPP": 1, "PLATFORM_LINUX": 1,
                     "PLATFORM_WINDOWS": 0, "UE_BUILD_SHIPPING": 0, "UE_BUILD_DEVELOPMENT": 1, "UE_EDITOR": 1}


# ---------------------------------------------------------------------------------------------
# Text
# ---------------------------------------------------------------------------------------------
def strip_comments(text):
    """Replaces comments by spaces (line breaks kept, so offsets and lines stay) and returns the
    documentation comments (/** ... */) as (start, end, text)."""
    out = []
    docs = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '"' or (c == "'" and not (i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_"))):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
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
            if text.startswith("/**", i) and not text.startswith("/**/", i):
                docs.append((i, j, text[i:j]))
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out), docs


def eval_condition(expr, warn):
    """The value of a #if condition from the macros this build defines; unknown ones are an error."""
    text = re.sub(r"defined\s*\(\s*(%s)\s*\)|defined\s+(%s)" % (IDENT, IDENT),
                  lambda m: "1" if KNOWN_TRUE_MACROS.get(m.group(1) or m.group(2), 0) else "0", expr)
    unknown = [w for w in re.findall(IDENT, text) if w not in KNOWN_TRUE_MACROS]
    if unknown:
        warn("#if %s: %s not known to this tool (add it to KNOWN_TRUE_MACROS with the value this build has)" % (expr.strip(), ", ".join(unknown)))
        return True
    text = re.sub(IDENT, lambda m: str(KNOWN_TRUE_MACROS[m.group(0)]), text)
    text = text.replace("&&", " and ").replace("||", " or ").replace("!", " not ").replace(" not =", "!=")
    try:
        return bool(eval(text, {"__builtins__": {}}, {}))
    except Exception:
        warn("#if %s: cannot evaluate" % expr.strip())
        return True


def apply_preprocessor(code, warn, guarded=None):
    """Blanks (with spaces, so offsets stay) the lines of inactive #if branches and every preprocessor
    line. guarded (a dict) receives, per guard macro (WITH_EDITOR, WITH_EDITORONLY_DATA), the numbers
    of the lines read inside a block it guards."""
    lines = code.split("\n")
    stack = []  # (parent_active, branch_taken, active)
    guards = []  # the guard macro of each open #if, or None
    active = True
    for index, line in enumerate(lines):
        if guarded is not None and active:
            for guard in guards:
                if guard:
                    guarded.setdefault(guard, set()).add(index + 1)
        stripped = line.strip()
        directive = re.match(r"#\s*(if|ifdef|ifndef|elif|else|endif)\b(.*)", stripped)
        if directive:
            kind, rest = directive.group(1), directive.group(2)
            if kind in ("if", "ifdef", "ifndef"):
                if kind == "if":
                    value = eval_condition(rest, lambda m: warn(index + 1, m)) if active else False
                elif kind == "ifdef":
                    value = bool(KNOWN_TRUE_MACROS.get(rest.strip(), 0)) or rest.strip().endswith("_API")
                else:
                    value = not KNOWN_TRUE_MACROS.get(rest.strip(), 0)
                stack.append((active, value, active and value))
                guard = re.fullmatch(r"\s*(WITH_EDITOR|WITH_EDITORONLY_DATA)\s*", rest) if kind in ("if", "ifdef") else None
                guards.append(guard.group(1) if guard else None)
                active = active and value
            elif kind == "elif":
                parent, taken, _ = stack.pop() if stack else (True, True, True)
                value = (not taken) and parent and eval_condition(rest, lambda m: warn(index + 1, m))
                stack.append((parent, taken or value, value))
                active = value
                if guards:
                    guards[-1] = None
            elif kind == "else":
                parent, taken, _ = stack.pop() if stack else (True, True, True)
                stack.append((parent, True, parent and not taken))
                active = parent and not taken
                if guards:
                    guards[-1] = None
            else:
                parent, _, _ = stack.pop() if stack else (True, True, True)
                active = parent
                if guards:
                    guards.pop()
            lines[index] = " " * len(line)
            continue
        if stripped.startswith("#") or not active:
            # Preprocessor lines (and their continuations) and inactive code are not read.
            lines[index] = " " * len(line)
            continuation = line.rstrip().endswith("\\")
            j = index + 1
            while continuation and j < len(lines):
                continuation = lines[j].rstrip().endswith("\\")
                lines[j] = " " * len(lines[j])
                j += 1
    return "\n".join(lines)


def matching(text, start, open_ch, close_ch):
    """Index just past the bracket that closes the one at start (-1 when it is not closed)."""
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


def split_top(text, sep=",", angles=True):
    """Splits at sep outside brackets, strings and (with angles, for types) angle brackets. Values
    (enum entries, defaults) are split without angles: there `<` is an operator (`1 << 2`)."""
    opening = "(<[{" if angles else "([{"
    closing = ")>]}" if angles else ")]}"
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
        if text.startswith("<<", i) and angles:
            # A shift, never a template's bracket.
            current.append("<<")
            i += 2
            continue
        if c in opening:
            depth += 1
        elif c in closing:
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


def unquote(value):
    value = value.strip()
    if len(value) >= 2 and value[0] == '"' and value[-1] == '"':
        return re.sub(r'\\(.)', r'\1', value[1:-1])
    return value


def parse_specifiers(args):
    """'BlueprintCallable, Category = "A|B", meta = (DisplayName = "X")' ->
    (words, keyed specifiers, meta), the last two as ordered lists of (key, value)."""
    words = []
    keyed = []
    meta = []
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
                        meta.append((k.strip(), unquote(v)))
                    elif entry.strip():
                        meta.append((entry.strip(), ""))
            else:
                keyed.append((key, value))
        elif item:
            words.append(item)
    return words, keyed, meta


def meta_text(meta):
    """The text ApplyMetaDataString reads: Key=Value, values with commas, quotes or edge spaces quoted."""
    parts = []
    for key, value in meta:
        if value == "":
            parts.append(key)
        elif re.search(r'[,"\\=\n]', value) or value != value.strip():
            parts.append('%s="%s"' % (key, value.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")))
        else:
            parts.append("%s=%s" % (key, value))
    return ", ".join(parts)


def set_meta(meta, key, value):
    for index, (k, _) in enumerate(meta):
        if k.lower() == key.lower():
            meta[index] = (k, value)
            return
    meta.append((key, value))


def has_meta(meta, key):
    return any(k.lower() == key.lower() for k, _ in meta)


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def tooltip_of(comment):
    """The tooltip the engine makes of a documentation comment."""
    body = comment[3:-2] if comment.endswith("*/") else comment[3:]
    lines = []
    for line in body.split("\n"):
        line = line.strip()
        if line.startswith("*"):
            line = line[1:].strip()
        lines.append(line)
    while lines and not lines[0]:
        lines.pop(0)
    while lines and not lines[-1]:
        lines.pop()
    return "\n".join(lines)


# ---------------------------------------------------------------------------------------------
# Specifier tables
# ---------------------------------------------------------------------------------------------
PROPERTY_WORDS = {
    "editanywhere": ["CPF_Edit"],
    "editdefaultsonly": ["CPF_Edit", "CPF_DisableEditOnInstance"],
    "editinstanceonly": ["CPF_Edit", "CPF_DisableEditOnTemplate"],
    "visibleanywhere": ["CPF_Edit", "CPF_EditConst"],
    "visibledefaultsonly": ["CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnInstance"],
    "visibleinstanceonly": ["CPF_Edit", "CPF_EditConst", "CPF_DisableEditOnTemplate"],
    "blueprintreadwrite": ["CPF_BlueprintVisible"],
    "blueprintreadonly": ["CPF_BlueprintVisible", "CPF_BlueprintReadOnly"],
    "blueprintassignable": ["CPF_BlueprintAssignable"],
    "blueprintcallable": ["CPF_BlueprintCallable"],
    "blueprintauthorityonly": ["CPF_BlueprintAuthorityOnly"],
    "transient": ["CPF_Transient"],
    "duplicatetransient": ["CPF_DuplicateTransient"],
    "nonpieduplicatetransient": ["CPF_NonPIEDuplicateTransient"],
    "textexporttransient": ["CPF_TextExportTransient"],
    "config": ["CPF_Config"],
    "globalconfig": ["CPF_Config", "CPF_GlobalConfig"],
    "replicated": ["CPF_Net"],
    "notreplicated": ["CPF_RepSkip"],
    "assetregistrysearchable": ["CPF_AssetRegistrySearchable"],
    "instanced": ["CPF_InstancedReference", "CPF_ExportObject"],
    "export": ["CPF_ExportObject"],
    "advanceddisplay": ["CPF_AdvancedDisplay"],
    "simpledisplay": ["CPF_SimpleDisplay"],
    "savegame": ["CPF_SaveGame"],
    "noclear": ["CPF_NoClear"],
    "editfixedsize": ["CPF_EditFixedSize"],
    "interp": ["CPF_Edit", "CPF_BlueprintVisible", "CPF_Interp"],
    "nontransactional": ["CPF_NonTransactional"],
    "skipserialization": ["CPF_SkipSerialization"],
    "editconst": ["CPF_EditConst"],
    "localized": [],
    "edithide": [],
}
PROPERTY_META_WORDS = {"editinline": ("EditInline", "true")}

FUNCTION_WORDS = {
    "blueprintcallable": ["FUNC_BlueprintCallable"],
    "blueprintpure": ["FUNC_BlueprintCallable", "FUNC_BlueprintPure"],
    "blueprintimplementableevent": ["FUNC_Event", "FUNC_BlueprintEvent"],
    "blueprintnativeevent": ["FUNC_Event", "FUNC_BlueprintEvent"],
    "exec": ["FUNC_Exec"],
    "blueprintauthorityonly": ["FUNC_BlueprintAuthorityOnly"],
    "blueprintcosmetic": ["FUNC_BlueprintCosmetic"],
    "server": ["FUNC_Net", "FUNC_NetServer"],
    "client": ["FUNC_Net", "FUNC_NetClient"],
    "netmulticast": ["FUNC_Net", "FUNC_NetMulticast"],
    "reliable": ["FUNC_NetReliable"],
    "unreliable": [],
    "withvalidation": ["FUNC_NetValidate"],
    "sealedevent": [],
    "customthunk": [],
    "callineditor": [],
}

CLASS_WORDS = {
    "abstract": "CLASS_Abstract",
    "transient": "CLASS_Transient",
    "deprecated": "CLASS_Deprecated",
    "editinlinenew": "CLASS_EditInlineNew",
    "defaulttoinstanced": "CLASS_DefaultToInstanced",
    "hidedropdown": "CLASS_HideDropDown",
    "notplaceable": "CLASS_NotPlaceable",
    "minimalapi": "CLASS_MinimalAPI",
    "const": "CLASS_Const",
    "collapsecategories": "CLASS_CollapseCategories",
    "defaultconfig": "CLASS_DefaultConfig",
    "perobjectconfig": "CLASS_PerObjectConfig",
    "globaluserconfig": "CLASS_GlobalUserConfig",
    "projectuserconfig": "CLASS_ProjectUserConfig",
    "configdonotcheckdefaults": "CLASS_ConfigDoNotCheckDefaults",
    "optional": "CLASS_Optional",
}
CLASS_META_WORDS = {
    "blueprinttype": [("BlueprintType", "true")],
    "notblueprinttype": [("NotBlueprintType", "true")],
    "blueprintable": [("IsBlueprintBase", "true")],
    "notblueprintable": [("IsBlueprintBase", "false")],
}
CLASS_IGNORED_WORDS = {"placeable", "nontransient", "customconstructor", "intrinsic", "experimental", "earlyaccesspreview",
                       "showfunctions", "dontcollapsecategories", "dependson", "noexport", "conversionroot", "matchedserializers"}


# ---------------------------------------------------------------------------------------------
# Default arguments: the engine's text for CPP_Default_ metadata
# ---------------------------------------------------------------------------------------------
def _number(text):
    text = text.strip()
    text = re.sub(r"(?<=[0-9.])[fFlLuU]+$", "", text)
    if text.endswith("."):
        text += "0"
    return float(text)


def _float_text(text):
    return "%f" % _number(text)


def _args(expr, prefix):
    match = re.fullmatch(r"%s\s*\((.*)\)" % prefix, expr.strip(), re.S)
    return split_top(match.group(1)) if match else None


def _string_literal(expr):
    expr = expr.strip()
    for pattern in (r'TEXT\s*\(\s*(".*")\s*\)', r'(".*")'):
        match = re.fullmatch(pattern, expr, re.S)
        if match:
            return unquote(match.group(1))
    return None


NAMED_COLORS = {"White": (1, 1, 1, 1), "Black": (0, 0, 0, 1), "Red": (1, 0, 0, 1), "Green": (0, 1, 0, 1),
                "Blue": (0, 0, 1, 1), "Yellow": (1, 1, 0, 1), "Gray": (0.5, 0.5, 0.5, 1), "Transparent": (0, 0, 0, 0)}
NAMED_VECTORS = {"ZeroVector": (0, 0, 0), "OneVector": (1, 1, 1), "UpVector": (0, 0, 1), "DownVector": (0, 0, -1),
                 "ForwardVector": (1, 0, 0), "BackwardVector": (-1, 0, 0), "RightVector": (0, 1, 0), "LeftVector": (0, -1, 0)}


NO_DEFAULT = object()


def default_text(type_text, expr):
    """The engine's text for a C++ default argument, or None when this tool cannot read it."""
    base = re.sub(r"\bconst\b|&|\bstruct\b|\bclass\b|\benum\b", "", type_text).strip()
    expr = expr.strip()
    try:
        if base == "bool":
            return {"true": "true", "false": "false"}.get(expr)
        if base in ("int8", "int16", "int32", "int64", "uint8", "uint16", "uint32", "uint64", "int", "unsigned", "long"):
            if expr == "INDEX_NONE":
                return "-1"
            if re.fullmatch(r"-?0[xX][0-9a-fA-F]+[uUlL]*", expr):
                return str(int(re.sub(r"[uUlL]+$", "", expr), 16))
            return str(int(_number(expr)))
        if base in ("float", "double"):
            return _float_text(expr)
        if base == "FString":
            if expr in ("FString()", "TEXT(\"\")", "\"\""):
                return ""
            inner = _args(expr, "FString")
            literal = _string_literal(inner[0]) if inner else _string_literal(expr)
            return literal
        if base == "FName":
            if expr in ("NAME_None", "FName()", "FName(NAME_None)"):
                return "None"
            inner = _args(expr, "FName")
            return _string_literal(inner[0]) if inner else _string_literal(expr)
        if base == "FText":
            if expr in ("FText()", "FText::GetEmpty()"):
                return ""
            inner = _args(expr, "INVTEXT")
            if inner:
                return 'INVTEXT(%s)' % cpp_string(_string_literal(inner[0]))
            return None
        if base.endswith("*") or base.startswith("TObjectPtr") or base.startswith("TSubclassOf"):
            return "None" if expr in ("nullptr", "NULL", "0") else None
        if base == "FLinearColor":
            named = re.fullmatch(r"FLinearColor::(\w+)", expr)
            values = NAMED_COLORS.get(named.group(1)) if named else None
            args = _args(expr, "FLinearColor")
            if args and len(args) in (3, 4):
                values = [_number(a) for a in args] + ([1.0] if len(args) == 3 else [])
            if values is None:
                return None
            return "(R=%f,G=%f,B=%f,A=%f)" % tuple(values)
        if base == "FColor":
            args = _args(expr, "FColor")
            if args and len(args) in (3, 4):
                values = [int(_number(a)) for a in args] + ([255] if len(args) == 3 else [])
                return "(R=%d,G=%d,B=%d,A=%d)" % tuple(values)
            return None
        if expr in ("FVector::ZeroVector", "FRotator::ZeroRotator"):
            # The engine records no default for these: the pin keeps its type's default ("0, 0, 0").
            return NO_DEFAULT
        if base in ("FVector", "FVector3d", "FVector3f"):
            named = re.fullmatch(r"FVector(?:3d|3f)?::(\w+)", expr)
            values = NAMED_VECTORS.get(named.group(1)) if named else None
            args = _args(expr, base)
            if args and len(args) == 3:
                values = [_number(a) for a in args]
            elif args and len(args) == 1 and args[0] not in ("ForceInit", "EForceInit::ForceInit"):
                values = [_number(args[0])] * 3
            elif args is not None and (not args or args[0] in ("ForceInit", "EForceInit::ForceInit")):
                values = (0, 0, 0)
            return None if values is None else "%f,%f,%f" % tuple(values)
        if base == "FTransform":
            # The transform's text: translation | rotation | scale.
            if expr in ("FTransform::Identity", "FTransform()", "FTransform(ForceInit)"):
                return "0.000000,0.000000,0.000000|0.000000,0.000000,0.000000|1.000000,1.000000,1.000000"
            return None
        if base == "FRotator":
            if expr in ("FRotator::ZeroRotator", "FRotator(ForceInit)", "FRotator()"):
                return "0.000000,0.000000,0.000000"
            args = _args(expr, "FRotator")
            return "%f,%f,%f" % tuple(_number(a) for a in args) if args and len(args) == 3 else None
        if base == "FVector2D":
            if expr in ("FVector2D::ZeroVector", "FVector2D(ForceInit)", "FVector2D()"):
                return "(X=0.000000,Y=0.000000)"
            if expr == "FVector2D::UnitVector":
                return "(X=1.000000,Y=1.000000)"
            args = _args(expr, "FVector2D")
            if args and len(args) in (1, 2):
                values = [_number(a) for a in args] * (2 if len(args) == 1 else 1)
                return "(X=%f,Y=%f)" % tuple(values)
            return None
        enum_value = re.fullmatch(r"(?:(?:TEnumAsByte\s*<\s*)?(%s)(?:::Type)?\s*>?\s*::\s*)?(%s)" % (IDENT, IDENT), expr)
        if enum_value and (base.startswith("E") or base.startswith("TEnumAsByte")) and not re.fullmatch(r"[0-9]+", expr):
            return enum_value.group(2)
    except (ValueError, TypeError):
        return None
    return None


# ---------------------------------------------------------------------------------------------
# Headers
# ---------------------------------------------------------------------------------------------
def depth_map(text):
    """Brace depth at each offset (strings skipped)."""
    depths = [0] * (len(text) + 1)
    depth = 0
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"' and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            for k in range(i, min(j + 1, n)):
                depths[k] = depth
            i = j + 1
            continue
        if c == "{":
            depths[i] = depth
            depth += 1
            i += 1
            continue
        if c == "}":
            depth -= 1
        depths[i] = depth
        i += 1
    depths[n] = depth
    return depths


class Header:
    def __init__(self, path, root, package, definitions):
        self.path = path
        self.root = root
        self.package = package
        self.definitions = definitions
        raw = open(path, encoding="utf-8").read()
        self.errors = []
        code, self.docs = strip_comments(raw)
        self.guarded = {}
        self.text = apply_preprocessor(code, lambda line, message: self.errors.append("%s:%d: %s" % (self.path, line, message)), self.guarded)
        rel = os.path.relpath(path, root).replace("\\", "/")
        self.file_id = "FID_" + re.sub(r"[^A-Za-z0-9]", "_", rel)
        self.base = os.path.splitext(os.path.basename(path))[0]
        self.bodies = []      # (line, text of the GENERATED_BODY expansion)
        self.types = []       # classes and structs, in declaration order
        self.enums = []
        self.delegates = []
        self.used_types = set()
        self.claimed = set()  # offsets of the UPROPERTY / UFUNCTION macros read into a type

    def line_of(self, index):
        return self.text.count("\n", 0, index) + 1

    def error(self, index, message):
        self.errors.append("%s:%d: %s" % (self.path, self.line_of(index), message))

    def doc_before(self, index):
        """The tooltip of the documentation comment that ends right before index (only blanks between)."""
        for start, end, comment in reversed(self.docs):
            if end <= index:
                if self.text[end:index].strip() == "":
                    return tooltip_of(comment)
                return None
        return None

    def note_types(self, type_text):
        for word in re.findall(IDENT, type_text):
            if re.match(r"[UAFEIT][A-Z]", word):
                self.used_types.add(word)

    # -- top level ------------------------------------------------------------------------------
    def parse(self):
        text = self.text
        depths = depth_map(text)
        self.check_specifier_names()
        for match in re.finditer(r"\b(UCLASS|USTRUCT|UENUM|UINTERFACE)\s*\(", text):
            kind = match.group(1)
            args_end = matching(text, match.end() - 1, "(", ")")
            args = text[match.end():args_end - 1]
            tooltip = self.doc_before(match.start())
            outer = None
            if depths[match.start()] > 0:
                # The engine reflects a USTRUCT declared in a class (or struct) as a struct of the
                # package, named without its outer type; other types are declared at file scope.
                outer = self.enclosing_type(match.start(), depths)
                if kind != "USTRUCT" or outer is None:
                    self.error(match.start(), "%s inside '%s': only a USTRUCT may be declared inside a UCLASS or USTRUCT; declare it at file scope"
                               % (kind, self.scope_name(match.start())))
                    continue
            if kind == "UENUM":
                self.parse_enum(args_end, args, tooltip)
            else:
                self.parse_type(kind, args_end, args, tooltip, outer)
        for match in re.finditer(r"\bDECLARE_DYNAMIC_(MULTICAST_)?(SPARSE_)?DELEGATE(_RetVal)?(?:_(\w+?))?\s*\(", text):
            args_end = matching(text, match.end() - 1, "(", ")")
            outer = None
            if depths[match.start()] > 0:
                outer = self.enclosing_type(match.start(), depths)
                if outer is None or outer["kind"] != "UCLASS":
                    self.error(match.start(), "dynamic delegate inside '%s': the engine reads them at file scope or in a UCLASS" % self.scope_name(match.start()))
                    continue
            self.parse_delegate(match, text[match.end():args_end - 1], outer)
        for match in re.finditer(r"\b(UPROPERTY|UFUNCTION)\s*\(", text):
            if match.start() not in self.claimed:
                scope = self.scope_name(match.start())
                where = "in '%s', which is not a UCLASS, USTRUCT or UINTERFACE" % scope if scope else "outside a reflected type"
                self.error(match.start(), "%s %s: the engine reflects members of reflected types only" % (match.group(1), where))
        unread = re.findall(r"\bGENERATED_(?:BODY|UCLASS_BODY|USTRUCT_BODY|UINTERFACE_BODY|IINTERFACE_BODY)\s*\(", text)
        if len(unread) != len(self.bodies):
            self.error(0, "%d GENERATED_BODY() lines but %d reflected types read" % (len(unread), len(self.bodies)))

    def enclosing_type(self, index, depths):
        """The reflected class or struct whose body directly holds index, or None."""
        for info in reversed(self.types):
            start, end = info["range"]
            if start < index < end and depths[index] == depths[start] + 1:
                return info
        return None

    def scope_name(self, index):
        """The name of the class, struct or namespace whose braces hold index ("" at file scope)."""
        depth = 0
        i = index - 1
        while i >= 0:
            c = self.text[i]
            if c == "}":
                depth += 1
            elif c == "{":
                if depth == 0:
                    head = re.split(r"[;{}]", self.text[:i])[-1]
                    found = re.search(r"\b(?:struct|class|namespace|enum)\s+(?:class\s+)?(?:[A-Z0-9_]+_API\s+)?(%s)" % IDENT, head)
                    return found.group(1) if found else "a block"
                depth -= 1
            i -= 1
        return ""

    def check_specifier_names(self):
        """Every specifier and metadata key of a reflection macro is a name ("meta = (|Graphs)" is a
        typing slip the engine's tool refuses too)."""
        for match in re.finditer(r"\b(UCLASS|USTRUCT|UENUM|UINTERFACE|UPROPERTY|UFUNCTION|UPARAM|UMETA)\s*\(", self.text):
            args_end = matching(self.text, match.end() - 1, "(", ")")
            words, keyed, meta = parse_specifiers(self.text[match.end():args_end - 1])
            for name in words + [key for key, _ in keyed] + [key for key, _ in meta]:
                if not re.fullmatch(IDENT, name):
                    self.error(match.start(), "%s: '%s' is not a specifier or metadata name" % (match.group(1), name))

    def generated_body(self, body, body_start, expansion):
        depths = depth_map(body)
        generated = next((m for m in re.finditer(r"\b(GENERATED_BODY|GENERATED_UCLASS_BODY|GENERATED_USTRUCT_BODY|GENERATED_UINTERFACE_BODY|GENERATED_IINTERFACE_BODY)\s*\(\s*\)", body)
                          if depths[m.start()] == 1), None)
        if not generated:
            return None
        self.bodies.append((self.line_of(body_start + generated.start()), expansion(generated.group(1))))
        return generated

    def read_bases(self, bases_text):
        bases = []
        for base in split_top(bases_text or ""):
            base = re.sub(r"^\s*(virtual\s+)?(public|protected|private)?\s*(virtual\s+)?", "", base).strip()
            if base:
                bases.append(base)
        return bases

    def parse_type(self, kind, start, args, tooltip, outer=None):
        text = self.text
        keyword = "struct" if kind == "USTRUCT" else "class"
        pattern = re.compile(r"\s*(?:class|struct)\s+(?:alignas\s*\([^)]*\)\s*)?(?:[A-Z0-9_]+_API\s+)?(%s)\s*(?:final\s*)?(?::\s*([^{;]*))?\{" % IDENT)
        match = pattern.match(text, start)
        if not match:
            self.error(start, "%s not followed by a %s declaration this tool reads" % (kind, keyword))
            return
        name = match.group(1)
        bases = self.read_bases(match.group(2))
        super_name = bases[0] if bases else None
        body_start = match.end() - 1
        body_end = matching(text, body_start, "{", "}")
        body = text[body_start:body_end]
        words, keyed, meta = parse_specifiers(args)
        info = {"kind": kind, "name": name, "super": super_name, "words": words, "keyed": keyed, "meta": meta,
                "props": [], "funcs": [], "interfaces": [], "tooltip": tooltip, "index": start,
                "range": (body_start, body_end), "outer": outer["name"] if outer else None}
        if kind == "UINTERFACE":
            info["super"] = super_name or "UInterface"

        def expansion(macro):
            if kind == "USTRUCT":
                return "DECLARE_STRUCT_DERIVED(%s, %s)" % (name, super_name) if super_name else "DECLARE_STRUCT(%s)" % name
            result = "DECLARE_CLASS(%s, %s)" % (name, info["super"] or "UObject")
            if macro in ("GENERATED_UCLASS_BODY", "GENERATED_UINTERFACE_BODY"):
                result += " public: %s(const FObjectInitializer& ObjectInitializer); private:" % name
            return result

        if not self.generated_body(body, body_start, expansion):
            self.error(start, "%s has no GENERATED_BODY()" % name)
            return
        for key, value in keyed:
            if key.lower() == "within":
                info["within"] = unquote(value) if re.match(r"U[A-Z]", unquote(value)) else "U" + unquote(value)
                self.note_types(info["within"])
        if kind == "UCLASS":
            for base in bases[1:]:
                if re.fullmatch(r"I[A-Z]\w*", base):
                    info["interfaces"].append(base)
                    self.used_types.add(base)
                    self.used_types.add("U" + base[1:])
        self.read_members(info, body, body_start, default_access="private" if keyword == "class" else "public")
        self.types.append(info)
        if kind == "UINTERFACE":
            self.parse_interface_class(info, body_end)

    def parse_interface_class(self, info, after):
        """The I-class of a UINTERFACE: its GENERATED_BODY and the functions it declares."""
        text = self.text
        iname = "I" + info["name"][1:]
        match = re.compile(r"class\s+(?:[A-Z0-9_]+_API\s+)?%s\b\s*(?::\s*([^{;]*))?\{" % iname).search(text, after)
        if not match:
            self.error(info["index"], "%s has no %s class after it" % (info["name"], iname))
            return
        body_start = match.end() - 1
        body = text[body_start:matching(text, body_start, "{", "}")]
        expansion = lambda macro: "public: typedef %s UClassType; typedef %s ThisClass; private:" % (info["name"], iname)
        if not self.generated_body(body, body_start, expansion):
            self.error(match.start(), "%s has no GENERATED_BODY()" % iname)
            return
        iinfo = {"kind": "IINTERFACE", "name": iname, "funcs": [], "props": []}
        self.read_members(iinfo, body, body_start, default_access="private")
        for func in iinfo["funcs"]:
            func["declared_in"] = iname
            info["funcs"].append(func)
        for prop in iinfo["props"]:
            self.error(match.start(), "%s: interfaces cannot have properties (%s)" % (iname, prop["name"]))

    def read_members(self, info, body, offset, default_access):
        depths = depth_map(body)
        access_marks = [(m.start(), m.group(1)) for m in re.finditer(r"\b(public|protected|private)\s*:(?!:)", body) if depths[m.start()] == 1]

        def access_at(index):
            access = default_access
            for position, word in access_marks:
                if position < index:
                    access = word
            return access

        for match in re.finditer(r"\b(UPROPERTY|UFUNCTION)\s*\(", body):
            if depths[match.start()] != 1:
                continue
            if match.group(1) == "UPROPERTY":
                self.parse_property(info, body, offset, match)
            elif info["kind"] == "USTRUCT":
                self.claimed.add(offset + match.start())
                self.error(offset + match.start(), "%s: structs cannot have UFUNCTIONs" % info["name"])
            else:
                self.parse_function(info, body, offset, match, access_at(match.start()))

    # -- members --------------------------------------------------------------------------------
    def parse_property(self, info, body, offset, match):
        self.claimed.add(offset + match.start())
        args_end = matching(body, match.end() - 1, "(", ")")
        words, keyed, meta = parse_specifiers(body[match.end():args_end - 1])
        decl_end = body.find(";", args_end)
        # `UPROPERTY() int32 First, Second;` declares two properties with the same specifiers.
        declarators = split_top(body[args_end:decl_end].strip())
        if not declarators:
            self.error(offset + match.start(), "UPROPERTY not followed by a member declaration")
            return
        members = []  # (name, is bit field)
        type_words = None
        for position, declarator in enumerate(declarators):
            decl = re.split(r"\s*=\s*|\{", declarator, 1)[0].strip()
            bitfield = re.search(r"^(.*?)\s*:\s*(\d+)\s*$", decl)
            if bitfield:
                if bitfield.group(2) != "1":
                    self.error(offset + match.start(), "bit fields wider than one bit cannot be reflected ('%s')" % decl)
                    return
                decl = bitfield.group(1)
            decl = re.sub(r"\[[^\]]*\]\s*$", "", decl).strip()
            name_match = re.search(r"(%s)\s*$" % IDENT, decl)
            type_text = decl[:name_match.start()].strip() if name_match else ""
            if not name_match or (position == 0 and not re.sub(r"[*&\s]", "", type_text)) or (position > 0 and re.sub(r"[*&\s]", "", type_text)):
                self.error(offset + match.start(), "cannot read the property declaration '%s'" % declarator)
                return
            if position == 0:
                type_words = type_text.split()
                self.note_types(type_text)
            if bitfield and (not type_words or type_words[0] not in ("uint8", "uint16", "uint32", "bool")):
                self.error(offset + match.start(), "bit field '%s' must be uint8, uint16, uint32 or bool" % declarator)
                return
            members.append((name_match.group(1), bool(bitfield)))
        name = members[0][0]
        flags = []
        out_meta = []
        rep_notify = None
        for word in words:
            lowered = word.lower()
            if lowered in PROPERTY_WORDS:
                flags += PROPERTY_WORDS[lowered]
            elif lowered in PROPERTY_META_WORDS:
                out_meta.append(PROPERTY_META_WORDS[lowered])
            else:
                self.error(offset + match.start(), "%s: UPROPERTY specifier '%s' is not known to this tool" % (name, word))
        for key, value in keyed:
            lowered = key.lower()
            if lowered == "category":
                out_meta.append(("Category", unquote(value)))
            elif lowered == "replicatedusing":
                rep_notify = unquote(value)
                flags += ["CPF_Net", "CPF_RepNotify"]
            elif lowered in ("blueprintgetter", "blueprintsetter"):
                out_meta.append((key, unquote(value)))
                flags.append("CPF_BlueprintVisible")
                if lowered == "blueprintgetter" and not any(k.lower() == "blueprintsetter" for k, _ in keyed) \
                        and not any(w.lower() == "blueprintreadwrite" for w in words):
                    flags.append("CPF_BlueprintReadOnly")
            else:
                self.error(offset + match.start(), "%s: UPROPERTY specifier '%s' is not known to this tool" % (name, key))
        for key, value in meta:
            if key.lower() == "exposeonspawn":
                flags.append("CPF_ExposeOnSpawn")
            out_meta.append((key, value))
        if self.line_of(offset + match.start()) in self.guarded.get("WITH_EDITORONLY_DATA", ()):
            flags.append("CPF_EditorOnly")
        tooltip = self.doc_before(offset + match.start())
        if tooltip and not has_meta(out_meta, "ToolTip"):
            out_meta.append(("ToolTip", tooltip))
        for member, bitfield in members:
            member_flags = flags + (["CPF_Deprecated"] if member.endswith("_DEPRECATED") else [])
            info["props"].append({"name": member, "flags": member_flags, "meta": list(out_meta), "rep": rep_notify, "bitfield": bitfield})

    def parse_function(self, info, body, offset, match, access):
        self.claimed.add(offset + match.start())
        args_end = matching(body, match.end() - 1, "(", ")")
        words, keyed, meta = parse_specifiers(body[match.end():args_end - 1])
        # UE_DEPRECATED(Version, "Message") before or after the UFUNCTION: the engine registers the
        # function with DeprecatedFunction and DeprecationMessage metadata.
        deprecation = None
        before = re.search(r"\bUE_DEPRECATED\s*\(((?:[^()]|\([^()]*\))*)\)\s*$", body[:match.start()])
        after = re.compile(r"\s*UE_DEPRECATED\s*\(").match(body, args_end)
        if after:
            deprecated_end = matching(body, after.end() - 1, "(", ")")
            deprecation = body[after.end():deprecated_end - 1]
            args_end = deprecated_end
        elif before:
            deprecation = before.group(1)
        if deprecation is not None:
            deprecation_args = split_top(deprecation)
            if not has_meta(meta, "DeprecatedFunction"):
                meta.append(("DeprecatedFunction", ""))
            if len(deprecation_args) > 1 and not has_meta(meta, "DeprecationMessage"):
                message = _string_literal(deprecation_args[1])
                if message is None:
                    self.error(offset + match.start(), "UE_DEPRECATED: cannot read the message '%s'" % deprecation_args[1])
                elif message:
                    meta.append(("DeprecationMessage", message))
        paren = body.find("(", args_end)
        head = body[args_end:paren]
        name_match = re.search(r"(%s)\s*$" % IDENT, head)
        if not name_match:
            self.error(offset + match.start(), "cannot read the function declaration after UFUNCTION")
            return
        name = name_match.group(1)
        self.note_types(head[:name_match.start()])
        params_end = matching(body, paren, "(", ")")
        params = body[paren + 1:params_end - 1]
        tail = re.match(r"([\s\w]*?)(?:=\s*0\s*)?(;|\{|PURE_VIRTUAL)", body[params_end:])
        has_body = bool(tail and tail.group(2) == "{")
        is_const = bool(tail and re.search(r"\bconst\b", tail.group(1)))
        lowered = [w.lower() for w in words]
        is_event = "blueprintimplementableevent" in lowered or "blueprintnativeevent" in lowered
        flags = ["FUNC_%s" % access.capitalize()]
        out_meta = []
        for word in words:
            low = word.lower()
            if low in FUNCTION_WORDS:
                flags += FUNCTION_WORDS[low]
                if low == "callineditor":
                    out_meta.append(("CallInEditor", "true"))
            else:
                self.error(offset + match.start(), "%s: UFUNCTION specifier '%s' is not known to this tool" % (name, word))
        for key, value in keyed:
            if key.lower() == "category":
                out_meta.append(("Category", unquote(value)))
            elif key.lower() == "blueprintpure":
                if unquote(value).lower() == "false":
                    flags = [f for f in flags if f != "FUNC_BlueprintPure"]
                else:
                    flags += ["FUNC_BlueprintCallable", "FUNC_BlueprintPure"]
            else:
                self.error(offset + match.start(), "%s: UFUNCTION specifier '%s' is not known to this tool" % (name, key))
        # A const BlueprintCallable function is pure unless it says BlueprintPure = false.
        if is_const and "FUNC_BlueprintCallable" in flags and not any(k.lower() == "blueprintpure" for k, _ in keyed):
            flags.append("FUNC_BlueprintPure")
        self.check_ai_meta(offset + match.start(), name, meta, head[:name_match.start()], is_event)
        out_meta += meta
        param_names = []
        param_specs = []
        defaults = []
        for param in split_top(params):
            spec_flags = []
            spec_meta = []
            for uparam in re.finditer(r"\bUPARAM\s*\(", param):
                uend = matching(param, uparam.end() - 1, "(", ")")
                uwords, ukeyed, umeta = parse_specifiers(param[uparam.end():uend - 1])
                for word in uwords:
                    if word.lower() == "ref":
                        spec_flags.append("CPF_ReferenceParm")
                    elif word.lower() == "required":
                        spec_flags.append("CPF_RequiredParm")
                    else:
                        self.error(offset + match.start(), "%s: UPARAM specifier '%s' is not known to this tool" % (name, word))
                for key, value in ukeyed + umeta:
                    spec_meta.append((key, unquote(value)))
                param = param[:uparam.start()] + param[uend:]
            parts = split_top(param, "=")
            declaration = parts[0].strip()
            default = "=".join(parts[1:]).strip() if len(parts) > 1 else None
            if not declaration or declaration == "void":
                continue
            found = re.search(r"(%s)\s*(?:\[[^\]]*\])?\s*$" % IDENT, declaration)
            type_text = declaration[:found.start()].strip() if found else ""
            if not found or not type_text:
                self.error(offset + match.start(), "%s: every parameter needs a name ('%s')" % (name, declaration))
                return
            pname = found.group(1)
            self.note_types(type_text)
            param_names.append(pname)
            if re.match(r"const\b", type_text) and not re.search(r"[&*]", type_text):
                # A const value: C++ drops the const from the function's type, the engine keeps it.
                spec_flags.append("CPF_ConstParm")
            if spec_flags or spec_meta:
                param_specs.append((pname, spec_flags, spec_meta))
            if default is not None:
                value = default_text(type_text, default)
                if value is NO_DEFAULT:
                    pass
                elif value is None:
                    self.error(offset + match.start(), "%s: the default '%s' of %s is not read by this tool (it would have no CPP_Default_%s)" % (name, default, pname, pname))
                else:
                    defaults.append(("CPP_Default_" + pname, value))
        if self.line_of(offset + match.start()) in self.guarded.get("WITH_EDITOR", ()):
            flags.append("FUNC_EditorOnly")
        if defaults:
            flags.append("FUNC_HasDefaults")
            out_meta += defaults
        tooltip = self.doc_before(offset + match.start())
        if tooltip and not has_meta(out_meta, "ToolTip"):
            out_meta.append(("ToolTip", tooltip))
        if is_event:
            if "blueprintnativeevent" in lowered:
                flags.append("FUNC_Native")
            mode = "sig"
        elif has_body or (info["name"], name) in self.definitions:
            mode = "thunk"
        else:
            flags.append("FUNC_Native")
            mode = "sig"
        info["funcs"].append({"name": name, "flags": flags, "meta": out_meta, "params": param_names,
                              "specs": param_specs, "mode": mode, "declared_in": None})

    def check_ai_meta(self, index, name, meta, declaration_head, is_event):
        """Toolset functions: meta AICallable (a tool) and AIIgnore (not a tool) are flags spelt as the
        toolset registry reads them; a tool is a static function that is no event."""
        found = set()
        for key, value in meta:
            if key.lower() not in ("aicallable", "aiignore"):
                continue
            spelt = "AICallable" if key.lower() == "aicallable" else "AIIgnore"
            if key != spelt:
                self.error(index, "%s: meta '%s' must be spelt %s" % (name, key, spelt))
            if value not in ("", "true"):
                self.error(index, "%s: meta %s takes no value ('%s')" % (name, spelt, value))
            found.add(spelt)
        if len(found) == 2:
            self.error(index, "%s: meta AICallable and AIIgnore exclude each other" % name)
        if "AICallable" in found:
            if is_event:
                self.error(index, "%s: an AICallable function cannot be a Blueprint event" % name)
            elif not re.search(r"\bstatic\b", declaration_head):
                self.error(index, "%s: an AICallable function must be static" % name)

    def parse_enum(self, start, args, tooltip):
        text = self.text
        words, keyed, meta = parse_specifiers(args)
        namespaced = re.compile(r"\s*namespace\s+(%s)\s*\{\s*enum\s+Type\s*(?::\s*(%s))?\s*\{" % (IDENT, IDENT)).match(text, start)
        if namespaced:
            name, underlying, is_class = namespaced.group(1), namespaced.group(2), False
            body_open = namespaced.end() - 1
            form = "namespaced"
        else:
            match = re.compile(r"\s*enum\s+(class\s+)?(%s)\s*(?::\s*(%s))?\s*\{" % (IDENT, IDENT)).match(text, start)
            if not match:
                self.error(start, "UENUM not followed by an enum declaration this tool reads")
                return
            is_class, name, underlying = bool(match.group(1)), match.group(2), match.group(3)
            body_open = match.end() - 1
            form = "class" if is_class else "plain"
        body_end = matching(text, body_open, "{", "}")
        values = []
        position = body_open + 1
        for entry in split_top(text[body_open + 1:body_end - 1], angles=False):
            entry_index = text.find(entry, position)
            position = entry_index + len(entry) if entry_index >= 0 else position
            umeta = re.search(r"UMETA\s*\((.*)\)\s*$", entry, re.S)
            entry_meta = []
            if umeta:
                uwords, ukeyed, um = parse_specifiers(umeta.group(1))
                entry_meta = [(w, "") for w in uwords] + [(k, unquote(v)) for k, v in ukeyed] + um
                entry = entry[:umeta.start()]
            entry_name = entry.split("=")[0].strip()
            if not re.fullmatch(IDENT, entry_name):
                if entry_name:
                    self.error(entry_index, "%s: cannot read the enum entry '%s'" % (name, entry_name))
                continue
            doc = self.doc_before(entry_index) if entry_index >= 0 else None
            if doc and not has_meta(entry_meta, "ToolTip"):
                entry_meta.append(("ToolTip", doc))
            values.append((entry_name, entry_meta))
        enum_meta = []
        for word in words:
            if word.lower() == "blueprinttype":
                enum_meta.append(("BlueprintType", "true"))
            elif word.lower() == "flags":
                enum_meta.append(("Bitflags", ""))
            else:
                self.error(start, "%s: UENUM specifier '%s' is not known to this tool" % (name, word))
        enum_meta += [(k, unquote(v)) for k, v in keyed] + meta
        if tooltip and not has_meta(enum_meta, "ToolTip"):
            enum_meta.append(("ToolTip", tooltip))
        self.enums.append({"name": name, "form": form, "underlying": underlying, "values": values, "meta": enum_meta})

    def parse_delegate(self, match, args, outer):
        """A dynamic delegate's signature function: in the package, or (declared inside a class) in
        that class, as the engine registers both."""
        multicast, sparse, retval = bool(match.group(1)), bool(match.group(2)), bool(match.group(3))
        parts = split_top(args)
        ret_type = parts.pop(0) if retval else None
        name = parts.pop(0)
        if sparse:
            parts = parts[2:]
        if len(parts) % 2:
            self.error(match.start(), "%s: parameters must come as type, name pairs" % name)
            return
        params = [(parts[i], parts[i + 1]) for i in range(0, len(parts), 2)]
        for ptype, _ in params:
            self.note_types(ptype)
        if ret_type:
            self.note_types(ret_type)
        flags = ["FUNC_Public", "FUNC_Delegate"] + (["FUNC_MulticastDelegate"] if multicast else [])
        self.delegates.append({"name": name, "params": params, "ret": ret_type, "flags": flags, "outer": outer["name"] if outer else None})

    # -- output ---------------------------------------------------------------------------------
    def includes(self, index):
        own = {t["name"] for t in self.types} | {e["name"] for e in self.enums} | {d["name"] for d in self.delegates}
        paths = []
        for word in sorted(self.used_types - own):
            found = index.get(word)
            if found and found != self.path and found not in paths:
                paths.append(found)
        return paths

    def keep_reflected_interfaces(self, interfaces):
        """A base "IName" is an implemented interface when UName is a UINTERFACE; other I-classes
        are plain C++ bases, which the engine does not reflect either."""
        for info in self.types:
            plain = [base for base in info.get("interfaces", []) if "U" + base[1:] not in interfaces]
            for base in plain:
                info["interfaces"].remove(base)
                self.used_types.discard("U" + base[1:])

    def write(self, out_dir, index):
        lines = ["// Generated by he_reflect.py from %s; do not edit." % os.path.basename(self.path),
                 "#include \"UObject/ObjectMacros.h\"", "", "#undef CURRENT_FILE_ID", "#define CURRENT_FILE_ID %s" % self.file_id]
        for line, expansion in self.bodies:
            lines.append("#define %s_%d_GENERATED_BODY %s" % (self.file_id, line, expansion))
        for enum in self.enums:
            if enum["form"] == "class":
                lines.append("enum class %s%s;" % (enum["name"], (" : " + enum["underlying"]) if enum["underlying"] else ""))
                lines.append("DECLARE_ENUM(%s)" % enum["name"])
            elif enum["form"] == "plain" and enum["underlying"]:
                lines.append("enum %s : %s;" % (enum["name"], enum["underlying"]))
                lines.append("DECLARE_ENUM(%s)" % enum["name"])
            elif enum["form"] == "namespaced" and enum["underlying"]:
                lines.append("namespace %s { enum Type : %s; }" % (enum["name"], enum["underlying"]))
                lines.append("DECLARE_ENUM(%s::Type)" % enum["name"])
            # Other enums cannot be declared ahead; StaticEnum<T>() is defined in the .gen.cpp.
        write_if_changed(os.path.join(out_dir, self.base + ".generated.h"), "\n".join(lines) + "\n")

        cpp = ["// Generated by he_reflect.py from %s; do not edit." % os.path.basename(self.path),
               "#include \"%s\"" % include_path_of(self.path, self.root)]
        for path in self.includes(index):
            cpp.append("#include \"%s\"" % include_path_of(path, None))
        cpp += ["#include \"Headless/ClassRegistration.h\"", "",
                "// Registering a deprecated function or property names it, as the engine's generated code does.",
                "#pragma GCC diagnostic ignored \"-Wdeprecated-declarations\"", ""]
        package = cpp_string(self.package)
        for enum in self.enums:
            begin = "BEGIN_NAMESPACED_ENUM" if enum["form"] == "namespaced" else "BEGIN_ENUM"
            cpp.append("%s(%s, %s)" % (begin, enum["name"], package))
            if enum["meta"]:
                cpp.append("\tENUM_META(%s)" % cpp_string(meta_text(enum["meta"])))
            for value, meta in enum["values"]:
                if meta:
                    cpp.append("\tENUM_VALUE_META(%s, %s)" % (value, cpp_string(meta_text(meta))))
                else:
                    cpp.append("\tENUM_VALUE(%s)" % value)
            cpp.append("END_ENUM")
            cpp.append("")
        for delegate in self.delegates:
            function_name = delegate["name"][1:] + "__DelegateSignature"
            if delegate["outer"]:
                cpp.append("BEGIN_CLASS_DELEGATE_SIGNATURE(%s, %s, %s, %s, \"\")" % (delegate["outer"], delegate["name"], cpp_string(function_name), " | ".join(delegate["flags"])))
            else:
                cpp.append("BEGIN_DELEGATE_SIGNATURE(%s, %s, %s, %s, \"\")" % (delegate["name"], package, cpp_string(function_name), " | ".join(delegate["flags"])))
            for ptype, pname in delegate["params"]:
                cpp.append("\tDELEGATE_PARAM(%s, %s)" % (pname, ptype))
            if delegate["ret"]:
                cpp.append("\tDELEGATE_RETURN(%s)" % delegate["ret"])
            cpp.append("END_DELEGATE_SIGNATURE")
            cpp.append("")
        own = {t["name"] for t in self.types}
        for info in self.types:
            if info.get("within") and info["within"] not in own and info["within"] not in index:
                self.error(info["index"], "%s: Within=%s names %s, which no header this tool indexes declares" % (info["name"], info["within"][1:], info["within"]))
            cpp += self.type_block(info, package)
        write_if_changed(os.path.join(out_dir, self.base + ".gen.cpp"), "\n".join(cpp) + "\n")

    def type_block(self, info, package):
        out = []
        meta = []
        if info["kind"] in ("UCLASS", "UINTERFACE"):
            class_flags = []
            config = None
            within = None
            for word in info["words"]:
                low = word.lower()
                if low in CLASS_WORDS:
                    class_flags.append(CLASS_WORDS[low])
                elif low in CLASS_META_WORDS:
                    for key, value in CLASS_META_WORDS[low]:
                        set_meta(meta, key, value)
                elif low not in CLASS_IGNORED_WORDS:
                    self.error(info["index"], "%s: UCLASS specifier '%s' is not known to this tool" % (info["name"], word))
            for key, value in info["keyed"]:
                low = key.lower()
                if low == "config":
                    class_flags.append("CLASS_Config")
                    config = unquote(value)
                elif low == "within":
                    # Within=Engine names UEngine, as the engine reads it.
                    within = unquote(value)
                    if not re.match(r"U[A-Z]", within):
                        within = "U" + within
                    self.used_types.add(within)
                elif low == "classgroup":
                    # ClassGroup=(Lights, PointLights): one name each, separated by spaces.
                    items = split_top(value[1:-1] if value.startswith("(") else value)
                    meta.append(("ClassGroupNames", " ".join(unquote(i) for i in items)))
                elif low in ("hidecategories", "showcategories", "autoexpandcategories", "autocollapsecategories", "hidefunctions", "prioritizecategories"):
                    items = split_top(value[1:-1] if value.startswith("(") else value)
                    meta.append((key[0].upper() + key[1:], " ".join(unquote(i) for i in items)))
                else:
                    self.error(info["index"], "%s: UCLASS specifier '%s' is not known to this tool" % (info["name"], key))
            if info["kind"] == "UINTERFACE":
                class_flags += ["CLASS_Interface", "CLASS_Abstract"]
                if any(w.lower() == "notblueprintable" for w in info["words"]):
                    set_meta(meta, "CannotImplementInterfaceInBlueprint", "")
            meta += info["meta"]
            if info["tooltip"] and not has_meta(meta, "ToolTip"):
                meta.append(("ToolTip", info["tooltip"]))
            class_flags = list(dict.fromkeys(class_flags))
            out.append("BEGIN_CLASS(%s, %s%s)" % (info["name"], package, (", " + " | ".join(class_flags)) if class_flags else ""))
            if meta:
                out.append("\tCLASS_META(%s)" % cpp_string(meta_text(meta)))
            if config:
                out.append("\tCLASS_CONFIG(%s)" % cpp_string(config))
            if within:
                out.append("\tCLASS_WITHIN(%s)" % within)
            for interface in info["interfaces"]:
                out.append("\tCLASS_INTERFACE(U%s, %s)" % (interface[1:], interface))
        else:
            for word in info["words"]:
                if word.lower() == "blueprinttype":
                    meta.append(("BlueprintType", "true"))
                elif word.lower() == "blueprintinternaluseonly":
                    meta.append(("BlueprintInternalUseOnly", "true"))
                elif word.lower() not in ("atomic", "immutable", "noexport", "blueprintable"):
                    self.error(info["index"], "%s: USTRUCT specifier '%s' is not known to this tool" % (info["name"], word))
            meta += [(k, unquote(v)) for k, v in info["keyed"]] + info["meta"]
            if info["tooltip"] and not has_meta(meta, "ToolTip"):
                meta.append(("ToolTip", info["tooltip"]))
            if info["outer"]:
                if info["super"]:
                    out.append("BEGIN_NESTED_STRUCT_DERIVED(%s, %s, %s, %s)" % (info["outer"], info["name"], info["super"], package))
                else:
                    out.append("BEGIN_NESTED_STRUCT(%s, %s, %s)" % (info["outer"], info["name"], package))
            elif info["super"]:
                out.append("BEGIN_STRUCT_DERIVED(%s, %s, %s)" % (info["name"], info["super"], package))
            else:
                out.append("BEGIN_STRUCT(%s, %s)" % (info["name"], package))
            if meta:
                out.append("\tSTRUCT_META(%s)" % cpp_string(meta_text(meta)))
        for prop in info["props"]:
            flags = " | ".join(dict.fromkeys(prop["flags"])) or "CPF_None"
            text = cpp_string(meta_text(prop["meta"]))
            if prop["bitfield"]:
                flags = " | ".join(f for f in dict.fromkeys(prop["flags"]) if f not in ("CPF_Net", "CPF_RepNotify")) or "CPF_None"
                out.append("\tPROP_BITFIELD(%s, %s, %s)" % (prop["name"], flags, text))
            elif prop["rep"]:
                flags = " | ".join(f for f in dict.fromkeys(prop["flags"]) if f not in ("CPF_Net", "CPF_RepNotify")) or "CPF_None"
                out.append("\tPROP_REP(%s, %s, %s, %s)" % (prop["name"], flags, text, cpp_string(prop["rep"])))
            else:
                out.append("\tPROP(%s, %s, %s)" % (prop["name"], flags, text))
        for func in info["funcs"]:
            flags = " | ".join(dict.fromkeys(func["flags"])) or "FUNC_None"
            args = "%s, %s, %s" % (flags, cpp_string(meta_text(func["meta"])), cpp_string(", ".join(func["params"])))
            if func["declared_in"]:
                out.append("\tFUNC_SIG_OF(%s, %s, %s)" % (func["declared_in"], func["name"], args))
            elif func["mode"] == "thunk":
                out.append("\tFUNC(%s, %s)" % (func["name"], args.replace("FUNC_Native | ", "")))
            else:
                out.append("\tFUNC_SIG(%s, %s)" % (func["name"], args))
            for pname, spec_flags, spec_meta in func["specs"]:
                out.append("\t\tPARAM_SPEC(%s, %s, %s)" % (cpp_string(pname), " | ".join(spec_flags) or "CPF_None", cpp_string(meta_text(spec_meta))))
        out.append("END_CLASS" if info["kind"] in ("UCLASS", "UINTERFACE") else "END_STRUCT")
        out.append("")
        return out


def include_path_of(path, root):
    """The include path of a header: the part after Public/, Private/ or Classes/, else the file name."""
    rel = path.replace("\\", "/")
    for prefix in ("/Public/", "/Private/", "/Classes/"):
        idx = rel.rfind(prefix)
        if idx >= 0:
            return rel[idx + len(prefix):]
    if root:
        return os.path.relpath(path, root).replace("\\", "/")
    return os.path.basename(path)


def write_if_changed(path, content):
    """Writes only a changed file, so that an unchanged output is not rebuilt."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


TYPE_DECLARATIONS = [
    re.compile(r"\b(?:UCLASS|USTRUCT|UINTERFACE)\s*\([^;{]*?\)\s*(?:class|struct)\s+(?:alignas\s*\([^)]*\)\s*)?(?:[A-Z0-9_]+_API\s+)?(%s)" % IDENT),
    re.compile(r"\bUENUM\s*\([^;{]*?\)\s*(?:namespace|enum(?:\s+class)?)\s+(%s)" % IDENT),
    re.compile(r"\bDECLARE_(?:CLASS|UCLASS|STRUCT|STRUCT_DERIVED|ENUM)\s*\(\s*(%s)" % IDENT),
    re.compile(r"\bDECLARE_DYNAMIC_(?:MULTICAST_)?(?:SPARSE_)?DELEGATE(?:_\w+?Params?)?\s*\(\s*(%s)" % IDENT),
    re.compile(r"\bDECLARE_DYNAMIC_DELEGATE_RetVal\w*\s*\([^,]+,\s*(%s)" % IDENT),
    re.compile(r"\bclass\s+(?:[A-Z0-9_]+_API\s+)?(I[A-Z]%s)\s*(?::|\{)" % IDENT),
]
BUILTIN_TYPES = {"UObject": "UObject/Object.h", "UClass": "UObject/Class.h", "UScriptStruct": "UObject/Class.h",
                 "UFunction": "UObject/Class.h", "UEnum": "UObject/Class.h", "UStruct": "UObject/Class.h",
                 "UField": "UObject/Class.h", "UPackage": "UObject/Package.h", "UInterface": "UObject/Interface.h"}


INTERFACE_DECLARATION = re.compile(r"\bUINTERFACE\s*\((?:[^()]|\([^()]*\))*\)\s*class\s+(?:[A-Z0-9_]+_API\s+)?(U%s)\b" % IDENT)


GENERATED_INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]+"([A-Za-z0-9_]+)\\.generated\\.h"', re.M)
REFLECTION_MACRO = re.compile(r"\b(UCLASS|USTRUCT|UENUM|UINTERFACE|UPROPERTY|UFUNCTION)\s*\(")


def build_index(dirs, interfaces, read):
    """Type name -> header path, over the headers of the given folders; the names of the UINTERFACEs
    declared there go into interfaces, every folder and header read into read."""
    index = {name: "/Public/" + path for name, path in BUILTIN_TYPES.items()}
    for directory in dirs:
        for folder, _, files in os.walk(directory):
            read.add(folder)
            for name in sorted(files):
                if not name.endswith(".h"):
                    continue
                path = os.path.join(folder, name)
                try:
                    text = strip_comments(open(path, encoding="utf-8").read())[0]
                except (OSError, UnicodeDecodeError):
                    continue
                read.add(path)
                for pattern in TYPE_DECLARATIONS:
                    for match in pattern.finditer(text):
                        index.setdefault(match.group(1), path)
                interfaces.update(match.group(1) for match in INTERFACE_DECLARATION.finditer(text))
    return index


def find_definitions(root, read):
    """(Class, Function) pairs defined in the .cpp files under root ("ReturnType UClass::Function(")."""
    found = set()
    for folder, _, files in os.walk(root):
        read.add(folder)
        for name in files:
            if name.endswith(".cpp"):
                path = os.path.join(folder, name)
                try:
                    text = open(path, encoding="utf-8").read()
                except (OSError, UnicodeDecodeError):
                    continue
                read.add(path)
                for match in re.finditer(r"\b(%s)\s*::\s*(%s)\s*\(" % (IDENT, IDENT), text):
                    found.add((match.group(1), match.group(2)))
    return found


def unreflected_headers(root, headers):
    """Errors for the headers under root that use reflection macros without including their
    generated header (the engine's tool refuses them; nothing would register their types)."""
    given = {os.path.abspath(h) for h in headers}
    errors = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            path = os.path.join(folder, name)
            if not name.endswith(".h") or os.path.abspath(path) in given:
                continue
            try:
                raw = open(path, encoding="utf-8").read()
            except (OSError, UnicodeDecodeError):
                continue
            if not REFLECTION_MACRO.search(raw):
                continue
            code = apply_preprocessor(strip_comments(raw)[0], lambda line, message: None)
            found = REFLECTION_MACRO.search(code)
            if found:
                base = os.path.splitext(name)[0]
                if GENERATED_INCLUDE.search(raw):
                    errors.append("%s:%d: the header includes its generated header but was not given to this tool" % (path, code.count("\n", 0, found.start()) + 1))
                else:
                    errors.append("%s:%d: %s without '#include \"%s.generated.h\"': nothing would register it" % (
                        path, code.count("\n", 0, found.start()) + 1, found.group(1), base))
    return errors


def write_depfile(path, target, read):
    """A Makefile-style list of everything read, so the build reruns the tool when any of it changes
    (a folder is listed too: a header added to it changes its time)."""
    escape = lambda p: os.path.abspath(p).replace("\\", "/").replace(" ", "\\ ").replace("#", "\\#").replace("$", "$$")
    write_if_changed(path, escape(target) + ": \\\n" + "".join("  %s \\\n" % escape(p) for p in sorted(read)) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", required=True)
    parser.add_argument("--package", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--index", action="append", default=[], help="folders whose headers name the types members may use")
    parser.add_argument("--depfile", help="writes the files and folders read here (Makefile syntax)")
    parser.add_argument("--depfile-target", help="the output the depfile names (default: the first header's .generated.h)")
    parser.add_argument("headers", nargs="*")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    read = set()
    definitions = find_definitions(args.root, read)
    interfaces = set()
    index = build_index([args.root] + args.index, interfaces, read)
    status = 0
    for message in unreflected_headers(args.root, args.headers):
        print("he_reflect: error: " + message, file=sys.stderr)
        status = 1
    for path in args.headers:
        read.add(path)
        header = Header(path, args.root, args.package, definitions)
        header.parse()
        header.keep_reflected_interfaces(interfaces)
        header.write(args.out, index)
        for error in header.errors:
            print("he_reflect: error: " + error, file=sys.stderr)
            status = 1
    if args.depfile:
        target = args.depfile_target
        if not target and args.headers:
            target = os.path.join(args.out, os.path.splitext(os.path.basename(args.headers[0]))[0] + ".generated.h")
        write_depfile(args.depfile, target, read)
    return status


if __name__ == "__main__":
    sys.exit(main())
