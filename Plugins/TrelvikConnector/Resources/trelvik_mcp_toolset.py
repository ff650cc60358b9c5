"""The connector's agent tools for the editor's own MCP server.

The connector module imports this file from the plug-in's Resources folder and calls
enable() (at start-up and when the MCP switch is turned on) or disable() (when it is
turned off). Importing it does nothing by itself.

enable() registers the five tools as the toolset "TrelvikToolset" when the MCP server's
Python API is present: a toolset registry reachable either as the editor subsystem
unreal.ToolsetRegistrySubsystem or as the object unreal.ToolsetRegistry, offering
register_toolset(name, tools) and unregister_toolset(name). Each tool is handed over as a
dict with "name", "description", "input_schema" (a JSON schema dict) and "callback" (a
callable taking the arguments dict and returning the result text). When no such registry is
found, enable() writes one warning line and returns. Calling enable() again while the tools
are registered changes nothing.

The tools are carried out by the connector's exported function library
(unreal.TrelvikMcpBridge), whose functions return JSON text.
"""

import json

try:
    import unreal
except ImportError:  # outside the editor: the module can still be imported and inspected
    unreal = None

TOOLSET_NAME = "TrelvikToolset"

_registered_with = None


def _log(text):
    if unreal is not None:
        unreal.log(text)


def _log_warning(text):
    if unreal is not None:
        unreal.log_warning(text)


def _string_argument(arguments, name):
    value = (arguments or {}).get(name)
    if value is None:
        return ""
    if isinstance(value, bool):
        return "true" if value else "false"
    return str(value)


def _bridge_call(function_name, *args):
    bridge = getattr(unreal, "TrelvikMcpBridge", None) if unreal is not None else None
    function = getattr(bridge, function_name, None) if bridge is not None else None
    if function is None:
        return json.dumps({"success": False,
                           "error": "TrelvikMcpBridge.%s is not available" % function_name})
    return function(*args)


def _send_to_trelvik(arguments):
    return _bridge_call("send_blueprint_to_trelvik", _string_argument(arguments, "blueprint_path"))


def _send_material_to_trelvik(arguments):
    bundle = bool((arguments or {}).get("bundle_textures", False))
    return _bridge_call("send_material_to_trelvik", _string_argument(arguments, "material_path"), bundle)


def _compile_blueprint(arguments):
    return _bridge_call("compile_blueprint_and_report", _string_argument(arguments, "blueprint_path"))


def _check_assets_exist(arguments):
    paths = (arguments or {}).get("asset_paths") or []
    texts = []
    for path in paths:
        if isinstance(path, bool):
            texts.append("true" if path else "false")
        elif isinstance(path, (str, int, float)):
            texts.append(str(path))
    return _bridge_call("check_assets_exist", texts)


def _get_trelvik_status(arguments):
    return _bridge_call("get_status_json")


def _string_property(description):
    return {"type": "string", "description": description}


