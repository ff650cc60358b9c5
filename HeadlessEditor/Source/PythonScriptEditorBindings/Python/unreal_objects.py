"""The engine's objects, types and values, as the editor's ``unreal`` module has them.

This source runs inside the native module ``_unreal_core`` (everything it defines is reachable
as ``unreal.<name>``). It builds on the native ``_ue_*`` functions of the same module:

- reflected classes, structs and enums become Python types on first access
  (``unreal.StaticMeshComponent``, ``unreal.Vector``, ``unreal.ComponentMobility``), built from
  the reflection data with the real module's names: classes and structs without their prefix,
  enums without their E, properties and functions in snake_case, enum entries in upper case;
- objects are wrappers of UObjects (one wrapper per object while it is referenced);
  ``get_editor_property``/``set_editor_property`` reach every editable or Blueprint-visible
  property, Blueprint-visible ones are attributes too; reflected functions are methods
  (static ones static methods), with out parameters returned after the return value;
- structs are values (copied in and out), with keyword or positional construction, equality,
  ``export_text``/``import_text`` and the usual math of vectors and rotators;
- the module functions scripts use: ``load_asset``, ``load_object``, ``load_class``,
  ``find_object``, ``find_asset``, ``new_object``, ``get_default_object``.
"""

import math as _math
import weakref as _weakref


def _ne_from_eq(self, other):
    """``!=`` as the negation of the class's ``__eq__`` (NotImplemented passes through)."""
    result = self.__eq__(other)
    return result if result is NotImplemented else not result


# -------------------------------------------------------------------------------------------------
# Names and texts
# -------------------------------------------------------------------------------------------------

class _StringValue:
    """What names and texts share: a string value, quoted in its repr."""

    __slots__ = ("_value",)

    def __str__(self):
        return self._value

    def __repr__(self):
        return '"' + self._value + '"'

    def to_string(self):
        return self._value


class Name(_StringValue):
    """An engine name: compared without case, like the engine's FName."""

    __slots__ = ()
    _ue_is_name = True

    def __init__(self, value="None"):
        self._value = "None" if value is None else str(value)

    def __eq__(self, other):
        if isinstance(other, (Name, str)):
            return self._value.lower() == str(other).lower()
        return NotImplemented

    __ne__ = _ne_from_eq

    def __hash__(self):
        return hash(self._value.lower())

    def __bool__(self):
        return not self.is_none()

    def is_none(self):
        return self._value == "" or self._value.lower() == "none"

    def is_valid(self):
        return True


class Text(_StringValue):
    """A display text."""

    __slots__ = ()
    _ue_is_text = True

    def __init__(self, value=""):
        self._value = "" if value is None else str(value)

    def __eq__(self, other):
        if isinstance(other, (Text, str)):
            return self._value == str(other)
        return NotImplemented

    __ne__ = _ne_from_eq

    def __hash__(self):
        return hash(self._value)

    def __bool__(self):
        return bool(self._value)

    def is_empty(self):
        return not self._value


# -------------------------------------------------------------------------------------------------
# Containers
# -------------------------------------------------------------------------------------------------

class Array(list):
    """An engine array: a list that remembers its element type when one is given."""

    def __init__(self, type=None, items=()):
        super().__init__(items)
        self.type = type

    @classmethod
    def _ue_make(cls, items):
        result = cls()
        result.extend(items)
        return result

    @classmethod
    def cast(cls, type, obj):
        return cls(type, obj)

    def copy(self):
        return Array(self.type, self)


class Set(set):
    """An engine set."""

    def __init__(self, type=None, items=()):
        super().__init__(items)
        self.type = type

    @classmethod
    def _ue_make(cls, items):
        result = cls()
        result.update(items)
        return result


class Map(dict):
    """An engine map."""

    def __init__(self, key_type=None, value_type=None, items=()):
        super().__init__(items)
        self.key_type = key_type
        self.value_type = value_type

    @classmethod
    def _ue_make(cls, pairs):
        result = cls()
        for key, value in pairs:
            result[key] = value
        return result


# -------------------------------------------------------------------------------------------------
# Notification modes, transactions and slow tasks (the editor's context helpers)
# -------------------------------------------------------------------------------------------------

