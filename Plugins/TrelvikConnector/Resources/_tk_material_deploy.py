# Material deploy job: builds (or rebuilds) a material from a JSON design sent by the desktop app.
#
# Payload (path in __tk_payload_path), the counterpart of the material document:
#   {"name", "path"?: "/Game/Materials", "materialSettings"?: {...the document's keys...},
#    "expressions": [{"name", "class", "posX", "posY", "properties"?: {snake_case: value}}],
#    "connections"?: [{"fromExpression", "fromOutput"?, "toExpression", "toInput"?,
#                      "fromPosX"?, "fromPosY"?, "toPosX"?, "toPosY"?}],
#    "resultConnections"?: [{"pin", "fromExpressionName", "fromOutputName"?, "fromPosX"?, "fromPosY"?}],
#    "scalarParameters"?: [{"name", "value"}], "vectorParameters"?: [{"name", "value": [r, g, b, a]}],
#    "textureParameters"?: [{"name", "texturePath"}], "nodeTextures"?: {expression name: texture path}}
# Result (written to __tk_result_path):
#   {"success", "error", "materialPath", "created", "expressions": [{"name", "class", "objectName"}],
#    "settingsApplied", "expressionConnectionsWired", "resultConnectionsWired", "parametersApplied",
#    "failures": [{"where", "error"}]}
# Expressions are named as the design names them where the name is free; `objectName` is the name
# the expression has in the material. Anything of the design that cannot be applied is a failure
# entry; the material is still made from the rest. A design that cannot make a material at all
# answers success false with the reason.
import json
import re

import unreal

_DEFAULT_FOLDER = "/Game/Materials"
_NAME_CHARACTERS = re.compile(r"^[A-Za-z0-9_\-]+$")

# materialSettings key -> (editor property, enum type or None, names in enum value order or a dict)
_SETTINGS = (
    ("domain", "material_domain", "MaterialDomain",
     ["Surface", "DeferredDecal", "LightFunction", "Volume", "PostProcess", "UserInterface"]),
    ("blendMode", "blend_mode", "BlendMode",
     ["Opaque", "Masked", "Translucent", "Additive", "Modulate", "AlphaComposite", "AlphaHoldout",
      "TranslucentColoredTransmittance"]),
    ("shadingModel", "shading_model", "MaterialShadingModel",
     ["Unlit", "DefaultLit", "Subsurface", "PreintegratedSkin", "ClearCoat", "SubsurfaceProfile",
      "TwoSidedFoliage", "Hair", "Cloth", "Eye", "SingleLayerWater", "ThinTranslucent"]),
    ("twoSided", "two_sided", None, bool),
    ("opacityMaskClipValue", "opacity_mask_clip_value", None, float),
    ("translucencyLightingMode", "translucency_lighting_mode", "TranslucencyLightingMode",
     ["VolumetricNonDirectional", "VolumetricDirectional", "VolumetricPerVertexNonDirectional",
      "VolumetricPerVertexDirectional", "SurfaceTranslucencyVolume", "SurfaceForwardShading"]),
    ("refractionMethod", "refraction_method", "RefractionMode",
     {"IndexOfRefraction": 0, "PixelNormalOffset": 1, "None": 3}),
    ("numCustomizedUVs", "num_customized_u_vs", None, int),
    ("maxWorldPositionOffsetDisplacement", "max_world_position_offset_displacement", None, float),
    ("allowNegativeEmissiveColor", "allow_negative_emissive_color", None, bool),
    ("useMaterialAttributes", "use_material_attributes", None, bool),
    ("ditheredLODTransition", "dithered_lod_transition", None, bool),
)

# Result pin name -> material property value (the names the paste route takes).
_PINS = {
    "basecolor": 5, "metallic": 6, "specular": 7, "roughness": 8, "anisotropy": 9,
    "emissivecolor": 0, "opacity": 1, "opacityoverride": 1, "opacitymask": 2, "normal": 10,
    "tangent": 11, "worldpositionoffset": 12, "subsurfacecolor": 15, "customdata0": 16,
    "customdata1": 17, "ambientocclusion": 18, "refraction": 19, "pixeldepthoffset": 28,
    "shadingmodel": 29, "shadingmodelpin": 29, "surfacethickness": 31, "displacement": 32,
    "frontmaterial": 30, "materialattributes": 33, "finalcolor": 0,
}


