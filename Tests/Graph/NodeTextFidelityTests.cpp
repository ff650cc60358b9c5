// Node text as the engine writes it: every Blueprint and material sample of the corpus, imported and copied
// again, gives back the engine's own property lines and pin fields (compared one by one, read
// here with a small reader of its own), apart from what the editor itself rebuilds on paste.
#include "GraphTestSupport.h"

#include "EdGraphUtilities.h"
#include "UObject/CoreRedirects.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace GraphTest;

namespace
{
	using FFields = std::vector<std::pair<std::string, std::string>>;

	/** One object of node text: its property lines, its pins' fields and its sub-objects. */
	struct FTextObject
	{
		std::string Class;
		std::string Name;
		FFields Properties;
		std::vector<FFields> Pins;
		std::vector<FTextObject> SubObjects;
	};

	std::string Attribute(const std::string& Line, const std::string& Key)
	{
		const size_t At = Line.find(" " + Key + "=");
		if (At == std::string::npos)
		{
			return std::string();
		}
		size_t Start = At + Key.size() + 2;
		if (Start < Line.size() && Line[Start] == '"')
		{
			const size_t End = Line.find('"', Start + 1);
			return Line.substr(Start + 1, End - Start - 1);
		}
		const size_t End = Line.find(' ', Start);
		return Line.substr(Start, End == std::string::npos ? std::string::npos : End - Start);
	}

	/** Splits "(A=1,B="x,y",C=(D=2),)" into its top-level fields. */
	FFields SplitFields(const std::string& Text)
	{
		FFields Fields;
		std::string Item;
		int Depth = 0;
		bool bQuoted = false;
		auto Flush = [&Fields, &Item]()
		{
			if (!Item.empty())
			{
				const size_t Equals = Item.find('=');
				Fields.emplace_back(Item.substr(0, Equals), Equals == std::string::npos ? std::string() : Item.substr(Equals + 1));
			}
			Item.clear();
		};
		for (size_t Index = 1; Index + 1 < Text.size(); ++Index)
		{
			const char C = Text[Index];
			if (bQuoted)
			{
				Item += C;
				if (C == '\\' && Index + 2 < Text.size())
				{
					Item += Text[++Index];
				}
				else if (C == '"')
				{
					bQuoted = false;
				}
				continue;
			}
			if (C == ',' && Depth == 0)
			{
				Flush();
				continue;
			}
			bQuoted = C == '"';
			Depth += C == '(' ? 1 : (C == ')' ? -1 : 0);
			Item += C;
		}
		Flush();
		return Fields;
	}

	FTextObject* FindByName(std::vector<FTextObject>& Objects, const std::string& Name)
	{
		for (FTextObject& Object : Objects)
		{
			if (Object.Name == Name)
			{
				return &Object;
			}
		}
		return nullptr;
	}

	/** The objects of a text; a declaration and the definition block of the same name are one object. */
	std::vector<FTextObject> ReadObjects(const std::string& Text)
	{
		std::vector<FTextObject> Top;
		std::vector<FTextObject*> Open;
		std::istringstream Lines(Text);
		std::string Line;
		while (std::getline(Lines, Line))
		{
			if (!Line.empty() && Line.back() == '\r')
			{
				Line.pop_back();
			}
			const size_t First = Line.find_first_not_of(" \t");
			if (First == std::string::npos)
			{
				continue;
			}
			Line = Line.substr(First);
			if (Line.rfind("Begin Object", 0) == 0)
			{
				std::vector<FTextObject>& Siblings = Open.empty() ? Top : Open.back()->SubObjects;
				const std::string Name = Attribute(Line, "Name");
				FTextObject* Object = Attribute(Line, "Class").empty() ? FindByName(Siblings, Name) : nullptr;
				if (!Object)
				{
					Object = &Siblings.emplace_back();
					Object->Class = Attribute(Line, "Class");
					Object->Name = Name;
				}
				Open.push_back(Object);
			}
			else if (Line.rfind("End Object", 0) == 0)
			{
				if (!Open.empty())
				{
					Open.pop_back();
				}
			}
			else if (!Open.empty() && Line.rfind("CustomProperties Pin ", 0) == 0)
			{
				Open.back()->Pins.push_back(SplitFields(Line.substr(21)));
			}
			else if (!Open.empty() && Line.rfind("CustomProperties ", 0) == 0)
			{
				// Other custom lines (user pins, ...) are compared whole.
				Open.back()->Properties.emplace_back(Line, std::string());
			}
			else if (!Open.empty())
			{
				const size_t Equals = Line.find('=');
				std::string Name = Line.substr(0, Equals);
				// Some engine versions quote the property name ("NodePosX"=...); it reads alike.
				Name.erase(std::remove(Name.begin(), Name.end(), '"'), Name.end());
				Open.back()->Properties.emplace_back(Name, Equals == std::string::npos ? std::string() : Line.substr(Equals + 1));
			}
		}
		return Top;
	}