class PropertyAccessChangeNotifyMode:
    DEFAULT = 0
    NEVER = 1
    ALWAYS = 2


class ScopedEditorTransaction:
    """Groups changes for undo; the headless editor keeps no undo history."""

    def __init__(self, desc=""):
        self.desc = desc

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        return False

    def cancel(self):
        pass


class ScopedSlowTask:
    """Progress of a long operation; nothing is shown in the headless editor."""

    def __init__(self, work=1.0, desc="", enabled=True):
        self.work = work
        self.desc = desc
        self.completed = 0.0

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        return False

    def make_dialog(self, can_cancel=False, allow_in_pie=False):
        pass

    def make_dialog_delayed(self, threshold, can_cancel=False, allow_in_pie=False):
        pass

    def enter_progress_frame(self, work=1.0, desc=""):
        self.completed += work

    def should_cancel(self):
        return False


# -------------------------------------------------------------------------------------------------
# Objects
# -------------------------------------------------------------------------------------------------

def _ref_of(value):
    """The native reference of an object wrapper (None stays None)."""
    if value is None:
        return None
    ref = getattr(value, "_ue_ref", None)
    if ref is None:
        raise TypeError(f"expected an unreal.Object, got {type(value).__name__}")
    return ref


def _class_ref_of(value, argument="type"):
    """The native reference of a class given as a wrapper type or as an unreal.Class object."""
    if value is None:
        return None
    if isinstance(value, type) and getattr(value, "_ue_type", None) is not None:
        return value._ue_type
    if isinstance(value, Object) and _ue_is_a(value._ue_ref, _CLASS_CLASS_REF):
        return value._ue_ref
    raise TypeError(f"{argument} must be an unreal class, got {value!r}")


class Object:
    """An engine object (wraps a UObject)."""

    __slots__ = ("_ue_ref", "__weakref__")
    _ue_type = None
    _ue_signature = None

    def __new__(cls, outer=None, name="None"):
        return _ue_new_object(cls._ue_type, _ref_of(outer), str(name))

    def __init__(self, outer=None, name="None"):
        pass

    # Identity --------------------------------------------------------------------------------------
    def __eq__(self, other):
        if isinstance(other, Object):
            return self._ue_ref == other._ue_ref
        return NotImplemented

    __ne__ = _ne_from_eq

    def __hash__(self):
        return hash(self._ue_ref)

    def __repr__(self):
        if not self._ue_ref.valid():
            return "<Object (invalid)>"
        return "<Object '{}' (0x{:016X}) Class '{}'>".format(
            _ue_object(self._ue_ref, "path_name"), _ue_object(self._ue_ref, "address"),
            _ue_object(_ue_object(self._ue_ref, "class"), "name"))

    # Reflection of the type ------------------------------------------------------------------------
    @classmethod
    def static_class(cls):
        return _ue_wrap_object(cls._ue_type)

    @classmethod
    def cast(cls, obj):
        if obj is None:
            return None
        if isinstance(obj, cls):
            return obj
        raise TypeError(f"cannot cast {obj!r} to {cls.__name__}")

    # Naming and ownership --------------------------------------------------------------------------
    def get_name(self):
        return _ue_object(self._ue_ref, "name")

    def get_fname(self):
        return Name(_ue_object(self._ue_ref, "name"))

    def get_path_name(self):
        return _ue_object(self._ue_ref, "path_name")

    def get_full_name(self):
        return _ue_object(self._ue_ref, "full_name")

    def get_class(self):
        return _ue_wrap_object(_ue_object(self._ue_ref, "class"))

    def get_outer(self):
        outer = _ue_object(self._ue_ref, "outer")
        return None if outer is None else _ue_wrap_object(outer)

    def get_outermost(self):
        return _ue_wrap_object(_ue_object(self._ue_ref, "outermost"))

    def get_package(self):
        return self.get_outermost()

    def get_typed_outer(self, outer_type):
        outer = self.get_outer()
        while outer is not None and not isinstance(outer, outer_type):
            outer = outer.get_outer()
        return outer

    def get_world(self):
        return None

    def is_package_external(self):
        return False

    def modify(self, always_mark_dirty=True):
        return _ue_modify(self._ue_ref, bool(always_mark_dirty))

    def rename(self, name=None, outer=None):
        return _ue_rename(self._ue_ref, None if name is None else str(name), _ref_of(outer))

    # Properties and functions ----------------------------------------------------------------------
    def get_editor_property(self, name):
        return _ue_get(self._ue_ref, str(name))

    def set_editor_property(self, name, value, notify_mode=PropertyAccessChangeNotifyMode.DEFAULT):
        _ue_set(self._ue_ref, str(name), value, notify_mode != PropertyAccessChangeNotifyMode.NEVER, False)

    def set_editor_properties(self, property_info):
        for name, value in dict(property_info).items():
            self.set_editor_property(name, value)

    def call_method(self, name, args=(), kwargs=None):
        method = getattr(self, name)
        return method(*args, **(kwargs or {}))