class _Failures(list):
    def add(self, where, error):
        self.append({"where": where, "error": str(error)})


def _enum_entry(enum_name, value):
    """The entry of an unreal enum with the given numeric value, or None."""
    for entry in getattr(unreal, enum_name):
        if entry.value == value:
            return entry
    return None


def _valid_folder(path):
    """A content folder under /Game with plain folder names, or None."""
    if not isinstance(path, str) or not (path.lower() == "/game" or path[:6].lower() == "/game/"):
        return None
    rest = path[6:].strip("/") if len(path) > 5 else ""
    parts = rest.split("/") if rest else []
    for part in parts:
        if not _NAME_CHARACTERS.match(part):
            return None
    return "/".join(["/Game"] + parts)


def _find_or_create_material(folder, name):
    asset_path = folder + "/" + name
    if unreal.EditorAssetLibrary.does_asset_exist(asset_path):
        material = unreal.EditorAssetLibrary.load_asset(asset_path)
        if not isinstance(material, unreal.Material):
            raise ValueError("%s exists and is not a material" % asset_path)
        # The design is the whole graph: what was there before goes.
        unreal.MaterialEditingLibrary.delete_all_material_expressions(material)
        return material, False
    tools = unreal.AssetToolsHelpers.get_asset_tools()
    material = tools.create_asset(name, folder, unreal.Material, unreal.MaterialFactoryNew())
    if material is None:
        raise ValueError("Could not create material %s" % asset_path)
    return material, True


def _apply_settings(material, settings, failures):
    applied = 0
    for key, prop, enum_name, kind in _SETTINGS:
        if key not in settings:
            continue
        value = settings[key]
        try:
            if enum_name is not None:
                names = kind if isinstance(kind, dict) else {n: i for i, n in enumerate(kind)}
                number = next((v for n, v in names.items() if isinstance(value, str) and n.lower() == value.lower()), None)
                if number is None:
                    raise ValueError("unknown value %r" % (value,))
                material.set_editor_property(prop, _enum_entry(enum_name, number))
            else:
                if kind is bool and not isinstance(value, bool):
                    raise TypeError("expected true or false, got %r" % (value,))
                if kind is not bool and (isinstance(value, bool) or not isinstance(value, (int, float))):
                    raise TypeError("expected a number, got %r" % (value,))
                material.set_editor_property(prop, kind(value))
            applied += 1
        except Exception as error:
            failures.add("materialSettings." + key, error)
    return applied


def _expression_class(name):
    """The unreal type of an expression class named as the document names it (with or without
    the MaterialExpression prefix or a /Script/Engine. path), or None."""
    if not isinstance(name, str) or not name:
        return None
    short = name.rsplit(".", 1)[-1]
    for candidate in (short, "MaterialExpression" + short):
        try:
            found = getattr(unreal, candidate)
        except AttributeError:
            continue
        if isinstance(found, type) and issubclass(found, unreal.MaterialExpression):
            return found
    return None


def _convert(current, value):
    """A JSON value in the form of the property's current value (structs, enums, assets)."""
    if isinstance(current, unreal.StructBase):
        if isinstance(value, dict):
            return type(current)(**value)
        if isinstance(value, (list, tuple)):
            return type(current)(*value)
        raise TypeError("expected an object or array for %s" % type(current).__name__)
    if isinstance(current, unreal.EnumBase):
        for entry in type(current):
            if isinstance(value, str) and entry.name == value.upper():
                return entry
        raise ValueError("unknown %s value %r" % (type(current).__name__, value))
    if isinstance(value, str) and value.startswith("/") and (current is None or isinstance(current, unreal.Object)):
        asset = unreal.EditorAssetLibrary.load_asset(value)
        if asset is None:
            raise ValueError("asset not found: %s" % value)
        return asset
    return value


def _set_property(expression, prop, value):
    current = expression.get_editor_property(prop)
    expression.set_editor_property(prop, _convert(current, value))