	std::string Field(const FFields& Fields, const std::string& Key)
	{
		for (const auto& [Name, Value] : Fields)
		{
			if (Name == Key)
			{
				return Value;
			}
		}
		return std::string();
	}

	/** Fields (property lines or pin fields) that are missing, different or extra. */
	void CompareFields(const FFields& WantList, const FFields& GotList, const std::string& Where, std::vector<std::string>& Out)
	{
		const std::map<std::string, std::string> Want(WantList.begin(), WantList.end());
		const std::map<std::string, std::string> Got(GotList.begin(), GotList.end());
		for (const auto& [Name, Value] : Want)
		{
			auto It = Got.find(Name);
			if (It == Got.end())
			{
				Out.push_back(Where + ": " + Name + "=" + Value + " not written");
			}
			else if (It->second != Value)
			{
				Out.push_back(Where + ": " + Name + "=" + Value + " written as " + It->second);
			}
		}
		for (const auto& [Name, Value] : Got)
		{
			if (!Want.count(Name))
			{
				Out.push_back(Where + ": " + Name + "=" + Value + " written, not in the sample");
			}
		}
	}

	/** What differs between the sample's object and the exported one, line by line. */
	void Compare(const FTextObject& Want, const FTextObject& Got, const std::string& Where, std::vector<std::string>& Out)
	{
		CompareFields(Want.Properties, Got.Properties, Where, Out);
		std::map<std::string, const FFields*> GotPins;
		for (const FFields& Pin : Got.Pins)
		{
			GotPins[Field(Pin, "PinId")] = &Pin;
		}
		for (const FFields& Pin : Want.Pins)
		{
			const std::string Id = Field(Pin, "PinId");
			const std::string PinWhere = Where + " pin " + Field(Pin, "PinName");
			auto It = GotPins.find(Id);
			if (It == GotPins.end())
			{
				Out.push_back(PinWhere + ": not written");
				continue;
			}
			CompareFields(Pin, *It->second, PinWhere, Out);
			GotPins.erase(It);
		}
		for (const auto& [Id, Pin] : GotPins)
		{
			Out.push_back(Where + " pin " + Field(*Pin, "PinName") + ": written, not in the sample");
		}
		std::vector<FTextObject> GotSubs = Got.SubObjects;
		for (const FTextObject& Sub : Want.SubObjects)
		{
			const FTextObject* Match = FindByName(GotSubs, Sub.Name);
			if (!Match)
			{
				Out.push_back(Where + "." + Sub.Name + ": sub-object not written");
				continue;
			}
			Compare(Sub, *Match, Where + "." + Sub.Name, Out);
		}
	}

	/**
	 * The corpus holds texts of engine versions that spell an object reference in two ways:
	 * "/Script/X.Class'/Path'" and /Script/X.Class'"/Path"'. Both read alike; compare one spelling.
	 */
	std::string OneReferenceSpelling(const std::string& Text)
	{
		std::string Out;
		Out.reserve(Text.size());
		for (size_t Index = 0; Index < Text.size(); ++Index)
		{
			// At "'\"": the class path before it runs back to the last '=' or '('.
			const size_t Close = Text.compare(Index, 2, "'\"") == 0 ? Text.find("\"'", Index + 2) : std::string::npos;
			const size_t ClassStart = Out.find_last_of("=(,");
			if (Close == std::string::npos || ClassStart == std::string::npos || Text.find_first_of("\n'", Index + 2) < Close)
			{
				Out += Text[Index];
				continue;
			}
			Out.insert(ClassStart + 1, "\"");
			Out += "'" + Text.substr(Index + 2, Close - Index - 2) + "'\"";
			Index = Close + 1;
		}
		return Out;
	}