class _ClassMethods:
    """What unreal.Class adds to objects."""

    __slots__ = ()

    def get_default_object(self):
        return _ue_default_object(self._ue_ref)


class _ScriptStructMethods:
    __slots__ = ()


_object_cache = _weakref.WeakValueDictionary()


def _ue_wrap_object(ref):
    """The wrapper of an object (native code calls this for every object it hands out)."""
    if ref is None:
        return None
    wrapper = _object_cache.get(ref)
    if wrapper is not None:
        return wrapper
    cls = _type_for_ref(_ue_object(ref, "class"))
    wrapper = object.__new__(cls)
    object.__setattr__(wrapper, "_ue_ref", ref)
    _object_cache[ref] = wrapper
    return wrapper


# -------------------------------------------------------------------------------------------------
# Structs
# -------------------------------------------------------------------------------------------------

class StructBase:
    """A struct value (copied in and out of objects)."""

    __slots__ = ("_ue_value",)
    _ue_type = None
    _ue_signature = None
    _ue_fields = ()
    _ue_ctor_order = None

    def __init__(self, *args, **kwargs):
        object.__setattr__(self, "_ue_value", _ue_struct_new(type(self)._ue_type))
        order = type(self)._ue_ctor_order or type(self)._ue_fields
        if len(args) > len(order):
            raise TypeError(f"{type(self).__name__}() takes at most {len(order)} positional arguments")
        for field, value in zip(order, args):
            _ue_set(self._ue_value, field, value, False, False)
        for field, value in kwargs.items():
            _ue_set(self._ue_value, field, value, False, False)

    @classmethod
    def _ue_from_value(cls, value):
        result = object.__new__(cls)
        object.__setattr__(result, "_ue_value", value)
        return result

    @classmethod
    def static_struct(cls):
        return _ue_wrap_object(cls._ue_type)

    def __getattr__(self, name):
        if name.startswith("_"):
            raise AttributeError(name)
        return _ue_get(self._ue_value, name)

    def __setattr__(self, name, value):
        if name.startswith("_"):
            raise AttributeError(f"cannot set '{name}' on {type(self).__name__}")
        _ue_set(self._ue_value, name, value, False, False)

    def get_editor_property(self, name):
        return _ue_get(self._ue_value, str(name))

    def set_editor_property(self, name, value, notify_mode=PropertyAccessChangeNotifyMode.DEFAULT):
        _ue_set(self._ue_value, str(name), value, False, False)

    def set_editor_properties(self, property_info):
        for name, value in dict(property_info).items():
            self.set_editor_property(name, value)

    def copy(self):
        return type(self)._ue_from_value(_ue_struct_copy(self._ue_value))

    def __copy__(self):
        return self.copy()

    def __deepcopy__(self, memo):
        return self.copy()

    def export_text(self):
        return _ue_struct_export(self._ue_value)

    def import_text(self, content):
        return _ue_struct_import(self._ue_value, str(content))

    def to_tuple(self):
        return tuple(_ue_get(self._ue_value, field) for field in type(self)._ue_fields)

    def __eq__(self, other):
        if isinstance(other, StructBase):
            return _ue_struct_equal(self._ue_value, other._ue_value)
        return NotImplemented

    __ne__ = _ne_from_eq

    def __hash__(self):
        return hash(self.export_text())

    def __repr__(self):
        parts = []
        for field in type(self)._ue_fields:
            value = _ue_get(self._ue_value, field)
            parts.append(f"{field}: {value:f}" if isinstance(value, float) else f"{field}: {value!r}")
        return "<Struct '{}' {{{}}}>".format(type(self).__name__, ", ".join(parts))


