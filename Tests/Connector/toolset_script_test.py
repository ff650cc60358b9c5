"""Tests of the toolset module trelvik_mcp_toolset against a stand-in `unreal` module.

Usage: toolset_script_test.py <folder holding trelvik_mcp_toolset.py>
"""

import importlib
import json
import sys
import types
import unittest

RESOURCES = sys.argv.pop(1) if len(sys.argv) > 1 else None


class FakeRegistry:
    def __init__(self):
        self.calls = []

    def register_toolset(self, name, tools):
        self.calls.append(("register", name, tools))

    def unregister_toolset(self, name):
        self.calls.append(("unregister", name))


class FakeBridge:
    calls = []

    @classmethod
    def send_blueprint_to_trelvik(cls, path):
        cls.calls.append(("send_blueprint_to_trelvik", path))
        return '{"success": true}'

    @classmethod
    def send_material_to_trelvik(cls, path, bundle):
        cls.calls.append(("send_material_to_trelvik", path, bundle))
        return '{"success": true}'

    @classmethod
    def compile_blueprint_and_report(cls, path):
        cls.calls.append(("compile_blueprint_and_report", path))
        return '{"success": false}'

    @classmethod
    def check_assets_exist(cls, paths):
        cls.calls.append(("check_assets_exist", list(paths)))
        return '{"results": []}'

    @classmethod
    def get_status_json(cls):
        cls.calls.append(("get_status_json",))
        return '{"connected": true}'


def make_unreal(registry_as=None, registry=None, with_bridge=True):
    """A stand-in `unreal` module recording its log lines."""
    fake = types.ModuleType("unreal")
    fake.logged = []
    fake.log = lambda text: fake.logged.append(("log", text))
    fake.log_warning = lambda text: fake.logged.append(("warning", text))
    if registry_as == "subsystem":
        class ToolsetRegistrySubsystem:
            pass
        fake.ToolsetRegistrySubsystem = ToolsetRegistrySubsystem
        fake.get_editor_subsystem = lambda cls: registry if cls is ToolsetRegistrySubsystem else None
    elif registry_as == "object":
        fake.ToolsetRegistry = registry
    if with_bridge:
        FakeBridge.calls = []
        fake.TrelvikMcpBridge = FakeBridge
    return fake


def load_toolset(fake_unreal):
    sys.modules["unreal"] = fake_unreal
    sys.modules.pop("trelvik_mcp_toolset", None)
    return importlib.import_module("trelvik_mcp_toolset")


