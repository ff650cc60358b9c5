"""The editor's Python API, as far as the headless editor provides it.

Native parts live in the embedded module ``_unreal_core``; everything it defines (including
what other engine modules register into it, also later) is reachable here under the same
name, so scripts written for the editor's ``unreal`` module run unchanged. Names are looked
up in the native module on access rather than copied, so a binding that is removed is gone
from here too.
"""

import _unreal_core

from _unreal_core import log, log_warning, log_error  # noqa: F401


def _subsystem_name(subsystem_class, caller):
    if isinstance(subsystem_class, str):
        return subsystem_class
    if isinstance(subsystem_class, type):
        return subsystem_class.__name__
    raise TypeError(
        f"{caller}() expects a subsystem class, got {type(subsystem_class).__name__}")


def _get_subsystem(kind, subsystem_class, caller):
    name = _subsystem_name(subsystem_class, caller)
    getter = _unreal_core._subsystem_getters.get(kind, {}).get(name)
    if getter is None:
        raise LookupError(
            f"{caller}(): the {kind} subsystem '{name}' is not available in the headless editor")
    return getter()


def get_editor_subsystem(subsystem_class):
    """Returns the editor subsystem of the given class (or class name)."""
    return _get_subsystem("editor", subsystem_class, "get_editor_subsystem")


def get_engine_subsystem(subsystem_class):
    """Returns the engine subsystem of the given class (or class name)."""
    return _get_subsystem("engine", subsystem_class, "get_engine_subsystem")


def __getattr__(name):
    if not name.startswith("_") and hasattr(_unreal_core, name):
        return getattr(_unreal_core, name)
    raise AttributeError(
        f"module 'unreal' has no attribute '{name}' (not provided by the headless editor)")


def __dir__():
    return sorted(set(globals()) | {n for n in dir(_unreal_core) if not n.startswith("_")})