def _ue_wrap_struct(value):
    """The Python value of a struct (native code calls this for every struct it hands out)."""
    return _type_for_ref(_ue_struct_type(value))._ue_from_value(value)


class _VectorMethods:
    __slots__ = ()

    def _binary(self, other, op):
        if isinstance(other, type(self)):
            return type(self)(*(op(a, b) for a, b in zip(self.to_tuple(), other.to_tuple())))
        if isinstance(other, (int, float)) and not isinstance(other, bool):
            return type(self)(*(op(a, other) for a in self.to_tuple()))
        return NotImplemented

    def __add__(self, other):
        return self._binary(other, lambda a, b: a + b)

    def __sub__(self, other):
        return self._binary(other, lambda a, b: a - b)

    def __mul__(self, other):
        return self._binary(other, lambda a, b: a * b)

    __rmul__ = __mul__

    def __truediv__(self, other):
        return self._binary(other, lambda a, b: a / b)

    def __neg__(self):
        return type(self)(*(-a for a in self.to_tuple()))

    def length(self):
        return _math.sqrt(sum(a * a for a in self.to_tuple()))

    size = length

    def dot(self, other):
        return sum(a * b for a, b in zip(self.to_tuple(), other.to_tuple()))

    def normal(self, tolerance=1e-8):
        size = self.length()
        if size <= tolerance:
            return type(self)()
        return self / size

    def is_zero(self):
        return all(a == 0 for a in self.to_tuple())

    def is_nearly_zero(self, tolerance=1e-4):
        return all(abs(a) <= tolerance for a in self.to_tuple())

    def is_near_equal(self, other, tolerance=1e-4):
        return all(abs(a - b) <= tolerance for a, b in zip(self.to_tuple(), other.to_tuple()))


class _RotatorMethods:
    __slots__ = ()
    # The editor's positional order for rotators is roll, pitch, yaw.
    _ue_ctor_order = ("roll", "pitch", "yaw")

    def is_near_equal(self, other, tolerance=1e-4):
        return all(abs(a - b) <= tolerance for a, b in zip(self.to_tuple(), other.to_tuple()))

    def quaternion(self):
        return _quat_from_rotator(self.pitch, self.yaw, self.roll)


class _ColorMethods:
    __slots__ = ()
    _ue_ctor_order = ("r", "g", "b", "a")


class _QuatMethods:
    __slots__ = ()

    def rotator(self):
        x, y, z, w = self.x, self.y, self.z, self.w
        singularity = z * x - w * y
        yaw = _math.degrees(_math.atan2(2.0 * (w * z + x * y), 1.0 - 2.0 * (y * y + z * z)))
        if singularity < -0.4999995:
            pitch, roll = -90.0, -yaw - 2.0 * _math.degrees(_math.atan2(x, w))
        elif singularity > 0.4999995:
            pitch, roll = 90.0, yaw - 2.0 * _math.degrees(_math.atan2(x, w))
        else:
            pitch = _math.degrees(_math.asin(2.0 * singularity))
            roll = _math.degrees(_math.atan2(-2.0 * (w * x + y * z), 1.0 - 2.0 * (x * x + y * y)))
        return globals()["__getattr__"]("Rotator")(roll=roll, pitch=pitch, yaw=yaw)


def _quat_from_rotator(pitch, yaw, roll):
    sp, cp = _math.sin(_math.radians(pitch) / 2.0), _math.cos(_math.radians(pitch) / 2.0)
    sy, cy = _math.sin(_math.radians(yaw) / 2.0), _math.cos(_math.radians(yaw) / 2.0)
    sr, cr = _math.sin(_math.radians(roll) / 2.0), _math.cos(_math.radians(roll) / 2.0)
    quat_type = globals()["__getattr__"]("Quat")
    return quat_type(x=cr * sp * sy - sr * cp * cy, y=-cr * sp * cy - sr * cp * sy,
                     z=cr * cp * sy - sr * sp * cy, w=cr * cp * cy + sr * sp * sy)