	/**
	 * Older engine versions also write a reference bare (A=/Script/X.Class'Path'); it reads like the
	 * quoted form. And a class the engine redirects is written under its new path once loaded.
	 */
	std::string OneReferenceForm(const std::string& Text)
	{
		static const std::regex Bare(R"re(([=(,])(/Script/[A-Za-z0-9_]+\.[A-Za-z0-9_]+'[^'"\n]*'))re");
		const std::string Quoted = std::regex_replace(OneReferenceSpelling(Text), Bare, "$1\"$2\"");
		static const std::regex ScriptPath(R"(/Script/[A-Za-z0-9_]+\.[A-Za-z0-9_]+)");
		std::string Out;
		std::sregex_iterator End;
		size_t Copied = 0;
		for (std::sregex_iterator It(Quoted.begin(), Quoted.end(), ScriptPath); It != End; ++It)
		{
			Out += Quoted.substr(Copied, It->position() - Copied);
			Out += Utf8(FCoreRedirects::GetRedirectedName(ECoreRedirectFlags::Type_Class, FCoreRedirectObjectName(FromUtf8(It->str()))).ToString());
			Copied = It->position() + It->length();
		}
		return Out + Quoted.substr(Copied);
	}

	/** The names of every object of the text, sub-objects included. */
	void CollectNames(const std::vector<FTextObject>& Objects, std::set<std::string>& OutNames)
	{
		for (const FTextObject& Object : Objects)
		{
			OutNames.insert(Object.Name);
			CollectNames(Object.SubObjects, OutNames);
		}
	}