def build_tools():
    """The five tool records, in the order in which agents list them."""
    return [
        {
            "name": "send_to_trelvik",
            "description": (
                "Send a Blueprint's graphs to the Trelvik desktop app for visual editing, review or "
                "annotation. The Blueprint is queued on the connector; the Trelvik app picks it up within a "
                "few seconds if it is running and connected. Returns a JSON result string."),
            "input_schema": {
                "type": "object",
                "properties": {
                    "blueprint_path": _string_property(
                        "Asset path of the Blueprint, e.g. '/Game/Blueprints/BP_MyActor'. Leave empty to send "
                        "the Blueprint whose editor tab is in the foreground."),
                },
            },
            "callback": _send_to_trelvik,
        },
        {
            "name": "send_material_to_trelvik",
            "description": (
                "Send a Material's node graph and settings to the Trelvik desktop app for visual editing or "
                "review. Queued on the connector; the Trelvik app picks it up within a few seconds if it is "
                "running and connected. Returns a JSON result string."),
            "input_schema": {
                "type": "object",
                "properties": {
                    "material_path": _string_property(
                        "Asset path of the Material, e.g. '/Game/Materials/M_MyMaterial'. Leave empty to send "
                        "the Material whose editor tab is in the foreground."),
                    "bundle_textures": {
                        "type": "boolean",
                        "description": (
                            "Also embed referenced texture payloads (heavier; use when the receiving project "
                            "lacks the textures). Default false."),
                    },
                },
            },
            "callback": _send_material_to_trelvik,
        },
        {
            "name": "compile_blueprint",
            "description": (
                "Compile a Blueprint and report the compiler results: status, error/warning counts, and "
                "individual compiler messages. Use this to VERIFY a Blueprint after deploying or editing it - "
                "success means it compiles cleanly in this engine. Returns a JSON string."),
            "input_schema": {
                "type": "object",
                "properties": {
                    "blueprint_path": _string_property(
                        "Asset path of the Blueprint to compile, e.g. '/Game/Blueprints/BP_MyActor'."),
                },
                "required": ["blueprint_path"],
            },
            "callback": _compile_blueprint,
        },
        {
            "name": "check_assets_exist",
            "description": (
                "Check whether assets exist at the given paths (asset registry lookup - fast, nothing is "
                "loaded). Use to verify asset references in a graph before deploying it. Returns a JSON string."),
            "input_schema": {
                "type": "object",
                "properties": {
                    "asset_paths": {
                        "type": "array",
                        "items": {"type": "string"},
                        "description": "Asset object paths ('/Game/Foo.Foo') or bare package paths ('/Game/Foo').",
                    },
                },
                "required": ["asset_paths"],
            },
            "callback": _check_assets_exist,
        },
        {
            "name": "get_trelvik_status",
            "description": (
                "Trelvik connector status: plugin/engine version, project name, port, Python availability, and "
                "whether data is pending pickup. Returns a JSON string."),
            "input_schema": {"type": "object", "properties": {}},
            "callback": _get_trelvik_status,
        },
    ]


def _usable(candidate):
    return (candidate is not None
            and callable(getattr(candidate, "register_toolset", None))
            and callable(getattr(candidate, "unregister_toolset", None)))


def _find_registry():
    """The MCP server's toolset registry, or None when its Python API is absent."""
    if unreal is None:
        return None
    try:
        subsystem_class = getattr(unreal, "ToolsetRegistrySubsystem", None)
        get_subsystem = getattr(unreal, "get_editor_subsystem", None)
        if subsystem_class is not None and callable(get_subsystem):
            subsystem = get_subsystem(subsystem_class)
            if _usable(subsystem):
                return subsystem
        registry = getattr(unreal, "ToolsetRegistry", None)
        if _usable(registry):
            return registry
    except Exception:  # a half-present API counts as absent
        return None
    return None


def enable():
    """Registers the tools with the editor's MCP server; True when they are registered."""
    global _registered_with
    if _registered_with is not None:
        return True
    registry = _find_registry()
    if registry is None:
        _log_warning("TrelvikToolset: the editor's MCP toolset API is not available - tools not registered.")
        return False
    try:
        registry.register_toolset(TOOLSET_NAME, build_tools())
    except Exception as error:
        _log_warning("TrelvikToolset: registration failed: %s" % error)
        return False
    _registered_with = registry
    _log("TrelvikToolset: 5 tools registered with the editor's MCP server.")
    return True


def disable():
    """Removes the tools again; does nothing when they are not registered."""
    global _registered_with
    registry = _registered_with
    if registry is None:
        return
    _registered_with = None
    try:
        registry.unregister_toolset(TOOLSET_NAME)
    except Exception as error:
        _log_warning("TrelvikToolset: removal failed: %s" % error)
        return
    _log("TrelvikToolset: tools removed from the editor's MCP server.")