class _TransformMethods:
    __slots__ = ()

    def __init__(self, location=None, rotation=None, scale=None, **fields):
        StructBase.__init__(self, **fields)
        lookup = globals()["__getattr__"]
        if location is not None:
            self.translation = location if isinstance(location, StructBase) else lookup("Vector")(*location)
        if rotation is not None:
            if isinstance(rotation, StructBase) and type(rotation).__name__ == "Quat":
                self.rotation = rotation
            else:
                rotator = rotation if isinstance(rotation, StructBase) else lookup("Rotator")(*rotation)
                self.rotation = rotator.quaternion()
        if "scale3d" not in fields:
            self.scale3d = lookup("Vector")(1.0, 1.0, 1.0) if scale is None else (
                scale if isinstance(scale, StructBase) else lookup("Vector")(*scale))

    @property
    def location(self):
        return self.translation

    def rotator(self):
        return self.rotation.rotator()


_STRUCT_METHODS = {
    "Vector": (_VectorMethods,),
    "Vector2D": (_VectorMethods,),
    "Vector4": (_VectorMethods,),
    "IntPoint": (_VectorMethods,),
    "IntVector": (_VectorMethods,),
    "Rotator": (_RotatorMethods,),
    "LinearColor": (_ColorMethods,),
    "Color": (_ColorMethods,),
    "Quat": (_QuatMethods,),
    "Transform": (_TransformMethods,),
}


# -------------------------------------------------------------------------------------------------
# Enums
# -------------------------------------------------------------------------------------------------

class _EnumType(type):
    def __iter__(cls):
        return iter(cls._ue_entries)

    def __len__(cls):
        return len(cls._ue_entries)

    def __getitem__(cls, name):
        for entry in cls._ue_entries:
            if entry.name == name:
                return entry
        raise KeyError(name)


class EnumBase(metaclass=_EnumType):
    """A value of an engine enumeration."""

    __slots__ = ("_ue_enum_value", "_ue_name")
    _ue_type = None
    _ue_signature = None
    _ue_entries = ()

    @property
    def name(self):
        return self._ue_name

    @property
    def value(self):
        return self._ue_enum_value

    def __int__(self):
        return self._ue_enum_value

    __index__ = __int__

    def __eq__(self, other):
        if isinstance(other, EnumBase):
            return type(self) is type(other) and self._ue_enum_value == other._ue_enum_value
        if isinstance(other, int) and not isinstance(other, bool):
            return self._ue_enum_value == other
        return NotImplemented

    __ne__ = _ne_from_eq

    def __hash__(self):
        return hash((type(self).__name__, self._ue_enum_value))

    def __repr__(self):
        return f"<{type(self).__name__}.{self._ue_name}: {self._ue_enum_value}>"

    @classmethod
    def static_enum(cls):
        return _ue_wrap_object(cls._ue_type)

    @classmethod
    def cast(cls, value):
        if isinstance(value, cls):
            return value
        for entry in cls._ue_entries:
            if entry._ue_enum_value == int(value):
                return entry
        raise ValueError(f"{value!r} is not a value of {cls.__name__}")


def _ue_wrap_enum(enum_ref, value):
    """The Python value of an enum value (native code calls this)."""
    enum_type = _type_for_ref(enum_ref)
    for entry in enum_type._ue_entries:
        if entry._ue_enum_value == value:
            return entry
    extra = object.__new__(enum_type)
    object.__setattr__(extra, "_ue_enum_value", value)
    object.__setattr__(extra, "_ue_name", str(value))
    return extra


# -------------------------------------------------------------------------------------------------
# Building the wrapper types from reflection
# -------------------------------------------------------------------------------------------------

_type_cache = {}
_CLASS_CLASS_REF = None
_ENGINE_SUBSYSTEM_REF = None

_CLASS_METHODS = {
    "Class": (_ClassMethods,),
    "ScriptStruct": (_ScriptStructMethods,),
}