	/** Drops the Expression fields of a value that name an expression the text does not hold. */
	std::string DropOutsideExpressions(const std::string& Value, const std::set<std::string>& Names)
	{
		static const std::regex Reference(R"re(Expression="[^'"]*'([^'"]*)'",?)re");
		std::string Out;
		size_t Copied = 0;
		std::sregex_iterator End;
		for (std::sregex_iterator It(Value.begin(), Value.end(), Reference); It != End; ++It)
		{
			const std::string Path = (*It)[1].str();
			const std::string Name = Path.substr(Path.find_last_of(".:") == std::string::npos ? 0 : Path.find_last_of(".:") + 1);
			Out += Value.substr(Copied, It->position() - Copied);
			if (Names.count(Name))
			{
				Out += It->str();
			}
			Copied = It->position() + It->length();
		}
		Out += Value.substr(Copied);
		// A field list left with a trailing comma closes as the engine writes it.
		return std::regex_replace(Out, std::regex(",\\)"), ")");
	}

	/** An input that names an expression outside the text keeps only its other fields (none: the line goes). */
	void DropOutsideInputs(FTextObject& Object, const std::set<std::string>& Names)
	{
		for (auto& [Key, Value] : Object.Properties)
		{
			Value = DropOutsideExpressions(Value, Names);
		}
		std::erase_if(Object.Properties, [](const auto& Line) { return Line.second == "()"; });
		for (FTextObject& Sub : Object.SubObjects)
		{
			DropOutsideInputs(Sub, Names);
		}
	}

	/**
	 * Some engine versions also state a property at its class default (NodePosX=0), which others
	 * leave out: such a line of the sample that the export leaves out is the same text.
	 */
	void StatedDefaults(FTextObject& Want, const FTextObject& Got)
	{
		const UClass* Class = FindObject<UClass>(nullptr, *FromUtf8(Got.Class));
		if (Class)
		{
			std::erase_if(Want.Properties, [&](const auto& Line)
			{
				if (!Field(Got.Properties, Line.first).empty() || Line.first.find_first_of("( ") != std::string::npos)
				{
					return false;
				}
				const FProperty* Property = Class->FindPropertyByName(FName(*FromUtf8(Line.first)));
				FString Default;
				if (Property)
				{
					Property->ExportTextItem_InContainer(Default, Class->GetDefaultObject(), nullptr, nullptr, PPF_Delimited);
				}
				return Property && Utf8(Default) == Line.second;
			});
		}
		std::vector<FTextObject> GotSubs = Got.SubObjects;
		for (FTextObject& Sub : Want.SubObjects)
		{
			if (const FTextObject* Match = FindByName(GotSubs, Sub.Name))
			{
				StatedDefaults(Sub, *Match);
			}
		}
	}

	bool IsLegacyPinObject(const FTextObject& Object)
	{
		return Object.Class.find("EdGraphPin") != std::string::npos;
	}

	/**
	 * What the sample should look like after a paste, as the editor rebuilds it:
	 * - links to nodes that are not in the text are dropped on paste;
	 * - pins held as EdGraphPin sub-objects (and the node's Pins(N) lines naming them) are an old
	 *   form that the editor turns into pins when it reads them; they are written as pin lines
	 *   (compared with the sample's pins elsewhere), so their pins are not compared here;
	 * - an expression input naming an expression that is not in the text is left unconnected.
	 */
	void AsPasted(std::vector<FTextObject>& Nodes, std::vector<bool>& OutComparePins)
	{
		std::set<std::string> AllNames;
		CollectNames(Nodes, AllNames);
		for (FTextObject& Node : Nodes)
		{
			for (FTextObject& Sub : Node.SubObjects)
			{
				DropOutsideInputs(Sub, AllNames);
			}
		}
		std::set<std::string> Names;
		for (const FTextObject& Node : Nodes)
		{
			Names.insert(Node.Name);
		}
		for (FTextObject& Node : Nodes)
		{
			const bool bLegacy = std::any_of(Node.SubObjects.begin(), Node.SubObjects.end(), IsLegacyPinObject);
			OutComparePins.push_back(!bLegacy);
			if (bLegacy)
			{
				std::erase_if(Node.SubObjects, IsLegacyPinObject);
				std::erase_if(Node.Properties, [](const auto& Line) { return Line.first.rfind("Pins(", 0) == 0; });
			}
			for (FFields& Pin : Node.Pins)
			{
				for (auto& [Key, Value] : Pin)
				{
					if (Key != "LinkedTo")
					{
						continue;
					}
					std::string Kept;
					for (const auto& [Field, Ignored] : SplitFields(Value))
					{
						if (Names.count(Field.substr(0, Field.find(' '))))
						{
							Kept += Field + ",";
						}
					}
					Value = "(" + Kept + ")";
				}
				std::erase_if(Pin, [](const auto& Field) { return Field.first == "LinkedTo" && Field.second == "()"; });
			}
		}
	}

	/** Whether every object of the text is a node of the given class family (K2Node, MaterialGraphNode). */
	bool AllNodesAre(const std::vector<FTextObject>& Objects, const char* Family)
	{
		for (const FTextObject& Object : Objects)
		{
			if (Object.Class.find(Family) == std::string::npos)
			{
				return false;
			}
		}
		return !Objects.empty();
	}
}

class NodeTextFidelity : public ::testing::TestWithParam<std::string>
{
};

TEST_P(NodeTextFidelity, WritesWhatTheEngineWrote)
{
	const std::string SampleText = ReadFile(CorpusDir() + "/" + GetParam() + ".t3d");
	const std::vector<FTextObject> Objects = ReadObjects(SampleText);
	const bool bMaterial = AllNodesAre(Objects, "UnrealEd.MaterialGraphNode");
	if (!bMaterial && !AllNodesAre(Objects, "K2Node"))
	{
		GTEST_SKIP() << "not a Blueprint or material graph sample";
	}
	std::vector<FTextObject> Want = ReadObjects(OneReferenceForm(SampleText));
	std::vector<bool> ComparePins;
	AsPasted(Want, ComparePins);

	UEdGraph* Graph = bMaterial ? MakeMaterialGraph() : MakeK2Graph();
	TSet<UEdGraphNode*> Imported;
	FEdGraphUtilities::ImportNodesFromText(Graph, FromUtf8(SampleText), Imported);
	TSet<UObject*> Nodes;
	for (UEdGraphNode* Node : Imported)
	{
		Nodes.Add(Node);
	}
	FString Exported;
	FEdGraphUtilities::ExportNodesToText(Nodes, Exported);
	std::vector<FTextObject> Got = ReadObjects(OneReferenceForm(Utf8(Exported)));

	std::vector<std::string> Differences;
	for (size_t Index = 0; Index < Want.size(); ++Index)
	{
		FTextObject* Match = FindByName(Got, Want[Index].Name);
		if (!Match)
		{
			Differences.push_back(Want[Index].Name + ": not written");
			continue;
		}
		if (!ComparePins[Index])
		{
			Match->Pins = Want[Index].Pins;
		}
		// A node pasted without a GUID is given one.
		if (Field(Want[Index].Properties, "NodeGuid").empty())
		{
			std::erase_if(Match->Properties, [](const auto& Line) { return Line.first == "NodeGuid"; });
		}
		StatedDefaults(Want[Index], *Match);
		Compare(Want[Index], *Match, Want[Index].Name, Differences);
	}
	for (const std::string& Difference : Differences)
	{
		ADD_FAILURE() << Difference;
	}
}

INSTANTIATE_TEST_SUITE_P(Fixtures, NodeTextFidelity, ::testing::ValuesIn(CorpusSamples()),
	[](const ::testing::TestParamInfo<std::string>& Info)
	{
		std::string Name = Info.param;
		std::replace_if(Name.begin(), Name.end(), [](char C) { return !isalnum((unsigned char)C); }, '_');
		return Name;
	});

namespace
{
	/** An exec pin line of the engine's form. */
	std::string ExecPin(const std::string& Id, const std::string& Name, bool bOutput, const std::string& LinkedTo)
	{
		return "   CustomProperties Pin (PinId=" + Id + ",PinName=\"" + Name + "\"," + (bOutput ? "Direction=\"EGPD_Output\"," : "")
			+ "PinType.PinCategory=\"exec\",PinType.PinSubCategory=\"\",PinType.PinSubCategoryObject=None,PinType.PinSubCategoryMemberReference=(),PinType.PinValueType=(),PinType.ContainerType=None,PinType.bIsReference=False,PinType.bIsConst=False,PinType.bIsWeakPointer=False,PinType.bIsUObjectWrapper=False,PinType.bSerializeAsSinglePrecisionFloat=False,"
			+ (LinkedTo.empty() ? "" : "LinkedTo=(" + LinkedTo + ",),")
			+ "PersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,bDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,)\n";
	}

	struct FEngineTextCase
	{
		const char* Name;
		std::string Text;
	};

	/** Texts in the form the engine writes, for what the corpus has no sample of. */
	std::vector<FEngineTextCase> EngineTextCases()
	{
		return {
			// A function the user made: its entry and result are editable (the class default is not).
			{"UserFunctionEntryAndResult",
				"Begin Object Class=/Script/BlueprintGraph.K2Node_FunctionEntry Name=\"K2Node_FunctionEntry_0\"\n"
				"   ExtraFlags=201457664\n"
				"   FunctionReference=(MemberName=\"OpenDoor\")\n"
				"   bIsEditable=True\n"
				"   NodePosX=-224\n"
				"   NodeGuid=0A1B2C3D4E5F60718293A4B5C6D7E8F9\n"
				+ ExecPin("11111111222233334444555566667777", "then", true, "K2Node_FunctionResult_0 88888888999900001111222233334444")
				+ "End Object\n"
				"Begin Object Class=/Script/BlueprintGraph.K2Node_FunctionResult Name=\"K2Node_FunctionResult_0\"\n"
				"   FunctionReference=(MemberName=\"OpenDoor\")\n"
				"   bIsEditable=True\n"
				"   NodePosX=256\n"
				"   NodeGuid=F9E8D7C6B5A4938271605F4E3D2C1B0A\n"
				+ ExecPin("88888888999900001111222233334444", "execute", false, "K2Node_FunctionEntry_0 11111111222233334444555566667777")
				+ "End Object\n"},
			// A colour is written whole, also the members that equal the class default's (white);
			// quotes, apostrophes, backslashes and line breaks of a string are escaped.
			{"CommentColorAndEscapes",
				"Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"EdGraphNode_Comment_0\"\n"
				"   CommentColor=(R=1.000000,G=0.000000,B=0.000000,A=1.000000)\n"
				"   bCommentBubbleVisible_InDetailsPanel=False\n"
				"   NodePosX=144\n"
				"   NodePosY=16\n"
				"   NodeWidth=224\n"
				"   NodeHeight=96\n"
				"   bCommentBubblePinned=False\n"
				"   bCommentBubbleVisible=False\n"
				"   NodeComment=\"Don\\'t \\\"open\\\" C:\\\\Doors\\nTab\\there\"\n"
				"   NodeGuid=00112233445566778899AABBCCDDEEFF\n"
				"End Object\n"},
			// Pin strings are escaped the same way.
			{"PinStringEscapes",
				"Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"K2Node_CallFunction_0\"\n"
				"   FunctionReference=(MemberParent=\"/Script/CoreUObject.Class'/Script/Engine.KismetSystemLibrary'\",MemberName=\"PrintString\")\n"
				"   NodeGuid=FFEEDDCCBBAA99887766554433221100\n"
				+ ExecPin("0123456789ABCDEF0123456789ABCDEF", "execute", false, "")
				+ "   CustomProperties Pin (PinId=FEDCBA9876543210FEDCBA9876543210,PinName=\"InString\",PinToolTip=\"In String\\nString\\n\\nThe string\\'s \\\"text\\\"\",PinType.PinCategory=\"string\",PinType.PinSubCategory=\"\",PinType.PinSubCategoryObject=None,PinType.PinSubCategoryMemberReference=(),PinType.PinValueType=(),PinType.ContainerType=None,PinType.bIsReference=False,PinType.bIsConst=False,PinType.bIsWeakPointer=False,PinType.bIsUObjectWrapper=False,PinType.bSerializeAsSinglePrecisionFloat=False,DefaultValue=\"It\\'s \\\"open\\\" \\\\ now\\n\",AutogeneratedDefaultValue=\"Hello\",PersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,bDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,)\n"
				"End Object\n"},
		};
	}

	class EngineNodeText : public ::testing::TestWithParam<FEngineTextCase>
	{
	};
}

TEST_P(EngineNodeText, KeepsEveryLineThroughPasteAndCopy)
{
	const std::vector<FTextObject> Want = ReadObjects(GetParam().Text);
	UEdGraph* Graph = MakeK2Graph();
	TSet<UEdGraphNode*> Imported;
	FEdGraphUtilities::ImportNodesFromText(Graph, FromUtf8(GetParam().Text), Imported);
	ASSERT_EQ(Imported.Num(), (int32)Want.size());
	TSet<UObject*> Nodes;
	for (UEdGraphNode* Node : Imported)
	{
		Nodes.Add(Node);
	}
	FString Exported;
	FEdGraphUtilities::ExportNodesToText(Nodes, Exported);
	std::vector<FTextObject> Got = ReadObjects(Utf8(Exported));
	std::vector<std::string> Differences;
	for (const FTextObject& Node : Want)
	{
		const FTextObject* Match = FindByName(Got, Node.Name);
		ASSERT_NE(Match, nullptr) << Node.Name << " not written:\n" << Utf8(Exported);
		Compare(Node, *Match, Node.Name, Differences);
	}
	for (const std::string& Difference : Differences)
	{
		ADD_FAILURE() << Difference;
	}
}

INSTANTIATE_TEST_SUITE_P(Forms, EngineNodeText, ::testing::ValuesIn(EngineTextCases()),
	[](const ::testing::TestParamInfo<FEngineTextCase>& Info) { return std::string(Info.param.Name); });
