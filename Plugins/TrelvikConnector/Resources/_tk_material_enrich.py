# Material enrich job: what the desktop app needs of a material beside its document.
#
# Payload (path in __tk_payload_path): {"materialPath": "/Game/Materials/M_Rock.M_Rock"}
# Result (written to __tk_result_path), keys in this order:
#   {"success", "error", "materialPath", "expressionCount",
#    "expressions": [{"name", "class", "posX", "posY"}],
#    "connections": [{"fromExpression", "toExpression", "toInput"}],
#    "resultConnections": [{"pin", "fromExpressionName"}],
#    "materialSettings": {...the document's keys...},
#    "parameters": [{"name", "type": "scalar" | "vector" | "texture" | "staticSwitch", "value"?}],
#    "usedTextures": [texture object paths], "compileErrors": []}
# `expressions` are those wired into the material's result pins, directly or through other
# expressions (the editor's scripting API reaches a graph only from its result pins);
# `expressionCount` counts every expression of the material, wired or not. `compileErrors` is left
# empty for the plug-in, which reads the compiled material and fills it in. A material that cannot
# be loaded answers success false with the reason.
import json

import unreal

# Material property value -> result pin name (the names the deploy and paste routes take).
_PIN_NAMES = (
    (5, "BaseColor"), (6, "Metallic"), (7, "Specular"), (8, "Roughness"), (9, "Anisotropy"),
    (0, "EmissiveColor"), (1, "Opacity"), (2, "OpacityMask"), (10, "Normal"), (11, "Tangent"),
    (12, "WorldPositionOffset"), (15, "SubsurfaceColor"), (16, "CustomData0"), (17, "CustomData1"),
    (18, "AmbientOcclusion"), (19, "Refraction"), (28, "PixelDepthOffset"), (29, "ShadingModel"),
    (31, "SurfaceThickness"), (32, "Displacement"), (30, "FrontMaterial"), (33, "MaterialAttributes"),
) + tuple((20 + n, "UV%d" % n) for n in range(8))

# materialSettings key -> (editor property, names by enum value, or the JSON type)
_SETTINGS = (
    ("domain", "material_domain",
     ["Surface", "DeferredDecal", "LightFunction", "Volume", "PostProcess", "UserInterface"]),
    ("blendMode", "blend_mode",
     ["Opaque", "Masked", "Translucent", "Additive", "Modulate", "AlphaComposite", "AlphaHoldout",
      "TranslucentColoredTransmittance"]),
    ("shadingModel", "shading_model",
     ["Unlit", "DefaultLit", "Subsurface", "PreintegratedSkin", "ClearCoat", "SubsurfaceProfile",
      "TwoSidedFoliage", "Hair", "Cloth", "Eye", "SingleLayerWater", "ThinTranslucent"]),
    ("twoSided", "two_sided", bool),
    ("opacityMaskClipValue", "opacity_mask_clip_value", float),
    ("translucencyLightingMode", "translucency_lighting_mode",
     ["VolumetricNonDirectional", "VolumetricDirectional", "VolumetricPerVertexNonDirectional",
      "VolumetricPerVertexDirectional", "SurfaceTranslucencyVolume", "SurfaceForwardShading"]),
    ("refractionMethod", "refraction_method", {0: "IndexOfRefraction", 1: "PixelNormalOffset", 3: "None"}),
    ("numCustomizedUVs", "num_customized_u_vs", int),
    ("maxWorldPositionOffsetDisplacement", "max_world_position_offset_displacement", float),
    ("allowNegativeEmissiveColor", "allow_negative_emissive_color", bool),
    ("useMaterialAttributes", "use_material_attributes", bool),
    ("ditheredLODTransition", "dithered_lod_transition", bool),
)


def _property_entry(value):
    for entry in unreal.MaterialProperty:
        if entry.value == value:
            return entry
    return None


def _settings(material):
    settings = {}
    for key, prop, kind in _SETTINGS:
        value = material.get_editor_property(prop)
        if isinstance(kind, list):
            if 0 <= value.value < len(kind):
                settings[key] = kind[value.value]
        elif isinstance(kind, dict):
            if value.value in kind:
                settings[key] = kind[value.value]
        else:
            settings[key] = kind(value)
    return settings


