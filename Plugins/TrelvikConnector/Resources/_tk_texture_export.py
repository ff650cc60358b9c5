# Texture export job: writes a TGA file of each texture's source pixels into the payload's output
# folder and answers one result per texture with the file and the texture's settings.
#
# Payload (path in __tk_payload_path): {"paths": ["/Game/T/T_A.T_A", ...], "outputDir": "...", ...}
# Result (written to __tk_result_path): {"results": [{"path", "name", "success", "file", "filePath",
#   "filename", "originalName", "settings": {...}} or {"path", "success": false, "error"}]}
# `file` and `filePath` are the TGA file's absolute path, `filename` its plain name, and `name` and
# `originalName` the texture's name (the material bundle reads the latter of each pair).
import json
import os
import re

import unreal


def _settings(texture):
    return {
        "srgb": bool(texture.get_editor_property("srgb")),
        "compressionSettings": texture.get_editor_property("compression_settings").name,
        "mipGenSettings": texture.get_editor_property("mip_gen_settings").name,
        "lodGroup": texture.get_editor_property("lod_group").name,
        "flipGreenChannel": bool(texture.get_editor_property("flip_green_channel")),
    }


def _file_name(name, used):
    # A plain file name: characters outside letters, digits, '-' and '_' become '_'.
    base = re.sub(r"[^A-Za-z0-9_\-]", "_", name) or "Texture"
    candidate = base
    index = 1
    while candidate.lower() in used:
        index += 1
        candidate = "%s_%d" % (base, index)
    used.add(candidate.lower())
    return candidate + ".tga"


def _export(path, output_dir, used):
    entry = {"path": path}
    if not isinstance(path, str) or not path.startswith("/Game/") or ".." in path:
        entry.update({"success": False, "error": "Invalid texture path"})
        return entry
    asset = unreal.EditorAssetLibrary.load_asset(path)
    texture = asset if isinstance(asset, unreal.Texture2D) else None
    if texture is None:
        entry.update({"success": False, "error": "Texture not found"})
        return entry
    entry["name"] = texture.get_name()
    file_path = os.path.join(output_dir, _file_name(texture.get_name(), used))
    task = unreal.AssetExportTask()
    task.set_editor_property("object", texture)
    task.set_editor_property("exporter", unreal.TextureExporterTGA())
    task.set_editor_property("filename", file_path)
    task.set_editor_property("automated", True)
    task.set_editor_property("prompt", False)
    task.set_editor_property("replace_identical", True)
    if not unreal.Exporter.run_asset_export_task(task) or not os.path.isfile(file_path):
        errors = list(task.get_editor_property("errors"))
        entry.update({"success": False, "error": errors[-1] if errors else "Export failed"})
        return entry
    full_path = os.path.abspath(file_path)
    entry.update({
        "success": True,
        "file": full_path,
        "filePath": full_path,
        "filename": os.path.basename(full_path),
        "originalName": texture.get_name(),
        "settings": _settings(texture),
    })
    return entry


def _run(payload_path, result_path):
    with open(payload_path, "r", encoding="utf-8") as handle:
        payload = json.load(handle)
    output_dir = payload.get("outputDir") or ""
    os.makedirs(output_dir, exist_ok=True)
    used = set()
    results = []
    for path in payload.get("paths") or []:
        try:
            results.append(_export(path, output_dir, used))
        except Exception as error:  # one texture's failure never ends the run
            results.append({"path": path, "success": False, "error": str(error)})
    with open(result_path, "w", encoding="utf-8") as handle:
        json.dump({"results": results}, handle)


_run(__tk_payload_path, __tk_result_path)
