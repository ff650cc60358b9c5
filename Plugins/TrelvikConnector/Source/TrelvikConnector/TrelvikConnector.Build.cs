using UnrealBuildTool;

public class TrelvikConnector : ModuleRules
{
	public TrelvikConnector(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = ModuleRules.PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(
			new string[]
			{
				"Core",
			}
		);

		PrivateDependencyModuleNames.AddRange(
			new string[]
			{
				"ApplicationCore",
				"AssetRegistry",
				"AssetTools",
				"BlueprintGraph",
				"CoreUObject",
				"Engine",
				"HTTPServer",
				"ImageWrapper",
				"Json",
				"MaterialEditor",
				"Projects",
				"PythonScriptPlugin",
				"RHI",
				"RigVMEditor",
				"Slate",
				"SlateCore",
				"ToolMenus",
				"UMG",
				"UMGEditor",
				"UnrealEd",
			}
		);
	}
}