def _property_docs(ref):
    """'- ``name`` (type): [Read-Write] doc' lines of every exposed property, supers included."""
    lines = {}
    while ref is not None:
        info = _type_info(ref)
        for prop in info["properties"]:
            if prop["name"] not in lines:
                access = "Read-Write" if prop["writable"] else "Read-Only"
                lines[prop["name"]] = "- ``{}`` ({}): [{}] {}".format(
                    prop["name"], prop["type"], access, prop["doc"]).rstrip()
        ref = info.get("super")
    return [lines[name] for name in sorted(lines)]


_info_cache = {}


def _type_info(ref):
    info = _info_cache.get(ref)
    if info is None:
        info = _ue_type_info(ref)
        if info.get("native", True):
            _info_cache[ref] = info  # classes made at run time are read afresh (they are recompiled)
    return info


def _signature(info):
    return (tuple(prop["name"] for prop in info.get("properties", ())),
            tuple(function["name"] for function in info.get("functions", ())))


def _make_attribute(prop):
    name = prop["name"]

    def getter(self):
        return _ue_get(self._ue_ref, name)

    if prop["attribute_writable"]:
        def setter(self, value):
            _ue_set(self._ue_ref, name, value, True, True)
    else:
        def setter(self, value):
            raise AttributeError(f"property '{name}' is read-only")
    return property(getter, setter, None, prop["doc"])


def _make_method(function):
    ref = function["function"]
    inputs = [p for p in function["params"] if not p["return"] and not p["out"]]
    signature = ", ".join(p["name"] if p["default"] is None else f"{p['name']}={p['default']}" for p in inputs)
    outputs = [p["type"] for p in function["params"] if p["return"]] + [p["type"] for p in function["params"] if p["out"]]
    doc = "{}({}) -> {}\n{}".format(function["name"], signature, ", ".join(outputs) or "None", function["doc"]).rstrip()
    if function["static"]:
        def method(*args, **kwargs):
            return _ue_call(None, ref, args, kwargs)
        method.__doc__ = doc
        method.__name__ = function["name"]
        return staticmethod(method)

    def method(self, *args, **kwargs):
        return _ue_call(self._ue_ref, ref, args, kwargs)
    method.__doc__ = doc
    method.__name__ = function["name"]
    return method


def _register_engine_subsystem(ref, name):
    getters = globals().get("_subsystem_getters")
    if isinstance(getters, dict) and _ENGINE_SUBSYSTEM_REF is not None and _ue_is_child_of(ref, _ENGINE_SUBSYSTEM_REF):
        getters.setdefault("engine", {}).setdefault(name, lambda r=ref: _ue_engine_subsystem(r))


def _type_for_ref(ref):
    """The Python type of a reflected class, struct or enum (built on first use)."""
    cached = _type_cache.get(ref)
    if cached is not None and (cached._ue_signature is None or cached._ue_signature == _signature(_type_info(ref))):
        return cached
    info = _type_info(ref)
    kind = info["kind"]
    name = info["name"]
    # Types of run-time classes remember their members, to be built again when those change.
    signature = None if info.get("native", True) else _signature(info)
    namespace = {"__slots__": (), "_ue_type": ref, "__module__": "unreal", "_ue_signature": signature}

    if kind == "enum":
        namespace["__doc__"] = info.get("doc", "")
        enum_type = _EnumType(name, (EnumBase,), namespace)
        entries = []
        for entry_name, entry_value, _native in info["entries"]:
            entry = object.__new__(enum_type)
            object.__setattr__(entry, "_ue_enum_value", entry_value)
            object.__setattr__(entry, "_ue_name", entry_name)
            type.__setattr__(enum_type, entry_name, entry)
            entries.append(entry)
        type.__setattr__(enum_type, "_ue_entries", tuple(entries))
        _type_cache[ref] = enum_type
        return enum_type

    doc = info.get("doc", "")
    property_docs = _property_docs(ref)
    if property_docs:
        doc = (doc + "\n\n" if doc else "") + "**Editor Properties:** (see get_editor_property/set_editor_property)\n\n" + "\n".join(property_docs)
    namespace["__doc__"] = doc

    if kind == "struct":
        base = StructBase if info["super"] is None else _type_for_ref(info["super"])
        fields = list(getattr(base, "_ue_fields", ()))
        fields += [prop["name"] for prop in info["properties"]]
        namespace["_ue_fields"] = tuple(fields)
        bases = _STRUCT_METHODS.get(info["native_name"], ()) + (base,)
        struct_type = type(name, bases, namespace)
        _type_cache[ref] = struct_type
        return struct_type

    base = Object if info["super"] is None else _type_for_ref(info["super"])
    for prop in info["properties"]:
        if prop["visible"]:
            namespace[prop["name"]] = _make_attribute(prop)
    for function in info["functions"]:
        namespace[function["name"]] = _make_method(function)
    bases = _CLASS_METHODS.get(info["native_name"], ()) + (base,)
    class_type = type(name, bases, namespace)
    _type_cache[ref] = class_type
    _register_engine_subsystem(ref, name)
    return class_type