def _free_name(material, name, made):
    """True when an expression may take the name: nothing in the material has it, or only an
    expression deleted with the old graph, which gives it up for a name of its own."""
    taken = unreal.find_object(material, name)
    if taken is None:
        return True
    if taken in made.values() or not isinstance(taken, unreal.MaterialExpression):
        return False
    try:
        return bool(taken.rename()) and unreal.find_object(material, name) is None
    except Exception:
        return False


def _make_expressions(material, designs, failures):
    """Creates each designed expression; returns {design name: expression} and the report."""
    made = {}
    report = []
    for index, design in enumerate(designs):
        where = "expressions[%d]" % index
        if not isinstance(design, dict):
            failures.add(where, "not an object")
            continue
        name = design.get("name")
        cls = _expression_class(design.get("class"))
        if not isinstance(name, str) or not name:
            failures.add(where, "missing 'name'")
            continue
        if cls is None:
            failures.add(where, "unknown expression class %r" % (design.get("class"),))
            continue
        if name in made:
            failures.add(where, "expression name %s used twice" % name)
            continue
        pos_x = design.get("posX", 0)
        pos_y = design.get("posY", 0)
        if isinstance(pos_x, bool) or isinstance(pos_y, bool) or not isinstance(pos_x, (int, float)) or not isinstance(pos_y, (int, float)):
            failures.add(where, "posX and posY must be numbers")
            pos_x, pos_y = 0, 0
        expression = unreal.MaterialEditingLibrary.create_material_expression(material, cls, int(pos_x), int(pos_y))
        if expression is None:
            failures.add(where, "could not create %s" % cls.__name__)
            continue
        if expression.get_name() != name and _NAME_CHARACTERS.match(name) and _free_name(material, name, made):
            expression.rename(name)
        made[name] = expression
        for prop, value in (design.get("properties") or {}).items():
            try:
                _set_property(expression, prop, value)
            except Exception as error:
                failures.add("%s.properties.%s" % (name, prop), error)
        report.append({"name": name, "class": cls.__name__, "objectName": expression.get_name()})
    return made, report


def _by_position(made, x, y):
    if x is None or y is None:
        return None
    for expression in made.values():
        if (expression.get_editor_property("material_expression_editor_x") == x
                and expression.get_editor_property("material_expression_editor_y") == y):
            return expression
    return None


def _lookup(made, name, x, y):
    found = _by_position(made, x, y)
    if found is None and isinstance(name, str):
        found = made.get(name)
        if found is None:
            found = next((e for n, e in made.items() if n.lower() == name.lower()), None)
    return found


def _wire(made, connections, failures):
    wired = 0
    for index, wire in enumerate(connections):
        if not isinstance(wire, dict):
            continue
        where = "connections[%d]" % index
        source = _lookup(made, wire.get("fromExpression"), wire.get("fromPosX"), wire.get("fromPosY"))
        target = _lookup(made, wire.get("toExpression"), wire.get("toPosX"), wire.get("toPosY"))
        if source is None or target is None:
            failures.add(where, "%s expression not found" % ("source" if source is None else "target"))
            continue
        if unreal.MaterialEditingLibrary.connect_material_expressions(
                source, wire.get("fromOutput") or "", target, wire.get("toInput") or ""):
            wired += 1
        else:
            failures.add(where, "could not connect %s to %s.%s" % (source.get_name(), target.get_name(), wire.get("toInput") or ""))
    return wired


def _wire_results(made, connections, failures):
    wired = 0
    for index, wire in enumerate(connections):
        if not isinstance(wire, dict):
            continue
        where = "resultConnections[%d]" % index
        source = _lookup(made, wire.get("fromExpressionName"), wire.get("fromPosX"), wire.get("fromPosY"))
        if source is None:
            failures.add(where, "source expression not found")
            continue
        pin = str(wire.get("pin", ""))
        number = _PINS.get(pin.lower())
        if number is None and len(pin) == 3 and pin[:2].lower() == "uv" and pin[2] in "01234567":
            number = 20 + int(pin[2])
        if number is None:
            failures.add(where, "unknown result pin %r" % pin)
            continue
        if unreal.MaterialEditingLibrary.connect_material_property(
                source, wire.get("fromOutputName") or "", _enum_entry("MaterialProperty", number)):
            wired += 1
        else:
            failures.add(where, "could not connect %s to %s" % (source.get_name(), pin))
    return wired


