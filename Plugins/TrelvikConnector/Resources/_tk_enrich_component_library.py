"""Component library job.

Run by the connector through the editor's Python plug-in with two globals set:
``__tk_metadata_path`` (the connector's property metadata: component class name ->
``isSceneComponent`` and ``properties``, snake-case property name -> ``category``, ``editable``,
``blueprintReadWrite``, ``replicated``, ``exposeOnSpawn``) and ``__tk_result_path``.

It writes the library the desktop app keeps, which is also the route's reply:

    {
      "success": true,
      "classCount": 17,
      "propertyCount": 612,
      "classes": {
        "StaticMeshComponent": {
          "isSceneComponent": true,
          "properties": {"static_mesh": {"category": "StaticMesh", "editable": true, ...}, ...},
          "editableCount": 31,
          "categories": {"StaticMesh": ["static_mesh"], "Transform": ["relative_location", ...]}
        }
      }
    }

``properties`` keeps every property with its flags (and ``category`` when it has one);
``categories`` groups the names of the editable ones by category, in property order, for the
app's property panels. On failure: ``success`` false and ``error``.
"""

import json
import traceback

import unreal


def _tk_component_library_run(metadata_path):
    with open(metadata_path, encoding="utf-8") as stream:
        metadata = json.load(stream)
    if not isinstance(metadata, dict):
        raise ValueError("the property metadata is not a JSON object")

    FLAGS = ("editable", "blueprintReadWrite", "replicated", "exposeOnSpawn")
    classes = {}
    property_count = 0
    for class_name, entry in metadata.items():
        if not isinstance(entry, dict):
            continue
        properties = {}
        categories = {}
        for prop_name, prop in (entry.get("properties") or {}).items():
            if not isinstance(prop, dict):
                continue
            record = {}
            if isinstance(prop.get("category"), str):
                record["category"] = prop["category"]
            for flag in FLAGS:
                record[flag] = bool(prop.get(flag, False))
            properties[prop_name] = record
            if record["editable"]:
                categories.setdefault(record.get("category", "Default"), []).append(prop_name)
        classes[class_name] = {
            "isSceneComponent": bool(entry.get("isSceneComponent", False)),
            "properties": properties,
            "editableCount": sum(1 for record in properties.values() if record["editable"]),
            "categories": categories,
        }
        property_count += len(properties)

    return {"success": True, "classCount": len(classes), "propertyCount": property_count, "classes": classes}


def _tk_component_library_main():
    metadata_path = globals().get("__tk_metadata_path")
    result_path = globals().get("__tk_result_path")
    if not result_path:
        unreal.log_error("_tk_enrich_component_library.py: __tk_result_path is not set; nothing to do")
        return
    try:
        result = _tk_component_library_run(metadata_path)
    except Exception as exc:
        unreal.log_error("Component library failed: %s" % traceback.format_exc())
        result = {"success": False, "error": "%s: %s" % (type(exc).__name__, exc)}
    with open(result_path, "w", encoding="utf-8") as stream:
        json.dump(result, stream, ensure_ascii=False)


_tk_component_library_main()
del _tk_component_library_main, _tk_component_library_run