def __getattr__(name):
    """unreal.<Type>: the wrapper type of a reflected class, struct or enum of that name."""
    if name.startswith("__"):
        raise AttributeError(name)
    ref = _ue_find_type(name)
    if ref is None:
        raise AttributeError(f"module 'unreal' has no attribute '{name}'")
    return _type_for_ref(ref)


def _bootstrap():
    global _CLASS_CLASS_REF, _ENGINE_SUBSYSTEM_REF
    object_ref = _ue_find_type("Object")
    Object._ue_type = object_ref
    _type_cache[object_ref] = Object
    _CLASS_CLASS_REF = _ue_find_type("Class")
    _ENGINE_SUBSYSTEM_REF = _ue_find_type("EngineSubsystem")
    getters = globals().setdefault("_subsystem_getters", {})
    getters.setdefault("editor", {})
    getters.setdefault("engine", {})
    for ref in _ue_engine_subsystem_classes():
        _register_engine_subsystem(ref, _ue_object(ref, "name"))


_bootstrap()

for _public_type in (Name, Text, Array, Set, Map, Object, StructBase, EnumBase, PropertyAccessChangeNotifyMode,
                     ScopedEditorTransaction, ScopedSlowTask):
    _public_type.__module__ = "unreal"


# -------------------------------------------------------------------------------------------------
# Module functions
# -------------------------------------------------------------------------------------------------

def _checked(result, expected_type):
    if result is not None and expected_type is not None and not isinstance(result, expected_type):
        return None
    return result


def _asset_object_path(name):
    """"/Game/Folder/Asset" -> "/Game/Folder/Asset.Asset"; object paths stay as they are."""
    name = str(name)
    leaf = name.rsplit("/", 1)[-1]
    if name.startswith("/") and leaf and "." not in leaf and ":" not in leaf:
        return name + "." + leaf
    return name


def load_asset(name, type=Object, follow_redirectors=True):
    """Loads the asset at an object path ("/Game/Folder/Asset.Asset") or package path."""
    return _checked(_ue_load_object(None, None, _asset_object_path(name)), type)


def find_asset(name, type=Object, follow_redirectors=True):
    """The asset at that path when it is loaded already."""
    return _checked(_ue_find_object(None, _asset_object_path(name), None, False), type)


def load_object(outer, name, type=Object):
    return _checked(_ue_load_object(None, _ref_of(outer), str(name)), type)


def find_object(outer, name, type=Object, exact_class=False):
    class_ref = None if type is Object else _class_ref_of(type)
    return _checked(_ue_find_object(_ref_of(outer), str(name), class_ref, bool(exact_class)), type)


def load_class(outer, name, type=Object):
    """Loads a class by path; type is the class it must derive from."""
    base_ref = None if type is Object else _class_ref_of(type)
    return _ue_load_class(base_ref, _ref_of(outer), str(name))


def new_object(type, outer=None, name="None", base_type=Object):
    class_ref = _class_ref_of(type)
    if base_type is not Object and not _ue_is_child_of(class_ref, _class_ref_of(base_type)):
        raise TypeError(f"{type!r} does not derive from {base_type.__name__}")
    return _ue_new_object(class_ref, _ref_of(outer), str(name))


def get_default_object(cls):
    """The class default object of a class (a wrapper type or an unreal.Class)."""
    return _ue_default_object(_class_ref_of(cls, "cls"))
