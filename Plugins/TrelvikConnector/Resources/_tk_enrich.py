"""Component enrichment job.

Run by the connector through the editor's Python plug-in with two globals set:
``__tk_payload_path`` (JSON: ``blueprintPath`` and ``components``, each with ``name``, ``class``
and ``templatePath``) and ``__tk_result_path``. For every component it reads the editable
properties of the component's template and reports those whose value differs from the
component class's default, in snake case, as JSON values:

- numbers, booleans and strings as they are (whole numbers beyond 2^53, such as large int64
  values, as strings); names and texts as strings; enum values by name ("MOVABLE");
- vectors as {"x", "y", "z"}, 2D vectors as {"x", "y"}, rotators as {"pitch", "yaw", "roll"},
  colours as {"r", "g", "b", "a"} (0..1 for linear colours, 0..255 for 8-bit ones), transforms as
  {"location", "rotation", "scale"}; other structs as an object of their fields;
- object and class references as their object path ("/Game/Meshes/SM_Door.SM_Door"), none as null;
- arrays as lists, maps as objects.

The deploy job reads the same forms back. Result: ``success``, ``components`` (component name
-> property object), ``errors`` (component name -> text, for components that could not be read)
and ``error`` when the whole job failed.
"""

import inspect
import json
import math
import traceback

import unreal


def _tk_enrich_run(payload_path):
    def text(value):
        return "" if value is None else str(value)

    def editor_property_names(obj):
        """The names of an object's read-write editor properties, from its type's documentation
        (the "Editor Properties" list the editor writes into every generated type)."""
        names = []
        for cls in type(obj).__mro__:
            for line in (getattr(cls, "__doc__", None) or "").splitlines():
                line = line.strip()
                if not line.startswith("- ``") or "``" not in line[4:]:
                    continue
                name = line[4:line.index("``", 4)]
                if "[Read-Write]" in line and name not in names:
                    names.append(name)
        if not names:
            # No such list: the properties the type exposes as attributes.
            for name in dir(type(obj)):
                if not name.startswith("_") and inspect.isdatadescriptor(getattr(type(obj), name, None)):
                    names.append(name)
        return names

    def struct_fields(value):
        names = []
        for cls in type(value).__mro__:
            for line in (getattr(cls, "__doc__", None) or "").splitlines():
                line = line.strip()
                if line.startswith("- ``") and "``" in line[4:]:
                    name = line[4:line.index("``", 4)]
                    if name not in names:
                        names.append(name)
        return names

    def number(value):
        if isinstance(value, float) and (math.isnan(value) or math.isinf(value)):
            return str(value)
        # Whole numbers a JSON number (a double on the way through the connector) would round,
        # such as large int64 values, travel as text; the deploy job reads them back exactly.
        if isinstance(value, int) and not isinstance(value, bool) and abs(value) > 2 ** 53:
            return str(value)
        return value

    def to_json(value):
        if value is None or isinstance(value, (bool, str)):
            return value
        if isinstance(value, unreal.EnumBase):
            return value.name
        if isinstance(value, (int, float)):
            return number(value)
        if isinstance(value, (unreal.Name, unreal.Text)):
            return str(value)
        if isinstance(value, unreal.Object):
            return value.get_path_name()
        if isinstance(value, unreal.StructBase):
            kind = type(value).__name__
            if kind in ("Vector", "Vector3f", "IntVector"):
                return {"x": number(value.x), "y": number(value.y), "z": number(value.z)}
            if kind in ("Vector2D", "IntPoint"):
                return {"x": number(value.x), "y": number(value.y)}
            if kind == "Vector4":
                return {"x": number(value.x), "y": number(value.y), "z": number(value.z), "w": number(value.w)}
            if kind == "Rotator":
                return {"pitch": number(value.pitch), "yaw": number(value.yaw), "roll": number(value.roll)}
            if kind in ("LinearColor", "Color"):
                return {"r": number(value.r), "g": number(value.g), "b": number(value.b), "a": number(value.a)}
            if kind == "Quat":
                return {"x": number(value.x), "y": number(value.y), "z": number(value.z), "w": number(value.w)}
            if kind == "Transform":
                return {"location": to_json(value.translation), "rotation": to_json(value.rotation.rotator()),
                        "scale": to_json(value.scale3d)}
            fields = struct_fields(value)
            if fields:
                return {field: to_json(value.get_editor_property(field)) for field in fields}
            return value.export_text()
        # The editor's container types (unreal.Array, unreal.Set, unreal.Map) are no list or
        # dict: they are known by their type names.
        container = type(value).__name__
        if isinstance(value, dict) or container == "Map":
            return {text(to_json(key)): to_json(item) for key, item in value.items()}
        if isinstance(value, (list, tuple, set, frozenset)) or container in ("Array", "Set"):
            return [to_json(item) for item in value]
        return text(value)

    def find_template(blueprint_path, entry):
        template_path = text(entry.get("templatePath"))
        if template_path:
            template = unreal.find_object(None, template_path)
            if template is None:
                try:
                    template = unreal.load_object(None, template_path)
                except Exception:
                    template = None
            if template is not None:
                return template
        # No usable template path: the component by its variable name in the Blueprint.
        blueprint = unreal.load_asset(blueprint_path)
        if blueprint is None or not hasattr(unreal, "SubobjectDataSubsystem"):
            return None
        subsystem = unreal.get_engine_subsystem(unreal.SubobjectDataSubsystem)
        lib = unreal.SubobjectDataBlueprintFunctionLibrary
        for handle in subsystem.k2_gather_subobject_data_for_blueprint(blueprint):
            data = lib.get_data(handle)
            if text(lib.get_variable_name(data)).lower() == text(entry.get("name")).lower():
                return lib.get_object(data)
        return None

    with open(payload_path, encoding="utf-8") as stream:
        payload = json.load(stream)
    blueprint_path = text(payload.get("blueprintPath"))
    components = {}
    errors = {}
    for entry in payload.get("components") or []:
        if not isinstance(entry, dict) or not text(entry.get("name")):
            continue
        name = text(entry.get("name"))
        try:
            template = find_template(blueprint_path, entry)
            if template is None:
                errors[name] = "component template not found"
                continue
            defaults = unreal.get_default_object(template.get_class())
            properties = {}
            for prop in editor_property_names(template):
                try:
                    value = template.get_editor_property(prop)
                    default = defaults.get_editor_property(prop)
                except Exception:
                    continue  # not readable here (editor-only or deprecated)
                if value != default:
                    properties[prop] = to_json(value)
            components[name] = properties
        except Exception as exc:
            unreal.log_warning("Enrich: component %s: %s" % (name, traceback.format_exc()))
            errors[name] = "%s: %s" % (type(exc).__name__, exc)

    result = {"success": True, "components": components}
    if errors:
        result["errors"] = errors
    return result


def _tk_enrich_main():
    payload_path = globals().get("__tk_payload_path")
    result_path = globals().get("__tk_result_path")
    if not result_path:
        unreal.log_error("_tk_enrich.py: __tk_result_path is not set; nothing to do")
        return
    try:
        result = _tk_enrich_run(payload_path)
    except Exception as exc:
        unreal.log_error("Enrich failed: %s" % traceback.format_exc())
        result = {"success": False, "error": "%s: %s" % (type(exc).__name__, exc)}
    with open(result_path, "w", encoding="utf-8") as stream:
        json.dump(result, stream, ensure_ascii=False)


_tk_enrich_main()
del _tk_enrich_main, _tk_enrich_run
