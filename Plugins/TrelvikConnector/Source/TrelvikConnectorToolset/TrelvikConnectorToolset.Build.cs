using UnrealBuildTool;

public class TrelvikConnectorToolset : ModuleRules
{
	public TrelvikConnectorToolset(ReadOnlyTargetRules Target) : base(Target)
	{
		PCHUsage = ModuleRules.PCHUsageMode.UseExplicitOrSharedPCHs;

		PublicDependencyModuleNames.AddRange(
			new string[]
			{
				"Core",
				"CoreUObject",
				"ToolsetRegistry",
			}
		);

		PrivateDependencyModuleNames.AddRange(
			new string[]
			{
				"EditorSubsystem",
				"Engine",
				"TrelvikConnector",
				"UnrealEd",
			}
		);
	}
}
