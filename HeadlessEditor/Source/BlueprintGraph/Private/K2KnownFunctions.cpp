// The table of engine functions, events, delegates and standard macros the graph editor knows by name.
//
// One entry per line: "<class path>|<function>|<display name>|<flags>|<parameters>".
// Flags: p pure, s static (library), l latent, c const, w world context, e event, d delegate.
// Parameters: "Name:type=default" separated by ';' (type as MakePinType reads it); a leading '>'
// makes an output, '~' an advanced pin, '!' a hidden pin. A parameter list of "-" means the
// signature is not known (the entry still gives the title and tells the compiler the call exists).
#include "Headless/K2KnownFunctions.h"
#include "Headless/GraphText.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace UE::K2KnownFunctions
{
	namespace
	{
		// Holds the built-in catalogue of callable functions, events, delegates and standard
		// macros as compact pipe-separated strings, parses them once into FFunctionInfo and
		// FMacroInfo records, and answers lookups against them. Tables() builds both arrays on
		// first use through ParseParam and MakePinType. Every lookup (FindFunction,
		// FindFunctionByName, GetAll, FindStandardMacro) reads from that one shared store, which
		// is never rebuilt, so the pointers and references they return stay valid for the life of
		// the program. MakePinType turns the short type forms into editor pin types, pointing at
		// an object when it is already loaded and otherwise keeping a quoted reference string. The
		// remaining helpers format quoted object reference text for classes and for the standard
		// macro library.
		const TCHAR* const FunctionTable[] = {
			// Engine system library.
			TEXT("/Script/Engine.KismetSystemLibrary|PrintString|Print String|sw|InString:string=Hello;~bPrintToScreen:bool=true;~bPrintToLog:bool=true;~TextColor:struct:/Script/CoreUObject.LinearColor=(R=0.000000,G=0.660000,B=1.000000,A=1.000000);~Duration:real:float=2.000000;~Key:name=None"),
			TEXT("/Script/Engine.KismetSystemLibrary|PrintText|Print Text|sw|InText:text;~bPrintToScreen:bool=true;~bPrintToLog:bool=true;~TextColor:struct:/Script/CoreUObject.LinearColor=(R=0.000000,G=0.660000,B=1.000000,A=1.000000);~Duration:real:float=2.000000;~Key:name=None"),
			TEXT("/Script/Engine.KismetSystemLibrary|Delay|Delay|slw|Duration:real:float=0.2;!LatentInfo:struct:/Script/Engine.LatentActionInfo"),
			TEXT("/Script/Engine.KismetSystemLibrary|RetriggerableDelay|Retriggerable Delay|slw|Duration:real:float=0.2;!LatentInfo:struct:/Script/Engine.LatentActionInfo"),
			TEXT("/Script/Engine.KismetSystemLibrary|IsValid|Is Valid|ps|Object:object:/Script/CoreUObject.Object;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetSystemLibrary|GetDisplayName|Get Display Name|ps|Object:object:/Script/CoreUObject.Object;>ReturnValue:string"),
			TEXT("/Script/Engine.KismetSystemLibrary|LineTraceSingle|Line Trace By Channel|sw|-"),
			TEXT("/Script/Engine.KismetSystemLibrary|LineTraceSingleByProfile|Line Trace By Profile|sw|-"),
			TEXT("/Script/Engine.KismetSystemLibrary|LineTraceSingleForObjects|Line Trace For Objects|sw|-"),
			TEXT("/Script/Engine.KismetSystemLibrary|K2_SetTimer|Set Timer by Function Name|s|-"),
			TEXT("/Script/Engine.KismetSystemLibrary|QuitGame|Quit Game|sw|-"),
			// Math library.
			TEXT("/Script/Engine.KismetMathLibrary|Add_DoubleDouble|double + double|ps|A:real:double=0.0;B:real:double=0.0;>ReturnValue:real:double"),
			TEXT("/Script/Engine.KismetMathLibrary|Subtract_DoubleDouble|double - double|ps|A:real:double=0.0;B:real:double=0.0;>ReturnValue:real:double"),
			TEXT("/Script/Engine.KismetMathLibrary|Multiply_DoubleDouble|double * double|ps|A:real:double=0.0;B:real:double=0.0;>ReturnValue:real:double"),
			TEXT("/Script/Engine.KismetMathLibrary|Divide_DoubleDouble|double / double|ps|A:real:double=0.0;B:real:double=1.0;>ReturnValue:real:double"),
			TEXT("/Script/Engine.KismetMathLibrary|Add_IntInt|int + int|ps|A:int=0;B:int=1;>ReturnValue:int"),
			TEXT("/Script/Engine.KismetMathLibrary|Subtract_IntInt|int - int|ps|A:int=0;B:int=1;>ReturnValue:int"),
			TEXT("/Script/Engine.KismetMathLibrary|Multiply_IntInt|int * int|ps|A:int=0;B:int=0;>ReturnValue:int"),
			TEXT("/Script/Engine.KismetMathLibrary|Greater_DoubleDouble|double > double|ps|A:real:double=0.0;B:real:double=0.0;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|Less_DoubleDouble|double < double|ps|A:real:double=0.0;B:real:double=0.0;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|GreaterEqual_DoubleDouble|double >= double|ps|A:real:double=0.0;B:real:double=0.0;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|LessEqual_DoubleDouble|double <= double|ps|A:real:double=0.0;B:real:double=0.0;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|EqualEqual_DoubleDouble|Equal (Double)|ps|A:real:double=0.0;B:real:double=0.0;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|Greater_IntInt|int > int|ps|A:int=0;B:int=0;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|Less_IntInt|int < int|ps|A:int=0;B:int=0;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|EqualEqual_IntInt|Equal (Integer)|ps|A:int=0;B:int=0;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|NotEqual_IntInt|Not Equal (Integer)|ps|A:int=0;B:int=0;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|GreaterEqual_ByteByte|byte >= byte|ps|A:byte=0;B:byte=0;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|EqualEqual_ByteByte|Equal (Byte)|ps|A:byte=0;B:byte=0;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|NotEqual_ByteByte|Not Equal (Byte)|ps|A:byte=0;B:byte=0;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|Less_TimespanTimespan|Timespan < Timespan|ps|A:struct:/Script/CoreUObject.Timespan;B:struct:/Script/CoreUObject.Timespan;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|Greater_TimespanTimespan|Timespan > Timespan|ps|A:struct:/Script/CoreUObject.Timespan;B:struct:/Script/CoreUObject.Timespan;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|Not_PreBool|NOT Boolean|ps|A:bool=false;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|BooleanAND|AND Boolean|ps|A:bool=false;B:bool=false;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|BooleanNAND|NAND Boolean|ps|A:bool=false;B:bool=false;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|BooleanOR|OR Boolean|ps|A:bool=false;B:bool=false;>ReturnValue:bool"),
			TEXT("/Script/Engine.KismetMathLibrary|And_IntInt|Bitwise AND|ps|A:int=0;B:int=0;>ReturnValue:int"),
			TEXT("/Script/Engine.KismetMathLibrary|And_Int64Int64|Bitwise AND|ps|A:int64=0;B:int64=0;>ReturnValue:int64"),
			TEXT("/Script/Engine.KismetMathLibrary|Or_IntInt|Bitwise OR|ps|A:int=0;B:int=0;>ReturnValue:int"),
			TEXT("/Script/Engine.KismetMathLibrary|Or_Int64Int64|Bitwise OR|ps|A:int64=0;B:int64=0;>ReturnValue:int64"),
			TEXT("/Script/Engine.KismetMathLibrary|Xor_IntInt|Bitwise XOR|ps|A:int=0;B:int=0;>ReturnValue:int"),
			TEXT("/Script/Engine.KismetMathLibrary|Xor_Int64Int64|Bitwise XOR|ps|A:int64=0;B:int64=0;>ReturnValue:int64"),
			TEXT("/Script/Engine.KismetMathLibrary|Not_Int|Bitwise NOT|ps|A:int=0;>ReturnValue:int"),
			TEXT("/Script/Engine.KismetMathLibrary|Not_Int64|Bitwise NOT|ps|A:int64=0;>ReturnValue:int64"),
			TEXT("/Script/Engine.KismetMathLibrary|Sin|Sin (Radians)|ps|A:real:double=0.0;>ReturnValue:real:double"),
			TEXT("/Script/Engine.KismetMathLibrary|Cos|Cos (Radians)|ps|A:real:double=0.0;>ReturnValue:real:double"),
			TEXT("/Script/Engine.KismetMathLibrary|Lerp|Lerp|ps|A:real:double=0.0;B:real:double=0.0;Alpha:real:double=0.0;>ReturnValue:real:double"),
			TEXT("/Script/Engine.KismetMathLibrary|FInterpTo|FInterp To|ps|Current:real:double=0.0;Target:real:double=0.0;DeltaTime:real:double=0.0;InterpSpeed:real:double=0.0;>ReturnValue:real:double"),
			TEXT("/Script/Engine.KismetMathLibrary|RandomFloatInRange|Random Float in Range|ps|Min:real:double=0.0;Max:real:double=0.0;>ReturnValue:real:double"),
			TEXT("/Script/Engine.KismetMathLibrary|MakeRotator|Make Rotator|ps|Roll:real:double=0.0;Pitch:real:double=0.0;Yaw:real:double=0.0;>ReturnValue:struct:/Script/CoreUObject.Rotator"),
			TEXT("/Script/Engine.KismetMathLibrary|GetForwardVector|Get Forward Vector|ps|InRot:struct:/Script/CoreUObject.Rotator;>ReturnValue:struct:/Script/CoreUObject.Vector"),
			TEXT("/Script/Engine.KismetMathLibrary|Multiply_VectorFloat|vector * float|ps|A:struct:/Script/CoreUObject.Vector;B:real:double=0.0;>ReturnValue:struct:/Script/CoreUObject.Vector"),
			TEXT("/Script/Engine.KismetMathLibrary|Add_VectorVector|vector + vector|ps|A:struct:/Script/CoreUObject.Vector;B:struct:/Script/CoreUObject.Vector;>ReturnValue:struct:/Script/CoreUObject.Vector"),
			TEXT("/Script/Engine.KismetMathLibrary|Conv_IntToDouble|To Float (Integer)|ps|InInt:int=0;>ReturnValue:real:double"),
			// String library.
			TEXT("/Script/Engine.KismetStringLibrary|Conv_TransformToString|To String (Transform)|ps|InTrans:struct:/Script/CoreUObject.Transform;>ReturnValue:string"),
			TEXT("/Script/Engine.KismetStringLibrary|GetSubstring|Get Substring|ps|SourceString:string;StartIndex:int=0;Length:int=1;>ReturnValue:string"),
			TEXT("/Script/Engine.KismetStringLibrary|Concat_StrStr|Append|ps|A:string;B:string;>ReturnValue:string"),
			TEXT("/Script/Engine.KismetStringLibrary|Conv_IntToString|To String (Integer)|ps|InInt:int=0;>ReturnValue:string"),
			TEXT("/Script/Engine.KismetStringLibrary|Conv_DoubleToString|To String (Float)|ps|InDouble:real:double=0.0;>ReturnValue:string"),
			TEXT("/Script/Engine.KismetStringLibrary|Conv_NameToString|To String (Name)|ps|InName:name=None;>ReturnValue:string"),
			// Gameplay statics.
			TEXT("/Script/Engine.GameplayStatics|GetPlayerCharacter|Get Player Character|psw|PlayerIndex:int=0;>ReturnValue:object:/Script/Engine.Character"),
			TEXT("/Script/Engine.GameplayStatics|GetPlayerPawn|Get Player Pawn|psw|PlayerIndex:int=0;>ReturnValue:object:/Script/Engine.Pawn"),
			TEXT("/Script/Engine.GameplayStatics|PlaySoundAtLocation|Play Sound at Location|sw|-"),
			// Actors.
			TEXT("/Script/Engine.Actor|K2_GetActorLocation|GetActorLocation|pc|>ReturnValue:struct:/Script/CoreUObject.Vector"),
			TEXT("/Script/Engine.Actor|K2_SetActorLocation|SetActorLocation||NewLocation:struct:/Script/CoreUObject.Vector;bSweep:bool=false;>SweepHitResult:struct:/Script/Engine.HitResult;bTeleport:bool=false;>ReturnValue:bool"),
			TEXT("/Script/Engine.Actor|K2_SetActorRotation|SetActorRotation||NewRotation:struct:/Script/CoreUObject.Rotator;bTeleportPhysics:bool=false;>ReturnValue:bool"),
			TEXT("/Script/Engine.Actor|K2_DestroyActor|DestroyActor||"),
			TEXT("/Script/Engine.Actor|GetActorForwardVector|Get Actor Forward Vector|pc|>ReturnValue:struct:/Script/CoreUObject.Vector"),
			TEXT("/Script/Engine.Actor|SetActorHiddenInGame|Set Actor Hidden In Game||bNewHidden:bool=false"),
			TEXT("/Script/Engine.Actor|GetTransform|GetActorTransform|pc|>ReturnValue:struct:/Script/CoreUObject.Transform"),
			TEXT("/Script/Engine.Actor|UserConstructionScript|Construction Script|e|"),
			TEXT("/Script/Engine.Actor|ReceiveBeginPlay|BeginPlay|e|"),
			TEXT("/Script/Engine.Actor|ReceiveTick|Tick|e|>DeltaSeconds:real:float=0.0"),
			TEXT("/Script/Engine.Actor|ReceiveEndPlay|End Play|e|>EndPlayReason:byte:/Script/Engine.EEndPlayReason"),
			TEXT("/Script/Engine.Actor|ReceiveDestroyed|Destroyed|e|"),
			TEXT("/Script/Engine.Actor|ReceiveActorBeginOverlap|ActorBeginOverlap|e|>OtherActor:object:/Script/Engine.Actor"),
			TEXT("/Script/Engine.Actor|ReceiveActorEndOverlap|ActorEndOverlap|e|>OtherActor:object:/Script/Engine.Actor"),
			TEXT("/Script/Engine.Actor|ReceiveAnyDamage|AnyDamage|e|>Damage:real:float;>DamageType:object:/Script/Engine.DamageType;>InstigatedBy:object:/Script/Engine.Controller;>DamageCauser:object:/Script/Engine.Actor"),
			TEXT("/Script/Engine.Actor|OnActorHit|On Actor Hit|d|-"),
			TEXT("/Script/Engine.Actor|OnEndPlay|On End Play|d|-"),
			// Components.
			TEXT("/Script/Engine.SceneComponent|K2_SetRelativeRotation|SetRelativeRotation||NewRotation:struct:/Script/CoreUObject.Rotator;bSweep:bool=false;>SweepHitResult:struct:/Script/Engine.HitResult;bTeleport:bool=false"),
			TEXT("/Script/Engine.SceneComponent|K2_SetRelativeLocation|SetRelativeLocation||NewLocation:struct:/Script/CoreUObject.Vector;bSweep:bool=false;>SweepHitResult:struct:/Script/Engine.HitResult;bTeleport:bool=false"),
			TEXT("/Script/Engine.SceneComponent|K2_AddRelativeRotation|AddRelativeRotation||DeltaRotation:struct:/Script/CoreUObject.Rotator;bSweep:bool=false;>SweepHitResult:struct:/Script/Engine.HitResult;bTeleport:bool=false"),
			TEXT("/Script/Engine.SceneComponent|SetVisibility|Set Visibility||bNewVisibility:bool=false;bPropagateToChildren:bool=false"),
			TEXT("/Script/Engine.SceneComponent|K2_GetComponentLocation|GetWorldLocation|pc|>ReturnValue:struct:/Script/CoreUObject.Vector"),
			TEXT("/Script/Engine.PrimitiveComponent|K2_LineTraceComponent|Line Trace Component||-"),
			TEXT("/Script/Engine.PrimitiveComponent|SetCollisionEnabled|Set Collision Enabled||NewType:byte:/Script/Engine.ECollisionEnabled=NoCollision"),
			TEXT("/Script/Engine.PrimitiveComponent|OnComponentBeginOverlap|On Component Begin Overlap|d|>OverlappedComponent:object:/Script/Engine.PrimitiveComponent;>OtherActor:object:/Script/Engine.Actor;>OtherComp:object:/Script/Engine.PrimitiveComponent;>OtherBodyIndex:int;>bFromSweep:bool;>SweepResult:struct:/Script/Engine.HitResult&"),
			TEXT("/Script/Engine.PrimitiveComponent|OnComponentEndOverlap|On Component End Overlap|d|>OverlappedComponent:object:/Script/Engine.PrimitiveComponent;>OtherActor:object:/Script/Engine.Actor;>OtherComp:object:/Script/Engine.PrimitiveComponent;>OtherBodyIndex:int"),
			TEXT("/Script/Engine.PrimitiveComponent|OnComponentHit|On Component Hit|d|>HitComponent:object:/Script/Engine.PrimitiveComponent;>OtherActor:object:/Script/Engine.Actor;>OtherComp:object:/Script/Engine.PrimitiveComponent;>NormalImpulse:struct:/Script/CoreUObject.Vector;>Hit:struct:/Script/Engine.HitResult&"),
			TEXT("/Script/Engine.LightComponent|SetIntensity|Set Intensity||NewIntensity:real:float=0.0"),
			TEXT("/Script/Engine.LightComponent|SetLightColor|Set Light Color||NewLightColor:struct:/Script/CoreUObject.LinearColor;bSRGB:bool=true"),
			TEXT("/Script/Engine.Character|CanJump|Can Jump|pc|>ReturnValue:bool"),
			TEXT("/Script/Engine.Character|Jump|Jump||"),
			// Functions of other modules met in pasted graphs (titles only).
			TEXT("/Script/AIModule.NavLocalGridManager|AddLocalNavigationGridForBox|Add Local Navigation Grid for Box|sw|-"),
			TEXT("/Script/AIModule.BTTask_BlueprintBase|SetFinishOnMessage|Set Finish On Message||-"),
			TEXT("/Script/Engine.AnimationDataModelNotifiesExtensions|CopyPayload|Copy Payload|s|-"),
			TEXT("/Script/TypedElementFramework.TypedElementHandleLibrary|Equal|Equal (Typed Element Handle)|ps|-"),
			TEXT("/Script/GameplayTags.GameplayTagAssetInterface|HasMatchingGameplayTag|Has Matching Gameplay Tag|pc|-"),
			TEXT("/Script/UMG.SlateBlueprintLibrary|EqualEqual_SlateBrush|Equal (SlateBrush)|ps|-"),
			TEXT("/Script/UMG.WidgetBlueprintLibrary|DrawBox|Draw Box|s|-"),
			TEXT("/Script/Engine.InputComponent|GetInputAxisKeyValue|Get Input Axis Key Value|pc|-"),
		};

		// Standard macros: "<name>|<graph guid>|<pins>" where pins are "<|>Name:type" (< input, > output).
		const TCHAR* const MacroTable[] = {
			TEXT("ForEachLoop|99DBFD5540A796041F72A5A9DA655026|<Exec:exec;<Array:wildcard[];>LoopBody:exec;>Array Element:wildcard;>Array Index:int;>Completed:exec"),
			TEXT("ForEachLoopWithBreak|F07560274C5742E391E84B8F394CFB36|<Exec:exec;<Array:wildcard[];<Break:exec;>LoopBody:exec;>Array Element:wildcard;>Array Index:int;>Completed:exec"),
			TEXT("ReverseForEachLoop|6DB5FE084A27CDF3569C7980D75D7E14|<Exec:exec;<Array:wildcard[];>LoopBody:exec;>ArrayIndex:int;>ArrayElement:wildcard;>Completed:exec"),
			TEXT("ForLoop|00000000000000000000000000000000|<Exec:exec;<FirstIndex:int;<LastIndex:int;>LoopBody:exec;>Index:int;>Completed:exec"),
			TEXT("WhileLoop|FA93B260444755CD702C21A123E9A987|<execute:exec;<Condition:bool;>LoopBody:exec;>Completed:exec"),
			TEXT("DoOnce|1281F54248A2ECB5B8B2C5B24AE6FDF4|<execute:exec;<Reset:exec;<Start Closed:bool;>Completed:exec"),
			TEXT("FlipFlop|BFFFAAE4434E166F549665AD1AA89B60|<execute:exec;>A:exec;>B:exec;>IsA:bool"),
			TEXT("IsValid|64422BCD430703FF5CAEA8B79A32AA65|<exec:exec;<InputObject:object:/Script/CoreUObject.Object;>Is Valid:exec;>Is Not Valid:exec"),
			TEXT("Gate|00000000000000000000000000000000|<Enter:exec;<Open:exec;<Close:exec;<Toggle:exec;<Start Closed:bool;>Exit:exec"),
		};

		// Chooses the class of the object that a type detail path names, for the quoted reference
		// MakePinType writes when that object cannot be found.
		FString ClassKindPath(const FString& Category)
		{
			if (Category == TEXT("struct"))
			{
				return TEXT("/Script/CoreUObject.ScriptStruct");
			}
			// A byte pin with a detail path is an enum-backed byte, for example
			// "byte:/Script/Engine.EEndPlayReason", so it shares the enum kind.
			if (Category == TEXT("byte") || Category == TEXT("enum"))
			{
				return TEXT("/Script/CoreUObject.Enum");
			}
			// Every other category with a detail path, such as object, is written as a class
			// reference.
			return TEXT("/Script/CoreUObject.Class");
		}

		// Parses one parameter or pin entry. For example,
		// "~TextColor:struct:/Script/CoreUObject.LinearColor=(R=0.000000,...)" gives an advanced
		// pin named TextColor with type "struct:/Script/CoreUObject.LinearColor" and default
		// "(R=0.000000,...)".
		FParamInfo ParseParam(FString Text)
		{
			FParamInfo Param;
			// Prefix characters may be stacked in any order; all are consumed before the name, so
			// "~!X" would be both advanced and hidden.
			while (!Text.IsEmpty() && (Text[0] == TEXT('>') || Text[0] == TEXT('<') || Text[0] == TEXT('~') || Text[0] == TEXT('!')))
			{
				switch (Text[0])
				{
				case TEXT('>'): Param.bOutput = true; break;
				case TEXT('~'): Param.bAdvanced = true; break;
				case TEXT('!'): Param.bHidden = true; break;
				// '<' lands here: input is already the default, so the '<' used by macro pins only
				// needs to be skipped.
				default: break;
				}
				Text = Text.Mid(1);
			}
			FString Name;
			FString Rest;
			// Split cuts at the first colon, so the rest keeps any further colons of the type, as
			// in "struct:/Script/Engine.HitResult". With no colon the whole text is the name and
			// the type stays empty.
			if (!Text.Split(TEXT(":"), &Name, &Rest))
			{
				Name = Text;
			}
			FString Type = Rest;
			FString Default;
			int32 Equals = INDEX_NONE;
			// Only the first '=' separates type from default. This works because type forms
			// contain no '=', while defaults such as "(R=0.000000,G=0.660000,...)" can.
			if (Rest.FindChar(TEXT('='), Equals))
			{
				Type = Rest.Left(Equals);
				Default = Rest.Mid(Equals + 1);
			}
			Param.Name = FName(*Name);
			// Any '&' or '[]' suffix stays in the type text for MakePinType to read; the default
			// string is stored unparsed.
			Param.Type = MakePinType(Type);
			Param.DefaultValue = Default;
			return Param;
		}

		// The parsed function and macro entries, in the same order as their source tables; lookups
		// rely on that order to decide which duplicate wins.
		struct FTables
		{
			TArray<FFunctionInfo> Functions;
			TArray<FMacroInfo> Macros;
		};

		const FTables& Tables()
		{
			// The lambda runs once, on the first call, under C++'s thread-safe static
			// initialisation. The result is heap-allocated and never released, so references
			// handed out stay valid even during static destruction.
			static const FTables* Built = []()
			{
				FTables* Result = new FTables();
				for (const TCHAR* Line : FunctionTable)
				{
					TArray<FString> Fields;
					// Empty fields are kept so positions stay fixed:
					// "...|K2_DestroyActor|DestroyActor||" still yields five fields, with empty
					// flags and an empty parameter list.
					FString(Line).ParseIntoArray(Fields, TEXT("|"), false);
					// Lines with too few fields are dropped silently rather than producing a
					// partial entry.
					if (Fields.Num() < 5)
					{
						continue;
					}
					FFunctionInfo& Info = Result->Functions.AddDefaulted_GetRef();
					Info.ClassPath = Fields[0];
					Info.FunctionName = FName(*Fields[1]);
					Info.DisplayName = Fields[2];
					// Letters that are not listed are ignored, and an empty flag field leaves
					// Flags at its default.
					for (const TCHAR C : Fields[3])
					{
						switch (C)
						{
						case TEXT('p'): Info.Flags |= FF_Pure; break;
						case TEXT('s'): Info.Flags |= FF_Static; break;
						case TEXT('l'): Info.Flags |= FF_Latent; break;
						case TEXT('c'): Info.Flags |= FF_Const; break;
						case TEXT('w'): Info.Flags |= FF_WorldContext; break;
						case TEXT('e'): Info.Flags |= FF_Event; break;
						case TEXT('d'): Info.Flags |= FF_Delegate; break;
						default: break;
						}
					}
					// Only the literal "-" marks an unknown signature. An empty field still sets
					// FF_HasSignature and so means a known signature with no parameters, as for
					// Jump or ReceiveBeginPlay.
					if (Fields[4] != TEXT("-"))
					{
						Info.Flags |= FF_HasSignature;
						TArray<FString> Params;
						// Empty pieces are culled here, so a trailing ';' adds no parameter.
						Fields[4].ParseIntoArray(Params, TEXT(";"), true);
						for (const FString& Param : Params)
						{
							// Parameters keep their table order, which is the order the pins are
							// described in.
							Info.Params.Add(ParseParam(Param));
						}
					}
				}
				for (const TCHAR* Line : MacroTable)
				{
					TArray<FString> Fields;
					FString(Line).ParseIntoArray(Fields, TEXT("|"), false);
					// A macro line needs a name, a graph guid and a pin list; shorter lines are
					// skipped.
					if (Fields.Num() < 3)
					{
						continue;
					}
					FMacroInfo& Macro = Result->Macros.AddDefaulted_GetRef();
					Macro.Name = Fields[0];
					// The parse result is not checked; the guid text is taken as written in the
					// table.
					FGuid::Parse(Fields[1], Macro.GraphGuid);
					TArray<FString> Pins;
					// Macro pins use the same parser as function parameters, so '<' and '>'
					// prefixes and type forms behave identically.
					Fields[2].ParseIntoArray(Pins, TEXT(";"), true);
					for (const FString& Pin : Pins)
					{
						Macro.Pins.Add(ParseParam(Pin));
					}
				}
				return Result;
			}();
			return *Built;
		}
	}

	// Derives the class name from the stored path with the shared GraphText helper; FindFunction
	// compares against this when given a name rather than a path.
	FString FFunctionInfo::GetClassName() const
	{
		return UE::GraphText::ObjectNameOfPath(ClassPath);
	}

	FString FFunctionInfo::GetClassReferenceText() const
	{
		// For ClassPath "/Script/Engine.Actor" this yields
		// "\"/Script/CoreUObject.Class'/Script/Engine.Actor'\"", including the surrounding double
		// quotes.
		return FString::Printf(TEXT("\"/Script/CoreUObject.Class'%s'\""), *ClassPath);
	}

	// Reads the short type form used by the tables: "category", optionally ":detail", then
	// optionally "[]" and "&". For example, "struct:/Script/Engine.HitResult&" becomes a const
	// reference pin of category struct whose sub-category object is HitResult.
	FEdGraphPinType MakePinType(const FString& InShortForm)
	{
		FEdGraphPinType Type;
		FString Form = InShortForm.TrimStartAndEnd();
		// '&' is stripped before "[]", so "wildcard[]&" is read as a const reference array, but in
		// "wildcard&[]" the '&' would stay in the category.
		if (Form.EndsWith(TEXT("&")))
		{
			Type.bIsReference = true;
			Type.bIsConst = true;
			Form = Form.LeftChop(1);
		}
		// Only arrays are recognised as containers; there is no form for sets or maps.
		if (Form.EndsWith(TEXT("[]")))
		{
			Type.ContainerType = EPinContainerType::Array;
			Form = Form.LeftChop(2);
		}
		FString Category = Form;
		FString Detail;
		// Category starts as the whole form so that it is kept when there is no colon; otherwise
		// it is cut at the first colon and the path after it is the detail.
		Form.Split(TEXT(":"), &Category, &Detail);
		Type.PinCategory = FName(*Category);
		if (Category == TEXT("real"))
		{
			// For real pins the detail is a sub-category name, not an object path: "real:float"
			// gives float, and a bare "real" defaults to double.
			Type.PinSubCategory = FName(Detail.IsEmpty() ? TEXT("double") : *Detail);
		}
		else if (!Detail.IsEmpty())
		{
			// With a null outer the detail must be a full object path. FindObject only finds
			// objects that are already loaded, so the result depends on what modules are in memory
			// when the tables are first built.
			UObject* Object = FindObject<UObject>(nullptr, *Detail);
			if (Object)
			{
				Type.PinSubCategoryObject = Object;
			}
			else
			{
				// Keeps a quoted reference instead, for example
				// "\"/Script/CoreUObject.Enum'/Script/Engine.EEndPlayReason'\"" for an unloaded
				// enum-backed byte.
				Type.UnresolvedSubCategoryObject = FString::Printf(TEXT("\"%s'%s'\""), *ClassKindPath(Category), *Detail);
			}
		}
		return Type;
	}

	// A leading '/' selects matching on the full class path; anything else is matched against the
	// short class name from GetClassName. Both comparisons ignore case, and the first entry in
	// table order that matches both class and function wins.
	const FFunctionInfo* FindFunction(const FString& ClassPathOrName, FName FunctionName)
	{
		const bool bIsPath = ClassPathOrName.StartsWith(TEXT("/"));
		for (const FFunctionInfo& Info : Tables().Functions)
		{
			if (Info.FunctionName != FunctionName)
			{
				continue;
			}
			// FName equality above already ignores case, so function and class are both matched
			// case-insensitively.
			if (bIsPath ? Info.ClassPath.Equals(ClassPathOrName, ESearchCase::IgnoreCase) : Info.GetClassName().Equals(ClassPathOrName, ESearchCase::IgnoreCase))
			{
				return &Info;
			}
		}
		return nullptr;
	}

	// Ignores the class entirely and returns the first entry in table order with this function
	// name, so an earlier entry hides any later one that shares the name.
	const FFunctionInfo* FindFunctionByName(FName FunctionName)
	{
		for (const FFunctionInfo& Info : Tables().Functions)
		{
			if (Info.FunctionName == FunctionName)
			{
				return &Info;
			}
		}
		return nullptr;
	}

	// Returns every parsed entry, including ones without FF_HasSignature, in table order.
	const TArray<FFunctionInfo>& GetAll()
	{
		return Tables().Functions;
	}

	// Case-insensitive and first match in table order; returns null when no standard macro has
	// this name.
	const FMacroInfo* FindStandardMacro(const FString& MacroName)
	{
		for (const FMacroInfo& Macro : Tables().Macros)
		{
			if (Macro.Name.Equals(MacroName, ESearchCase::IgnoreCase))
			{
				return &Macro;
			}
		}
		return nullptr;
	}

	FString StandardMacroGraphReferenceText(const FString& MacroName)
	{
		// For "ForEachLoop" this yields the quoted EdGraph reference ending in
		// "StandardMacros.StandardMacros:ForEachLoop'". The name is inserted as given and is not
		// checked against the macro table.
		return FString::Printf(TEXT("\"/Script/Engine.EdGraph'/Engine/EditorBlueprintResources/StandardMacros.StandardMacros:%s'\""), *MacroName);
	}

	FString StandardMacroLibraryReferenceText()
	{
		// Returns the quoted Blueprint reference to the standard macro library asset itself, which
		// the per-macro graph references point inside.
		return TEXT("\"/Script/Engine.Blueprint'/Engine/EditorBlueprintResources/StandardMacros.StandardMacros'\"");
	}
}
