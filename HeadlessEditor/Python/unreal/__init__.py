"""The editor's Python API, as far as the headless editor provides it.

Native parts live in the embedded module ``_unreal_core``; everything it defines (including
what other engine modules register into it, also later) is reachable here under the same
name, so scripts written for the editor's ``unreal`` module run unchanged. Names are looked
up in the native module on access rather than copied, so a binding that is removed is gone
from here too.
"""

import _unreal_core

from _unreal_core import log, log_warning, log_error  # noqa: F401


_SUBSYSTEM_BASES = {"editor": "EditorSubsystem", "engine": "EngineSubsystem"}


def _core_type(name):
    """The wrapper type unreal.<name>, or None when the headless editor has no such type."""
    try:
        return getattr(_unreal_core, name)
    except AttributeError:
        return None


def _subsystem_name(kind, subsystem_class, caller):
    """The class name of a subsystem class given as an unreal type (unreal.SubobjectDataSubsystem)
    or an unreal.Class object, as the editor takes it; anything else (a name, a Python class) is a
    TypeError, and so is a class of the other kind of subsystem."""
    is_type = isinstance(subsystem_class, type) and getattr(subsystem_class, "_ue_type", None) is not None
    class_type = _core_type("Class") if not is_type else None
    is_class_object = class_type is not None and isinstance(subsystem_class, class_type)
    subsystem_type = _core_type("Subsystem")
    if not (is_type or is_class_object) or subsystem_type is None:
        raise TypeError(
            f"{caller}() expects a subsystem class, got {type(subsystem_class).__name__}")

    def derives_from(base):
        if is_type:
            return issubclass(subsystem_class, base)
        return _unreal_core._ue_is_child_of(subsystem_class._ue_ref, base._ue_type)

    name = subsystem_class.__name__ if is_type else subsystem_class.get_name()
    if not derives_from(subsystem_type):
        raise TypeError(f"{caller}() expects a subsystem class, got {name}")
    base = _core_type(_SUBSYSTEM_BASES[kind])
    if base is None or not derives_from(base):
        raise TypeError(f"{caller}() expects an {kind} subsystem class, got {name}")
    return name


def _get_subsystem(kind, subsystem_class, caller):
    name = _subsystem_name(kind, subsystem_class, caller)
    getter = _unreal_core._subsystem_getters.get(kind, {}).get(name)
    if getter is None:
        raise LookupError(
            f"{caller}(): the {kind} subsystem '{name}' is not available in the headless editor")
    return getter()


def get_editor_subsystem(subsystem_class):
    """Returns the editor subsystem of the given class (an unreal type or unreal.Class)."""
    return _get_subsystem("editor", subsystem_class, "get_editor_subsystem")


def get_engine_subsystem(subsystem_class):
    """Returns the engine subsystem of the given class (an unreal type or unreal.Class)."""
    return _get_subsystem("engine", subsystem_class, "get_engine_subsystem")


def __getattr__(name):
    if not name.startswith("_") and hasattr(_unreal_core, name):
        return getattr(_unreal_core, name)
    raise AttributeError(
        f"module 'unreal' has no attribute '{name}' (not provided by the headless editor)")


def __dir__():
    return sorted(set(globals()) | {n for n in dir(_unreal_core) if not n.startswith("_")})
