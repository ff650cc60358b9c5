"""Blueprint deploy job.

Run by the connector through the editor's Python plug-in with two globals set:
``__tk_payload_path`` (the deploy request, JSON) and ``__tk_result_path`` (where this script
writes its result, JSON). It creates the Blueprint or updates the one already at the path, then
adds its variables, components, component properties and function graphs and compiles it.
The connector pastes the graphs' node text afterwards and compiles again.

Payload (the request body): ``name`` (required), ``path`` (folder, default "/Game/Generated"),
``parentClass`` (class path or short class name, default Actor), ``variables``, ``components``,
``functions``, ``graphs`` (read by the connector, not here). See the README's API section.

Result: ``success``, ``error`` (on failure), ``blueprintPath`` (object path) and one report per
step: ``create``, ``variables``, ``components``, ``componentProperties``, ``functions``,
``compile``. Each report has ``status`` ("ok", "partial", "error" or "skipped") and lists what it
did and what failed. The package is left dirty, not saved: saving is the user's decision.
"""

import json
import traceback

import unreal


def _tk_deploy_run(payload_path, result_path):
    DEFAULT_FOLDER = "/Game/Generated"
    SKIPPED = "no scripting API for this in the editor"

    bel = getattr(unreal, "BlueprintEditorLibrary", None)

    # -- small helpers ------------------------------------------------------------------------
    def text(value):
        return "" if value is None else str(value)

    def status_of(done, failed):
        if failed and not done:
            return "error"
        return "partial" if failed else "ok"

    def find_type(name):
        try:
            return getattr(unreal, name)
        except AttributeError:
            return None

    def load_object(path):
        try:
            return unreal.load_object(None, path)
        except Exception:
            return None

    def resolve_class(spec, base=None):
        """A class from a class path ("/Script/Engine.Actor", "/Game/BP.BP_C"), a Blueprint path
        or a short name ("Actor", "StaticMeshComponent", "StaticMesh"); None when nothing fits.
        With a base type (unreal.ActorComponent) only classes of that kind count, so the short
        name "StaticMesh" gives StaticMeshComponent rather than the mesh asset class."""
        spec = text(spec).strip()
        if not spec:
            return None
        if spec.startswith("/"):
            found = load_object(spec)
            if found is None and "." not in spec.rsplit("/", 1)[-1]:
                leaf = spec.rsplit("/", 1)[-1]
                found = load_object(spec + "." + leaf + "_C") or load_object(spec + "." + leaf)
            if isinstance(found, unreal.Blueprint):
                found = bel.generated_class(found)
            return found if isinstance(found, unreal.Class) else None
        for candidate in (spec, spec + "Component"):
            python_type = find_type(candidate)
            if isinstance(python_type, type) and issubclass(python_type, base or unreal.Object):
                return python_type.static_class()
        return None

    def class_name(cls):
        return cls.get_name() if cls is not None else ""

    # -- values -------------------------------------------------------------------------------
    def struct_field_names(struct_value):
        names = []
        for cls in type(struct_value).__mro__:
            for line in (getattr(cls, "__doc__", None) or "").splitlines():
                line = line.strip()
                if line.startswith("- ``") and "``" in line[4:]:
                    field = line[4:line.index("``", 4)]
                    if field not in names:
                        names.append(field)
        return names

    def coerce(value, current, owner_label):
        """The Python value for a property, from a JSON value, guided by the property's current value."""
        if isinstance(current, bool):
            if isinstance(value, str):
                return value.strip().lower() in ("true", "1", "yes")
            return bool(value)
        if isinstance(current, int) and not isinstance(current, bool) and not isinstance(current, unreal.EnumBase):
            return int(float(value)) if isinstance(value, str) else int(value)
        if isinstance(current, float):
            return float(value)
        if isinstance(current, unreal.EnumBase):
            enum_type = type(current)
            if isinstance(value, str):
                wanted = value.strip()
                for entry in enum_type:
                    if entry.name.lower() == wanted.lower() or entry.name.replace("_", "").lower() == wanted.replace("_", "").lower():
                        return entry
                raise ValueError("'%s' is not a value of %s" % (wanted, enum_type.__name__))
            return enum_type.cast(int(value))
        if isinstance(current, unreal.Name):
            return unreal.Name(text(value))
        if isinstance(current, unreal.Text):
            return unreal.Text(text(value))
        if isinstance(current, str):
            return text(value)
        if isinstance(current, unreal.StructBase):
            result = current.copy()
            if isinstance(value, str):
                if not result.import_text(value):
                    raise ValueError("'%s' is not a %s" % (value, type(current).__name__))
                return result
            if isinstance(value, (list, tuple)):
                fields = [f for f in ("x", "y", "z", "w") if f in struct_field_names(result)]
                if type(current).__name__ == "Rotator":
                    fields = ["pitch", "yaw", "roll"]
                elif type(current).__name__ in ("LinearColor", "Color"):
                    fields = ["r", "g", "b", "a"]
                value = dict(zip(fields, value))
            if isinstance(value, dict):
                for field, field_value in value.items():
                    result.set_editor_property(field, coerce(field_value, result.get_editor_property(field), owner_label))
                return result
            raise ValueError("cannot make a %s of %r" % (type(current).__name__, value))
        if isinstance(current, (list, tuple)) or (current is not None and type(current).__name__ == "Array"):
            if not isinstance(value, (list, tuple)):
                raise ValueError("expected a list")
            template = current[0] if len(current) else None
            return [coerce(item, template, owner_label) if template is not None else plain(item) for item in value]
        # Objects and classes (current is an Object or None): a path names the object.
        if value is None:
            return None
        if isinstance(value, str):
            found = load_object(value)
            if found is None:
                raise ValueError("no object at '%s'" % value)
            return found
        return plain(value)

    def plain(value):
        """A JSON value with no property to guide it: paths become objects, the rest stays."""
        if isinstance(value, str) and value.startswith("/") and "." in value:
            found = load_object(value)
            return found if found is not None else value
        return value

    class NoCaseDict(dict):
        """A JSON object of the request whose field names match without case, as the connector
        itself reads the same request ("NAME" is the name there too)."""

        def _key(self, key):
            if isinstance(key, str) and not dict.__contains__(self, key):
                lowered = key.lower()
                for existing in self:
                    if isinstance(existing, str) and existing.lower() == lowered:
                        return existing
            return key

        def __getitem__(self, key):
            return dict.__getitem__(self, self._key(key))

        def __contains__(self, key):
            return dict.__contains__(self, self._key(key))

        def get(self, key, default=None):
            return dict.get(self, self._key(key), default)

    # -- steps ----------------------------------------------------------------------------------
    payload = None
    with open(payload_path, encoding="utf-8") as stream:
        payload = json.load(stream, object_pairs_hook=NoCaseDict)
    if not isinstance(payload, dict):
        raise ValueError("the payload is not a JSON object")

    result = {"success": False}
    name = text(payload.get("name")).strip()
    folder = text(payload.get("path") or DEFAULT_FOLDER).rstrip("/")
    if not name:
        result["error"] = "Missing 'name'"
        return result
    if bel is None:
        result["error"] = "unreal.BlueprintEditorLibrary is not available (enable the Blueprint editor scripting plug-in)"
        return result
    package_path = folder + "/" + name

    # create ----------------------------------------------------------------------------------
    create = {"status": "error", "path": package_path}
    result["create"] = create
    parent_spec = payload.get("parentClass") or "Actor"
    parent_class = resolve_class(parent_spec)
    blueprint = None
    if unreal.EditorAssetLibrary.does_asset_exist(package_path):
        existing = unreal.EditorAssetLibrary.load_asset(package_path)
        if not isinstance(existing, unreal.Blueprint):
            create["error"] = "an asset that is not a Blueprint exists at %s (%s)" % (
                package_path, existing.get_class().get_name() if existing else "unloadable")
            result["error"] = create["error"]
            return result
        blueprint = existing
        create["action"] = "updated"
        try:
            current_parent = blueprint.get_editor_property("parent_class")
        except Exception:
            current_parent = None  # not readable from scripts in every editor version
        if current_parent is not None:
            create["parentClass"] = class_name(current_parent)
        if parent_class is not None and current_parent is not None and current_parent != parent_class:
            if hasattr(bel, "reparent_blueprint"):
                bel.reparent_blueprint(blueprint, parent_class)
                create["parentClass"] = class_name(parent_class)
                create["reparented"] = True
            else:
                create["note"] = "parent class kept (%s): reparenting is not scriptable here" % class_name(current_parent)
    else:
        if parent_class is None:
            create["error"] = "parent class '%s' not found" % parent_spec
            result["error"] = create["error"]
            return result
        factory = unreal.BlueprintFactory()
        factory.set_editor_property("parent_class", parent_class)
        asset_tools = unreal.AssetToolsHelpers.get_asset_tools()
        blueprint = asset_tools.create_asset(name, folder, unreal.Blueprint, factory)
        if blueprint is None:
            create["error"] = "the Blueprint could not be created at %s (parent %s)" % (package_path, class_name(parent_class))
            result["error"] = create["error"]
            return result
        create["action"] = "created"
        create["parentClass"] = class_name(parent_class)
    create["status"] = "ok"
    create["class"] = blueprint.get_class().get_name()
    result["blueprintPath"] = blueprint.get_path_name()

    # From here on the asset exists: every later failure is reported in its step and the
    # Blueprint's path travels with the result.
    def run_step(key, function):
        try:
            result[key] = function()
        except Exception as exc:  # the step failed as a whole; the others still run
            unreal.log_error("Deploy step '%s' failed: %s" % (key, traceback.format_exc()))
            result[key] = {"status": "error", "error": "%s: %s" % (type(exc).__name__, exc)}

    # variables -------------------------------------------------------------------------------
    STRUCT_WORDS = {"vector": "Vector", "vector2d": "Vector2D", "rotator": "Rotator", "transform": "Transform",
                    "linearcolor": "LinearColor", "color": "LinearColor"}
    BASIC_WORDS = {"bool": "bool", "boolean": "bool", "byte": "byte", "int": "int", "integer": "int",
                   "int64": "int64", "float": "double", "double": "double", "real": "double",
                   "string": "string", "str": "string", "name": "name", "text": "text"}

    def pin_type_of(entry):
        word = text(entry.get("type")).strip().lower()
        sub_type = text(entry.get("subType")).strip()
        sub_path = text(entry.get("subTypePath")).strip()
        if word == "enum" or (word == "byte" and (sub_type or sub_path)):
            raise ValueError("enum variables cannot be made from a script; add it in the editor")
        if word in BASIC_WORDS:
            pin = bel.get_basic_type_by_name(BASIC_WORDS[word])
        elif word in STRUCT_WORDS or word == "struct":
            struct = None
            if sub_path:
                struct = load_object(sub_path)
            if struct is None:
                struct_type = find_type(sub_type or STRUCT_WORDS.get(word, ""))
                struct = struct_type.static_struct() if struct_type is not None and hasattr(struct_type, "static_struct") else None
            if struct is None:
                raise ValueError("struct type '%s' not found" % (sub_path or sub_type or word))
            pin = bel.get_struct_type(struct)
        elif word in ("object", "class"):
            cls = resolve_class(sub_path) or resolve_class(sub_type) or unreal.Object.static_class()
            pin = bel.get_class_reference_type(cls) if word == "class" else bel.get_object_reference_type(cls)
        else:
            raise ValueError("unknown type '%s'" % (entry.get("type"),))
        # An explicit container wins; the connector turns variables marked isArray into arrays
        # afterwards in any case.
        container = text(entry.get("containerType")).strip().lower()
        if container == "set":
            pin = bel.get_set_type(pin)
        elif container == "array" or entry.get("isArray") is True:
            pin = bel.get_array_type(pin)
        return pin

    def deploy_variables():
        entries = payload.get("variables")
        report = {"status": "skipped", "added": [], "existing": [], "failed": [], "skipped": []}
        if not isinstance(entries, list) or not entries:
            return report
        defaults = []
        for entry in entries:
            if not isinstance(entry, dict) or not text(entry.get("name")).strip():
                report["failed"].append({"name": "", "reason": "a variable entry needs a 'name'"})
                continue
            var_name = text(entry.get("name")).strip()
            try:
                pin = pin_type_of(entry)
            except Exception as exc:
                report["failed"].append({"name": var_name, "reason": str(exc)})
                continue
            if bel.add_member_variable(blueprint, var_name, pin):
                report["added"].append(var_name)
            else:
                # The name is taken (an earlier deploy, a component or a function): the existing
                # member stays as it is.
                report["existing"].append(var_name)
            if entry.get("exposeOnSpawn") is True:
                bel.set_blueprint_variable_instance_editable(blueprint, var_name, True)
                bel.set_blueprint_variable_expose_on_spawn(blueprint, var_name, True)
            if entry.get("replicated") is True:
                report["skipped"].append({"name": var_name, "feature": "replicated", "reason": SKIPPED})
            # "Default" is the category every new variable has already.
            if text(entry.get("category")) and text(entry.get("category")) != "Default":
                setter = getattr(bel, "set_blueprint_variable_category", None)
                if setter is not None:
                    setter(blueprint, var_name, unreal.Text(entry.get("category")))
                else:
                    report["skipped"].append({"name": var_name, "feature": "category", "reason": SKIPPED})
            if "tooltip" in entry:
                report["skipped"].append({"name": var_name, "feature": "tooltip", "reason": SKIPPED})
            default = entry.get("defaultValue", entry.get("default"))
            if default is not None and default != "":
                defaults.append((var_name, default))

        if defaults:
            # Defaults live on the generated class's default object, which has the new
            # variables once the Blueprint is compiled.
            bel.compile_blueprint(blueprint)
            cdo = unreal.get_default_object(bel.generated_class(blueprint))
            report["defaults"] = []
            for var_name, default in defaults:
                try:
                    current = cdo.get_editor_property(var_name)
                    cdo.set_editor_property(var_name, coerce(default, current, var_name))
                    report["defaults"].append(var_name)
                except Exception as exc:
                    report["failed"].append({"name": var_name, "reason": "default value: %s" % exc})
        report["status"] = status_of(report["added"] or report["existing"], report["failed"])
        return report

    # components ------------------------------------------------------------------------------
    component_handles = {}

    def deploy_components():
        entries = payload.get("components")
        report = {"status": "skipped", "added": [], "existing": [], "failed": [], "notes": []}
        if not isinstance(entries, list) or not entries:
            del report["notes"]
            return report
        subsystem = unreal.get_engine_subsystem(unreal.SubobjectDataSubsystem)
        lib = unreal.SubobjectDataBlueprintFunctionLibrary
        handles = subsystem.k2_gather_subobject_data_for_blueprint(blueprint)
        if not handles:
            raise RuntimeError("the Blueprint has no component hierarchy")
        actor_handle = handles[0]
        for handle in handles[1:]:
            var_name = text(lib.get_variable_name(lib.get_data(handle)))
            if var_name and var_name != "None":
                component_handles[var_name.lower()] = handle

        names_in_payload = {text(e.get("name")).strip().lower() for e in entries if isinstance(e, dict)}
        made_new_root = False
        pending = [e for e in entries if isinstance(e, dict)]
        for entry in entries:
            if not isinstance(entry, dict) or not text(entry.get("name")).strip():
                report["failed"].append({"name": "", "reason": "a component entry needs a 'name'"})
        pending = [e for e in pending if text(e.get("name")).strip()]

        # Parents before children, whatever the order of the list.
        while pending:
            progressed = False
            for entry in list(pending):
                comp_name = text(entry.get("name")).strip()
                parent = text(entry.get("parent") or "root").strip()
                is_root = parent.lower() in ("", "root", "none")
                if not is_root and parent.lower() not in component_handles:
                    if parent.lower() in names_in_payload and any(
                            text(p.get("name")).strip().lower() == parent.lower() for p in pending):
                        continue  # the parent comes later in this pass
                    report["failed"].append({"name": comp_name, "reason": "parent '%s' not found" % parent})
                    pending.remove(entry)
                    progressed = True
                    continue
                pending.remove(entry)
                progressed = True
                parent_handle = actor_handle if is_root else component_handles[parent.lower()]

                existing = component_handles.get(comp_name.lower())
                if existing is not None:
                    data = lib.get_data(existing)
                    template = lib.get_object(data)
                    wanted = resolve_class(entry.get("class"), unreal.ActorComponent) if entry.get("class") else None
                    if wanted is not None and template is not None and template.get_class() != wanted:
                        report["notes"].append("%s: kept the existing class %s (asked: %s)" % (
                            comp_name, template.get_class().get_name(), class_name(wanted)))
                    if not is_root:
                        subsystem.attach_subobject(parent_handle, existing)
                    report["existing"].append(comp_name)
                    continue

                cls = resolve_class(entry.get("class"), unreal.ActorComponent)
                if cls is None or not isinstance(unreal.get_default_object(cls), unreal.ActorComponent):
                    report["failed"].append({"name": comp_name, "reason": "component class '%s' not found" % text(entry.get("class"))})
                    continue
                params = unreal.AddNewSubobjectParams(parent_handle=parent_handle, new_class=cls, blueprint_context=blueprint)
                handle, fail_reason = subsystem.add_new_subobject(params)
                if text(fail_reason) or not lib.is_handle_valid(handle):
                    report["failed"].append({"name": comp_name, "reason": text(fail_reason) or "the component could not be added"})
                    continue
                if not subsystem.rename_subobject(handle, unreal.Text(comp_name)):
                    actual = text(lib.get_variable_name(lib.get_data(handle)))
                    report["notes"].append("%s: the name is taken; the component is called %s" % (comp_name, actual))
                    component_handles[actual.lower()] = handle
                component_handles[comp_name.lower()] = handle
                # A scene component at the root of a design without the default root becomes the
                # Blueprint's new scene root, as in the editor.
                is_scene = isinstance(unreal.get_default_object(cls), unreal.SceneComponent)
                if is_root and is_scene and not made_new_root and "defaultsceneroot" not in names_in_payload:
                    make_root = getattr(subsystem, "make_new_scene_root", None)
                    if make_root is not None and make_root(actor_handle, handle, blueprint):
                        made_new_root = True
                        report["notes"].append("%s: made the scene root" % comp_name)
                report["added"].append(comp_name)
            if not progressed:
                for entry in pending:
                    report["failed"].append({"name": text(entry.get("name")).strip(),
                                             "reason": "parent '%s' not found (or a cycle)" % text(entry.get("parent"))})
                break
        report["status"] = status_of(report["added"] or report["existing"], report["failed"])
        if not report["notes"]:
            del report["notes"]
        return report

    def deploy_component_properties():
        entries = payload.get("components")
        report = {"status": "skipped", "set": {}, "failed": []}
        if not isinstance(entries, list):
            return report
        lib = unreal.SubobjectDataBlueprintFunctionLibrary
        any_properties = False
        for entry in entries:
            if not isinstance(entry, dict) or not isinstance(entry.get("properties"), dict) or not entry["properties"]:
                continue
            any_properties = True
            comp_name = text(entry.get("name")).strip()
            handle = component_handles.get(comp_name.lower())
            template = lib.get_object(lib.get_data(handle)) if handle is not None else None
            if template is None:
                report["failed"].append({"component": comp_name, "property": "", "reason": "component not found"})
                continue
            done = []
            for prop_name, value in entry["properties"].items():
                try:
                    current = template.get_editor_property(prop_name)
                    template.set_editor_property(prop_name, coerce(value, current, comp_name))
                    done.append(prop_name)
                except Exception as exc:
                    report["failed"].append({"component": comp_name, "property": prop_name, "reason": str(exc)})
            if done:
                report["set"][comp_name] = done
        if any_properties:
            report["status"] = status_of(report["set"], report["failed"])
        return report

    # functions -------------------------------------------------------------------------------
    def deploy_functions():
        entries = payload.get("functions")
        report = {"status": "skipped", "created": [], "existing": [], "failed": []}
        if not isinstance(entries, list) or not entries:
            return report
        for entry in entries:
            func_name = text(entry.get("name") if isinstance(entry, dict) else entry).strip()
            if not func_name:
                continue
            if bel.find_graph(blueprint, func_name) is not None:
                report["existing"].append(func_name)
                continue
            graph = bel.add_function_graph(blueprint, func_name)
            if graph is None:
                report["failed"].append({"name": func_name, "reason": "the function graph could not be added"})
            elif graph.get_name() != func_name:
                report["failed"].append({"name": func_name, "reason": "the name is taken; the graph is called %s" % graph.get_name()})
            else:
                report["created"].append(func_name)
        report["status"] = status_of(report["created"] or report["existing"], report["failed"])
        return report

    def deploy_compile():
        bel.compile_blueprint(blueprint)
        return {"status": "ok", "compiled": True}

    run_step("variables", deploy_variables)
    run_step("components", deploy_components)
    run_step("componentProperties", deploy_component_properties)
    run_step("functions", deploy_functions)
    run_step("compile", deploy_compile)

    result["success"] = True
    return result


def _tk_deploy_main():
    payload_path = globals().get("__tk_payload_path")
    result_path = globals().get("__tk_result_path")
    if not result_path:
        unreal.log_error("_tk_deploy.py: __tk_result_path is not set; nothing to do")
        return
    try:
        result = _tk_deploy_run(payload_path, result_path)
    except Exception as exc:
        unreal.log_error("Deploy failed: %s" % traceback.format_exc())
        result = {"success": False, "error": "%s: %s" % (type(exc).__name__, exc)}
    with open(result_path, "w", encoding="utf-8") as stream:
        json.dump(result, stream, ensure_ascii=False)
    if result.get("success"):
        unreal.log("Deploy script finished: %s" % result.get("blueprintPath", ""))
    else:
        unreal.log_warning("Deploy script failed: %s" % result.get("error", ""))


_tk_deploy_main()
del _tk_deploy_main, _tk_deploy_run