def _apply_parameters(made, payload, failures):
    """Parameter defaults and node textures, as the document lists them."""
    applied = 0

    def parameters_named(name):
        return [e for e in made.values()
                if isinstance(e, (unreal.MaterialExpressionParameter, unreal.MaterialExpressionTextureSampleParameter))
                and str(e.get_editor_property("parameter_name")) == name]

    kinds = (
        ("scalarParameters", "value", lambda e, v: e.set_editor_property("default_value", float(v))),
        ("vectorParameters", "value", lambda e, v: e.set_editor_property("default_value", unreal.LinearColor(*v))),
        ("textureParameters", "texturePath", lambda e, v: _set_property(e, "texture", v)),
    )
    for key, value_key, apply in kinds:
        for index, entry in enumerate(payload.get(key) or []):
            where = "%s[%d]" % (key, index)
            if not isinstance(entry, dict) or value_key not in entry:
                continue
            targets = parameters_named(str(entry.get("name", "")))
            if not targets:
                failures.add(where, "no parameter named %r" % entry.get("name"))
                continue
            try:
                for expression in targets:
                    apply(expression, entry[value_key])
                applied += 1
            except Exception as error:
                failures.add(where, error)
    node_textures = payload.get("nodeTextures") or {}
    for name, texture_path in (node_textures.items() if isinstance(node_textures, dict) else []):
        expression = made.get(name)
        if expression is None:
            failures.add("nodeTextures." + name, "no expression named %s" % name)
            continue
        try:
            _set_property(expression, "texture", texture_path)
            applied += 1
        except Exception as error:
            failures.add("nodeTextures." + name, error)
    return applied


def _deploy(payload):
    name = payload.get("name")
    if not isinstance(name, str) or not _NAME_CHARACTERS.match(name):
        return {"success": False, "error": "Invalid material name: %r" % (name,)}
    folder = _valid_folder(payload.get("path", _DEFAULT_FOLDER))
    if folder is None:
        return {"success": False, "error": "Invalid content folder: %r" % (payload.get("path"),)}
    failures = _Failures()
    try:
        material, created = _find_or_create_material(folder, name)
    except ValueError as error:
        return {"success": False, "error": str(error)}
    expressions = payload.get("expressions") or []
    if not isinstance(expressions, list):
        return {"success": False, "error": "'expressions' must be an array"}
    settings = payload.get("materialSettings")
    settings_applied = _apply_settings(material, settings, failures) if isinstance(settings, dict) else 0
    made, report = _make_expressions(material, expressions, failures)
    wired = _wire(made, payload.get("connections") or [], failures)
    result_wired = _wire_results(made, payload.get("resultConnections") or [], failures)
    parameters = _apply_parameters(made, payload, failures)
    unreal.MaterialEditingLibrary.recompile_material(material)
    unreal.EditorAssetLibrary.save_loaded_asset(material, False)
    return {
        "success": True,
        "error": "",
        "materialPath": material.get_path_name(),
        "created": created,
        "expressions": report,
        "settingsApplied": settings_applied,
        "expressionConnectionsWired": wired,
        "resultConnectionsWired": result_wired,
        "parametersApplied": parameters,
        "failures": failures,
    }


def _run(payload_path, result_path):
    try:
        with open(payload_path, "r", encoding="utf-8") as handle:
            payload = json.load(handle)
        result = _deploy(payload) if isinstance(payload, dict) else {"success": False, "error": "Payload is not a JSON object"}
    except Exception as error:  # the app gets the reason rather than a missing result
        result = {"success": False, "error": "%s: %s" % (type(error).__name__, error)}
    with open(result_path, "w", encoding="utf-8") as handle:
        json.dump(result, handle)


_run(__tk_payload_path, __tk_result_path)