def _graph(material):
    """The expressions reachable from the result pins (each once, in the order met), the wires
    between them and the wires into the result pins."""
    library = unreal.MaterialEditingLibrary
    order = []
    seen = set()
    connections = []
    result_connections = []

    def visit(expression):
        if expression in seen:
            return
        seen.add(expression)
        order.append(expression)
        inputs = list(library.get_inputs_for_material_expression(material, expression))
        names = list(library.get_material_expression_input_names(expression))
        # One entry per input pin names the wire's input; a list of another length cannot.
        if len(names) != len(inputs):
            names = [""] * len(inputs)
        for index, source in enumerate(inputs):
            if source is None:
                continue
            connections.append({
                "fromExpression": source.get_name(),
                "toExpression": expression.get_name(),
                "toInput": names[index],
            })
            visit(source)

    for value, pin in _PIN_NAMES:
        entry = _property_entry(value)
        source = library.get_material_property_input_node(material, entry) if entry is not None else None
        if source is None:
            continue
        result_connections.append({"pin": pin, "fromExpressionName": source.get_name()})
        visit(source)
    expressions = [{
        "name": expression.get_name(),
        "class": expression.get_class().get_name(),
        "posX": expression.get_editor_property("material_expression_editor_x"),
        "posY": expression.get_editor_property("material_expression_editor_y"),
    } for expression in order]
    return expressions, connections, result_connections


def _parameters(material):
    library = unreal.MaterialEditingLibrary
    parameters = []
    for name in library.get_scalar_parameter_names(material):
        parameters.append({"name": str(name), "type": "scalar",
                           "value": library.get_material_default_scalar_parameter_value(material, name)})
    for name in library.get_vector_parameter_names(material):
        color = library.get_material_default_vector_parameter_value(material, name)
        parameters.append({"name": str(name), "type": "vector", "value": [color.r, color.g, color.b, color.a]})
    for name in library.get_texture_parameter_names(material):
        texture = library.get_material_default_texture_parameter_value(material, name)
        entry = {"name": str(name), "type": "texture"}
        if texture is not None:
            entry["value"] = texture.get_path_name()
        parameters.append(entry)
    for name in library.get_static_switch_parameter_names(material):
        parameters.append({"name": str(name), "type": "staticSwitch"})
    return parameters


def _enrich(payload):
    path = payload.get("materialPath")
    if not isinstance(path, str) or not path.startswith("/"):
        return {"success": False, "error": "Invalid material path: %r" % (path,)}
    material = unreal.EditorAssetLibrary.load_asset(path)
    if material is None:
        return {"success": False, "error": "Material not found: %s" % path}
    if not isinstance(material, unreal.Material):
        # Instances and other assets have no graph of their own.
        return {"success": False, "error": "Not a base material: %s (%s)" % (path, material.get_class().get_name())}
    expressions, connections, result_connections = _graph(material)
    return {
        "success": True,
        "error": "",
        "materialPath": material.get_path_name(),
        "expressionCount": unreal.MaterialEditingLibrary.get_num_material_expressions(material),
        "expressions": expressions,
        "connections": connections,
        "resultConnections": result_connections,
        "materialSettings": _settings(material),
        "parameters": _parameters(material),
        "usedTextures": [t.get_path_name() for t in unreal.MaterialEditingLibrary.get_used_textures(material) if t is not None],
        "compileErrors": [],
    }


def _run(payload_path, result_path):
    try:
        with open(payload_path, "r", encoding="utf-8") as handle:
            payload = json.load(handle)
        result = _enrich(payload) if isinstance(payload, dict) else {"success": False, "error": "Payload is not a JSON object"}
    except Exception as error:  # the app gets the reason rather than a missing result
        result = {"success": False, "error": "%s: %s" % (type(error).__name__, error)}
    with open(result_path, "w", encoding="utf-8") as handle:
        json.dump(result, handle)


_run(__tk_payload_path, __tk_result_path)
