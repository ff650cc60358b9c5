"""The connector's agent tools for the editor's own MCP server.

The connector module imports this file from the plug-in's Resources folder and calls
enable() (at start-up and when the MCP switch is turned on) or disable() (when it is
turned off). Importing it does nothing by itself.

The editor's MCP server serves the tools of the toolsets in its toolset registry. A toolset
is a class (a ToolsetDefinition subclass whose static AICallable functions are the tools);
Python can ask the registry (unreal.ToolsetRegistry: is_available, is_toolset_registered,
execute_tool, the JSON schemas) but cannot register one. So the toolset "TrelvikToolset" is
a class of the connector (module TrelvikConnectorToolset), whose five tools call the
connector's bridge functions, and the connector's function library
unreal.TrelvikMcpToolsetLibrary registers and removes it.

enable() registers the toolset when the registry is there and returns True when it is
registered; calling it again while it is registered changes nothing. Without the registry
(the editor's MCP plug-ins are not enabled) it writes one warning line and returns False:
the connector's own fallback MCP endpoint is then the way agents reach the tools.
disable() removes the toolset; it does nothing when the toolset is not registered.
"""

try:
    import unreal
except ImportError:  # outside the editor: the module can still be imported and inspected
    unreal = None

TOOLSET_NAME = "TrelvikToolset"


def _log(text):
    if unreal is not None:
        unreal.log(text)


def _log_warning(text):
    if unreal is not None:
        unreal.log_warning(text)


def _registry():
    """The editor's toolset registry library, or None when its plug-in is not loaded."""
    registry = getattr(unreal, "ToolsetRegistry", None) if unreal is not None else None
    if registry is None:
        return None
    try:
        return registry if registry.is_available() else None
    except Exception:  # a half-present API counts as absent
        return None


def is_registered():
    """True when the editor's MCP server offers the connector's tools."""
    registry = _registry()
    return registry is not None and registry.is_toolset_registered(TOOLSET_NAME)


def enable():
    """Registers the tools with the editor's MCP server; True when they are registered."""
    registry = _registry()
    if registry is None:
        _log_warning("TrelvikToolset: the editor's toolset registry is not available - tools not registered.")
        return False
    if registry.is_toolset_registered(TOOLSET_NAME):
        return True
    library = getattr(unreal, "TrelvikMcpToolsetLibrary", None)
    if library is None or not library.register_engine_toolset() or not registry.is_toolset_registered(TOOLSET_NAME):
        _log_warning("TrelvikToolset: registration with the editor's toolset registry failed - tools not registered.")
        return False
    _log("TrelvikToolset: 5 tools registered with the editor's MCP server.")
    return True


def disable():
    """Removes the tools again; does nothing when they are not registered."""
    if not is_registered():
        return
    library = getattr(unreal, "TrelvikMcpToolsetLibrary", None)
    if library is not None and library.unregister_engine_toolset():
        _log("TrelvikToolset: tools removed from the editor's MCP server.")