class ToolsetTests(unittest.TestCase):
    def tearDown(self):
        sys.modules.pop("unreal", None)
        sys.modules.pop("trelvik_mcp_toolset", None)

    def test_import_has_no_side_effect(self):
        registry = FakeRegistry()
        fake = make_unreal("subsystem", registry)
        load_toolset(fake)
        self.assertEqual(fake.logged, [])
        self.assertEqual(registry.calls, [])

    def test_without_the_servers_api_enable_warns_once_per_call_and_registers_nothing(self):
        fake = make_unreal(None)
        toolset = load_toolset(fake)
        self.assertFalse(toolset.enable())
        self.assertEqual(len(fake.logged), 1)
        self.assertEqual(fake.logged[0][0], "warning")
        toolset.disable()
        self.assertEqual(len(fake.logged), 1, "disable without registration says nothing")

    def test_a_registry_missing_a_function_counts_as_absent(self):
        class HalfRegistry:
            def register_toolset(self, name, tools):
                raise AssertionError("must not be called")
        fake = make_unreal("object", HalfRegistry())
        toolset = load_toolset(fake)
        self.assertFalse(toolset.enable())
        self.assertEqual([kind for kind, _ in fake.logged], ["warning"])

    def test_a_failing_lookup_counts_as_absent(self):
        fake = make_unreal(None)

        class ToolsetRegistrySubsystem:
            pass

        def broken(cls):
            raise RuntimeError("subsystem not ready")
        fake.ToolsetRegistrySubsystem = ToolsetRegistrySubsystem
        fake.get_editor_subsystem = broken
        toolset = load_toolset(fake)
        self.assertFalse(toolset.enable())
        self.assertEqual([kind for kind, _ in fake.logged], ["warning"])

    def test_enable_registers_the_five_tools_once_and_disable_removes_them(self):
        for registry_as in ("subsystem", "object"):
            with self.subTest(registry_as=registry_as):
                registry = FakeRegistry()
                fake = make_unreal(registry_as, registry)
                toolset = load_toolset(fake)
                self.assertTrue(toolset.enable())
                self.assertTrue(toolset.enable(), "a second enable keeps the registration")
                self.assertEqual(len(registry.calls), 1)
                kind, name, tools = registry.calls[0]
                self.assertEqual((kind, name), ("register", "TrelvikToolset"))
                self.assertEqual([tool["name"] for tool in tools], [
                    "send_to_trelvik", "send_material_to_trelvik", "compile_blueprint",
                    "check_assets_exist", "get_trelvik_status"])
                toolset.disable()
                toolset.disable()
                self.assertEqual(registry.calls[1:], [("unregister", "TrelvikToolset")])
                self.assertTrue(toolset.enable(), "enable after disable registers again")
                self.assertEqual(len(registry.calls), 3)

    def test_tool_schemas_are_plain_json(self):
        registry = FakeRegistry()
        toolset = load_toolset(make_unreal("subsystem", registry))
        tools = {tool["name"]: tool for tool in toolset.build_tools()}
        for tool in tools.values():
            json.dumps(tool["input_schema"])
            self.assertEqual(tool["input_schema"]["type"], "object")
        self.assertEqual(tools["compile_blueprint"]["input_schema"]["required"], ["blueprint_path"])
        self.assertEqual(tools["check_assets_exist"]["input_schema"]["required"], ["asset_paths"])
        for name in ("send_to_trelvik", "send_material_to_trelvik", "get_trelvik_status"):
            self.assertNotIn("required", tools[name]["input_schema"])
        self.assertEqual(tools["get_trelvik_status"]["input_schema"]["properties"], {})

    def test_tools_call_the_bridge_with_converted_arguments(self):
        registry = FakeRegistry()
        toolset = load_toolset(make_unreal("subsystem", registry))
        tools = {tool["name"]: tool["callback"] for tool in toolset.build_tools()}
        cases = [
            ("send_to_trelvik", {}, ("send_blueprint_to_trelvik", "")),
            ("send_to_trelvik", {"blueprint_path": "/Game/BP"}, ("send_blueprint_to_trelvik", "/Game/BP")),
            ("send_material_to_trelvik", {"material_path": "/Game/M"},
             ("send_material_to_trelvik", "/Game/M", False)),
            ("send_material_to_trelvik", {"material_path": "/Game/M", "bundle_textures": True},
             ("send_material_to_trelvik", "/Game/M", True)),
            ("compile_blueprint", {"blueprint_path": ""}, ("compile_blueprint_and_report", "")),
            ("check_assets_exist", {"asset_paths": [1, None, "/Game/A", True, ["x"]]},
             ("check_assets_exist", ["1", "/Game/A", "true"])),
            ("get_trelvik_status", {"ignored": 1}, ("get_status_json",)),
        ]
        for name, arguments, expected in cases:
            with self.subTest(name=name, arguments=arguments):
                FakeBridge.calls = []
                result = tools[name](arguments)
                self.assertIsInstance(result, str)
                self.assertEqual(FakeBridge.calls, [expected])

    def test_without_the_bridge_a_tool_answers_a_failure_object(self):
        registry = FakeRegistry()
        toolset = load_toolset(make_unreal("subsystem", registry, with_bridge=False))
        callback = toolset.build_tools()[4]["callback"]
        reply = json.loads(callback({}))
        self.assertFalse(reply["success"])
        self.assertIn("get_status_json", reply["error"])


if __name__ == "__main__":
    if RESOURCES:
        sys.path.insert(0, RESOURCES)
    unittest.main(verbosity=2)
